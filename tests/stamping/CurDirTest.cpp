#include "platform/DosDrives.h"
#include "stamping/CurDir.h"
#include "tests/support/TempDirectory.h"
#include <gtest/gtest.h>

namespace zarvo::test {
namespace {

TEST(ReadCurDir, LowerCaseDosPathOfTheCurrentDirectory)
{
    TempDirectory dir;
    auto shown = CurrentDirectory();
    ASSERT_TRUE(shown.ok());
    auto curDir = ReadCurDir();
    ASSERT_TRUE(curDir.ok());

    std::string lower = shown.value();
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(curDir.value(), lower);
    EXPECT_EQ(curDir.value().substr(0, 3), "c:\\");
    EXPECT_NE(curDir.value().back(), '\\');
}

TEST(ReadCurDir, RootHasNoFinalBackslash)
{
    TempDirectory dir;
    ASSERT_TRUE(ChangeDirectoryToHost("/").ok());
    auto curDir = ReadCurDir();
    ASSERT_TRUE(curDir.ok());
    EXPECT_EQ(curDir.value(), "c:");
}

TEST(ReadCurDir, LongPathIsNotCut)
{
    TempDirectory dir;
    std::string relative;
    for (int i = 0; i < 12; ++i)
        relative += (i ? "/" : "") + std::string("level") + std::to_string(i);
    dir.MakeDirectory(relative);
    ASSERT_TRUE(ChangeDirectoryToHost(dir.HostPath(relative)).ok());
    auto curDir = ReadCurDir();
    ASSERT_TRUE(curDir.ok());
    EXPECT_GT(curDir.value().size(), 100u);
    EXPECT_TRUE(curDir.value().ends_with("\\level10\\level11"));
}

}
}
