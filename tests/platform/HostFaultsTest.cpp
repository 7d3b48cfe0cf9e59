/*
 * Checks the layer that makes chosen host system calls fail. A test arms a plan naming the kinds
 * to count, the position of the call to hit, the errno and the form of the fault, makes calls
 * through the host wrappers, then disarms and reads the record of what was counted and what
 * failed. Arming comes before the calls and disarming after them, because the record is handed
 * over by the disarming.
 */
#include "platform/host/HostCalls.h"
#include "platform/host/HostFaults.h"
#include "tests/support/TempDirectory.h"
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zarvo {
namespace {

using test::TempDirectory;

// Opens, writes, looks at and closes one file: four calls of four kinds. The errno of each
// failed call in order, 0 for one that worked.
std::vector<int> FourCalls(const TempDirectory& dir)
{
    std::vector<int> errors;
    // Reads errno straight after the call whose result it is given, before another call can change
    // it.
    auto note = [&](bool ok) { errors.push_back(ok ? 0 : errno); };
    int fd = host::Open(dir.HostPath("f.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    note(fd >= 0);
    note(host::Write(fd, "0123456789", 10) == 10);
    struct stat st {};
    note(host::Fstat(fd, &st) == 0);
    note(host::Close(fd) == 0);
    return errors;
}

TEST(HostFaults, OneCounterAcrossKindsFailsTheCallItNames)
{
    TempDirectory dir;
    for (uint64_t n = 1; n <= 4; ++n) {
        ArmHostFault({ AllHostCalls, n, ENOSPC, FaultForm::Error });
        std::vector<int> errors = FourCalls(dir);
        HostFaultRecord record = DisarmHostFaults();
        std::vector<int> expected(4, 0);
        // A failed open leaves no descriptor, so the calls after it fail of themselves.
        for (size_t i = 0; i < 4; ++i)
            expected[i] = i + 1 == n ? ENOSPC : n == 1 ? EBADF : 0;
        EXPECT_EQ(errors, expected) << "call " << n;
        EXPECT_TRUE(record.fired);
        // Counting goes on after the fault has fired, and calls that fail of themselves count too.
        EXPECT_EQ(record.counted, 4u);
        EXPECT_EQ(record.failed,
            (std::vector<HostCall> { HostCall::Open, HostCall::Write, HostCall::Fstat, HostCall::Close })[n - 1]);
    }
}

TEST(HostFaults, CountsOnlyTheKindsThePlanAdmitsAndNothingOnceDisarmed)
{
    TempDirectory dir;
    // Open and Write are not admitted, so Fstat is call 1 and Close is call 2, the one that fails.
    ArmHostFault({ CallBit(HostCall::Fstat) | CallBit(HostCall::Close), 2, EIO, FaultForm::Error });
    EXPECT_EQ(FourCalls(dir), (std::vector<int> { 0, 0, 0, EIO }));
    HostFaultRecord record = DisarmHostFaults();
    EXPECT_EQ(record.kinds, (std::vector<HostCall> { HostCall::Fstat, HostCall::Close }));
    EXPECT_EQ(FourCalls(dir), (std::vector<int> { 0, 0, 0, 0 }));
    // The calls just made came after the disarming, so the second record is empty.
    EXPECT_EQ(DisarmHostFaults().counted, 0u);
}

TEST(HostFaults, AShortWriteMovesHalfAndASingleByteIsNotCut)
{
    TempDirectory dir;
    int fd = host::Open(dir.HostPath("f.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ArmHostFault({ CallBit(HostCall::Write), 1, 0, FaultForm::ShortWrite });
    // Half of 10 bytes is 5, returned as a normal short count and not as an error.
    EXPECT_EQ(host::Write(fd, "0123456789", 10), 5);
    EXPECT_TRUE(DisarmHostFaults().fired);
    ArmHostFault({ CallBit(HostCall::Write), 1, 0, FaultForm::ShortWrite });
    // Half of one byte would be 0, which a caller could take for no progress, so the write goes
    // through whole and the fault does not fire.
    EXPECT_EQ(host::Write(fd, "x", 1), 1);
    EXPECT_FALSE(DisarmHostFaults().fired);
    struct stat st {};
    // Asks the kernel directly instead of through the wrapper. The size is 5 bytes from the cut
    // write plus 1 from the whole one.
    ASSERT_EQ(fstat(fd, &st), 0);
    EXPECT_EQ(st.st_size, 6);
    close(fd);
}

// A run of failures: the calls before it and after it work, and the record counts the run.
TEST(HostFaults, FailsARunOfCallsThenWorksAgain)
{
    TempDirectory dir;
    const struct {
        const char* name;
        uint64_t failAt;
        // 0 means every later call: from call 3 of 4 on, calls 3 and 4 fail, which makes 2
        // failures.
        uint64_t failTimes;
        std::vector<int> errors;
        uint64_t failures;
    } cases[] = {
        { "one", 2, 1, { 0, EIO, 0, 0 }, 1 },
        { "two in a row", 2, 2, { 0, EIO, EIO, 0 }, 2 },
        { "all from the third on", 3, 0, { 0, 0, EIO, EIO }, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The kinds and the form keep their defaults, which the expected results show to admit
        // these calls and to fail them with an errno.
        HostFaultPlan plan;
        plan.failAt = c.failAt;
        plan.error = EIO;
        plan.failTimes = c.failTimes;
        ArmHostFault(plan);
        EXPECT_EQ(FourCalls(dir), c.errors);
        HostFaultRecord record = DisarmHostFaults();
        EXPECT_EQ(record.failures, c.failures);
        // The record names the call that began the run, not the last to fail: for two failures
        // from call 2 it is Write, although Fstat failed as well.
        EXPECT_EQ(
            record.failed, (std::vector<HostCall> { HostCall::Open, HostCall::Write, HostCall::Fstat })[c.failAt - 1]);
    }
}

}
}
