// A first backup that cannot be written says that no backup was made: there is none to keep.
#include "StampingWindow.h"
#include "catalogue/Catalogue.h"
#include "platform/FaultSeam.h"
#include "stamping/BackupFile.h"
#include "stamping/CurDir.h"
#include "tests/support/TempDirectory.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace zarvo::test {
namespace {

TEST(FirstBackupTest, AWriteThatFailsSaysNoBackupWasMade)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 5);
    StampingWindow window;
    Catalogue catalogue(window.list, window.status, window.cursor);
    ASSERT_TRUE(catalogue.ScanDirectory().ok());
    window.table = catalogue.Table;
    const auto curDir = ReadCurDir();
    ASSERT_TRUE(curDir.ok());
    InjectFault(DosCall::ReplaceFile, DosError::AccessDenied);

    EXPECT_EQ(BackUpEntries(curDir.value(), window.context), BackupOutcome::NotWritten);

    EXPECT_EQ(window.Shown(), std::vector<std::string> { "54:zarvo.log" });
    EXPECT_FALSE(std::filesystem::exists(dir.HostPath("zarvo.log")));
}

}
}
