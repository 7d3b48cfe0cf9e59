/*
 * Checks the free space line first as pure text from given figures, then as shown for the real
 * current drive. The second test runs ShowFreeSpace twice, once with the host answering and once
 * with a forced failure, and reads the text back from a fake status line.
 */
#include "catalogue/FreeSpaceText.h"
#include "platform/dos/DosDrives.h"
#include "tests/support/Fakes.h"
#include "tests/support/HostFault.h"
#include "tests/support/TempDirectory.h"
#include <cerrno>
#include <gtest/gtest.h>
#include <regex>

namespace zarvo {
namespace {

TEST(FreeSpaceText, DriveLetterAndBothSizesInUnits)
{
    struct Case {
        char drive;
        uint64_t freeBytes;
        uint64_t totalBytes;
        const char* expected;
    };
    const Case cases[] = {
        { 'C', 0, 0, "C: 0 Bytes free, 0 Bytes total" },
        { 'C', 1234567, 250000000000ULL, "C: 1.23 MB free, 250 GB total" },
        // Figures past 32 bits, as every disk here has them.
        { 'D', 4294967296ULL, 8000000000000ULL, "D: 4.29 GB free, 8.00 TB total" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FreeSpaceText(c.drive, c.freeBytes, c.totalBytes), c.expected);
    }
}

TEST(ShowFreeSpace, ReportsTheCurrentDriveOrSaysItCannot)
{
    test::TempDirectory dir;
    test::FakeStatusLine status;
    const std::string drive(1, CurrentDrive());
    ShowFreeSpace(status);
    // The disk's real figures differ from machine to machine, so only the drive letter and the
    // shape of both sizes are matched.
    EXPECT_TRUE(std::regex_match(status.Text(StatusField::FreeSpace),
        std::regex(drive + R"(: \d[\d.]* (Bytes|[KMGT]B) free, \d[\d.]* (Bytes|[KMGT]B) total)")))
        << status.Text(StatusField::FreeSpace);

    // From here the host's statvfs call fails with ENODEV, so it must come after the good reading;
    // the text then keeps the letter but gives no figures.
    test::FailHostCalls({ CallBit(HostCall::Statvfs), ENODEV });
    ShowFreeSpace(status);
    EXPECT_EQ(status.Text(StatusField::FreeSpace), drive + ": free space unknown");
}

}
}
