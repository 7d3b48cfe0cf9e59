#include "PlatformTestSupport.h"
#include "platform/DirectorySnapshot.h"
#include "tests/support/TempDirectory.h"
#include <gtest/gtest.h>

namespace zarvo {
namespace {

using test::TempDirectory;

TEST(DirectorySnapshot, Placeholder)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1);
    auto read = DirectorySnapshot::Read(".");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().Entries().size(), 1u);
}

}
}
