// The About box's summary: the old system's flags and figures from this host's, and their text.
#include "messages/MessageIds.h"
#include "tests/support/BuiltModule.h"
#include "window/SystemSummary.h"
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sys/utsname.h>

namespace zarvo {
namespace {

// Follows the About box's figures from the host's readings to the printed text. HostFlags turns a
// machine name into flag bits, FiguresOf combines version, machine and memory readings into
// SystemFigures, ModeName and ProcessorName choose message ids from the flags, and
// SystemSummaryText prints the lines with names from a ResourceStrings. Fixed values check each
// stage, and the last test compares the whole chain with the running machine. NamedStrings lets a
// test supply its own names; an id without a text gives an empty string.
class NamedStrings final : public ResourceStrings {
public:
    std::map<MessageId, std::string> texts;
    std::string LoadString(MessageId id) const override
    {
        const auto found = texts.find(id);
        return found == texts.end() ? std::string() : found->second;
    }
};

constexpr uint16_t Linux486 = winflags::ProtectedMode | winflags::Enhanced | winflags::Cpu486;

TEST(SystemSummaryTest, TheTextHasTheSixLinesInTheirFormat)
{
    const SystemFigures figures { 3, 10, Linux486, 63, 7, 2290 };
    EXPECT_EQ(SystemSummaryText(figures, test::BuiltModule()),
        "Win Version:  3.10\n"
        "Win Mode:  Enhanced\n"
        "CPU Type:  80486\n"
        "USER Heap:  63% Free\n"
        "GDI Heap:  7% Free\n"
        "Memory:  2290 KB Free");
}

TEST(SystemSummaryTest, LargeMemoryFiguresArePrintedWhole)
{
    // The free memory is 2 to the power 37, so a 32-bit step anywhere on the way to the text would
    // spoil it. No processor flag is set, which prints as Other.
    const SystemFigures figures { 6, 12, winflags::ProtectedMode | winflags::Enhanced, 100, 0, 137438953472ull };
    EXPECT_EQ(SystemSummaryText(figures, test::BuiltModule()),
        "Win Version:  6.12\nWin Mode:  Enhanced\nCPU Type:  Other\nUSER Heap:  100% Free\n"
        "GDI Heap:  0% Free\nMemory:  137438953472 KB Free");
}

TEST(SystemSummaryTest, NamesAreCutToNineCharactersAndAMissingOneIsEmpty)
{
    NamedStrings strings;
    // Only the mode has a text. Its 15 characters are cut to the first nine, Enhanced3, while the
    // processor's id is not in the map and leaves its line ending after the two blanks.
    strings.texts[msg::ModeEnhanced] = "Enhanced386mode";
    const SystemFigures figures { 1, 0, winflags::Enhanced | winflags::Cpu486, 1, 2, 3 };
    EXPECT_EQ(SystemSummaryText(figures, strings),
        "Win Version:  1.0\nWin Mode:  Enhanced3\nCPU Type:  \nUSER Heap:  1% Free\nGDI Heap:  2% Free\n"
        "Memory:  3 KB Free");
}

struct FlagsCase {
    const char* name;
    uint16_t flags;
    MessageId mode, processor;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FlagsCase; failures then show the case's name instead of its bytes.
void PrintTo(const FlagsCase& c, std::ostream* out)
{
    *out << c.name;
}

class FlagsTest : public testing::TestWithParam<FlagsCase> {};

TEST_P(FlagsTest, TheFirstFlagInTheTestedOrderNamesModeAndProcessor)
{
    EXPECT_EQ(ModeName(GetParam().flags), GetParam().mode);
    EXPECT_EQ(ProcessorName(GetParam().flags), GetParam().processor);
}

// Two flags of one kind show the order: Enhanced with ProtectedMode gives 192, not 194, and Cpu286
// with Cpu486 gives 195, not 197. Without a mode flag the id is 201, without a processor flag 198.
// The case names become part of the test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Flags, FlagsTest,
    testing::Values(FlagsCase { "EnhancedBeforeProtected",
                        winflags::Enhanced | winflags::ProtectedMode | winflags::Cpu486, 192, 197 },
        FlagsCase {
            "StandardBeforeProtected", winflags::Standard | winflags::ProtectedMode | winflags::Cpu386, 193, 196 },
        FlagsCase { "ProtectedAlone", winflags::ProtectedMode | winflags::Cpu286, 194, 195 },
        FlagsCase { "Cpu286TestedFirst", winflags::Cpu286 | winflags::Cpu486, 201, 195 },
        FlagsCase { "None", 0, 201, 198 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SystemSummaryTest, ThisHostIsEnhancedAndProtectedWithA486OnlyOnX86)
{
    const std::pair<const char*, uint16_t> machines[] = {
        { "x86_64", Linux486 },
        { "i686", Linux486 },
        { "i386", Linux486 },
        { "aarch64", winflags::ProtectedMode | winflags::Enhanced },
        { "riscv64", winflags::ProtectedMode | winflags::Enhanced },
        { "", winflags::ProtectedMode | winflags::Enhanced },
    };
    for (const auto& [machine, flags] : machines)
        EXPECT_EQ(HostFlags(machine), flags) << machine;
}

TEST(SystemSummaryTest, FiguresComeFromTheKernelAndMeminfoByTheirFormulas)
{
    struct Case {
        const char* name;
        // In order: total, available, free swap, commit limit, committed. Plain gives 2000000 *
        // 100 / 8000000 = 25, (1000 - 400) * 100 / 1000 = 60 and 2000000 + 1000000 = 3000000.
        // Totals of zero must give 0, not a division by zero.
        MemoryFigures memory;
        int user, gdi;
        uint64_t freeKb;
    };
    const Case cases[] = {
        // MemAvailable * 100 / MemTotal; (CommitLimit - Committed_AS) * 100 / CommitLimit;
        // MemAvailable + SwapFree.
        { "Plain", { 8000000, 2000000, 1000000, 1000, 400 }, 25, 60, 3000000 },
        { "RemaindersDropped", { 3, 2, 0, 3, 1 }, 66, 66, 2 },
        { "OvercommittedHasNoneFree", { 100, 100, 0, 1000, 1500 }, 100, 0, 100 },
        { "NothingReported", {}, 0, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SystemFigures figures = FiguresOf({ 5, 4, "aarch64" }, c.memory);
        EXPECT_EQ(
            figures, (SystemFigures { 5, 4, winflags::ProtectedMode | winflags::Enhanced, c.user, c.gdi, c.freeKb }));
    }
}

// The test reads the kernel and /proc/meminfo itself; the memory moves between the two
// readings, so those figures are compared within a margin.
TEST(SystemSummaryTest, ThisMachinesSummaryShowsItsOwnFigures)
{
    utsname names {};
    ASSERT_EQ(uname(&names), 0);
    int major = 0, minor = 0;
    // Reading stops after the second number, so a release such as 6.12.3-generic gives 6 and 12.
    ASSERT_EQ(std::sscanf(names.release, "%d.%d", &major, &minor), 2);
    std::map<std::string, long long> meminfo;
    std::ifstream file("/proc/meminfo");
    std::string name, unit;
    long long kb = 0;
    // The name is read up to the blank and keeps its colon, hence keys such as "MemTotal:". The
    // getline drops the unit, so that the next name starts on a new line.
    while (file >> name >> kb) {
        meminfo[name] = kb;
        std::getline(file, unit);
    }
    // A missing key reads as 0, and this total is a divisor below.
    ASSERT_GT(meminfo["MemTotal:"], 0);

    const std::string text = SystemSummaryText(CurrentSystemFigures(), test::BuiltModule());
    int shownMajor = -1, shownMinor = -1, user = -1, gdi = -1;
    // The width 15 in the format leaves room for the terminating zero.
    char mode[16] = {}, cpu[16] = {};
    long long freeKb = -1;
    ASSERT_EQ(std::sscanf(text.c_str(),
                  "Win Version:  %d.%d\nWin Mode:  %15s\nCPU Type:  %15s\nUSER Heap:  %d%% Free\nGDI Heap:  %d%% "
                  "Free\nMemory:  %lld KB Free",
                  &shownMajor, &shownMinor, mode, cpu, &user, &gdi, &freeKb),
        7)
        << text;
    EXPECT_EQ(shownMajor, major);
    EXPECT_EQ(shownMinor, minor);
    EXPECT_STREQ(mode, "Enhanced");
#if defined(__x86_64__) || defined(__i386__)
    EXPECT_STREQ(cpu, "80486");
#else
    EXPECT_STREQ(cpu, "Other");
#endif
    const long long total = meminfo["MemTotal:"], available = meminfo["MemAvailable:"];
    EXPECT_NEAR(user, available * 100 / total, 2);
    const long long limit = meminfo["CommitLimit:"], committed = meminfo["Committed_AS:"];
    // The comparison comes first, so a limit of zero is never divided by.
    EXPECT_NEAR(gdi, committed < limit ? (limit - committed) * 100 / limit : 0, 2);
    const long long expectedFree = available + meminfo["SwapFree:"];
    // The margin is 2% of all memory: 160000 KB on a machine with 8000000 KB.
    EXPECT_NEAR(static_cast<double>(freeKb), static_cast<double>(expectedFree), total * 0.02);
}

}
}
