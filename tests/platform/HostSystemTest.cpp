// The host's own figures: uname's version and the fields of /proc/meminfo.
#include "platform/host/HostSystem.h"
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/utsname.h>

namespace zarvo {
namespace {

TEST(HostSystemTest, MeminfoFieldsAreReadByNameWhateverTheirOrderAndSpacing)
{
    const MemoryFigures figures
        = ParseMemoryFigures("MemFree:          123456 kB\n"
                             "SwapFree:\t4096 kB\n"
                             "MemTotal:       16318412 kB\n"
                             "Committed_AS:    9000000 kB\n"
                             "MemAvailableX:        77 kB\n"
                             "CommitLimit:    8159204 kB\n"
                             "MemAvailable:    5000000 kB"); // the last line without its newline
    EXPECT_EQ(figures.memTotal, 16318412u);
    EXPECT_EQ(figures.memAvailable, 5000000u);
    EXPECT_EQ(figures.swapFree, 4096u);
    EXPECT_EQ(figures.commitLimit, 8159204u);
    EXPECT_EQ(figures.committed, 9000000u);
}

TEST(HostSystemTest, FieldsTheKernelDoesNotGiveStayZero)
{
    const MemoryFigures figures = ParseMemoryFigures("MemTotal: 1000 kB\nnonsense line\nSwapFree: x kB\n");
    EXPECT_EQ(figures.memTotal, 1000u);
    EXPECT_EQ(figures.memAvailable, 0u);
    EXPECT_EQ(figures.swapFree, 0u);
    EXPECT_EQ(figures.commitLimit, 0u);
}

TEST(HostSystemTest, TheRunningKernelIsUnamesReleaseAndMachine)
{
    utsname names {};
    ASSERT_EQ(uname(&names), 0);
    int major = -1, minor = -1;
    ASSERT_EQ(std::sscanf(names.release, "%d.%d", &major, &minor), 2) << names.release;
    const auto kernel = RunningKernel();
    ASSERT_TRUE(kernel.ok());
    EXPECT_EQ(kernel.value().major, major);
    EXPECT_EQ(kernel.value().minor, minor);
    EXPECT_EQ(kernel.value().machine, names.machine);
}

TEST(HostSystemTest, ThisMachinesTotalMemoryIsWhatMeminfoSays)
{
    std::ifstream meminfo("/proc/meminfo");
    std::string name, unit;
    uint64_t total = 0;
    ASSERT_TRUE(meminfo >> name >> total >> unit);
    ASSERT_EQ(name, "MemTotal:");
    const auto figures = ReadMemoryFigures();
    ASSERT_TRUE(figures.ok());
    EXPECT_EQ(figures.value().memTotal, total);
    EXPECT_GT(figures.value().memAvailable, 0u);
    EXPECT_GT(figures.value().commitLimit, 0u);
}

}
}
