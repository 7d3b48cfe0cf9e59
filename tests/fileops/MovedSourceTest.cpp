// Across file systems a move deletes a source only while it is still the file that was copied: one that a user saved
// anew while the copy ran (written in place, or written beside it and renamed over it) is kept.
#include "tests/support/CopyRig.h"
#include "tests/support/HostFault.h"
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace zarvo::test {
namespace {

void WriteText(const std::string& path, const std::string& text, std::ios::openmode mode)
{
    std::ofstream(path, std::ios::binary | mode) << text;
}

struct SourceCase {
    const char* name;
    // What happens to the source's name after the first step of its bytes; nullptr: nothing.
    void (*change)(const std::string& path);
    bool sourceLeft;
};

class MovedSourceTest : public CopyRig, public testing::WithParamInterface<SourceCase> {};

TEST_P(MovedSourceTest, IsDeletedOnlyWhenUnchanged)
{
    // Large enough for several steps, so that the change falls in the middle of the copy.
    Make("big.bin", SeveralStepsBytes, 'b');
    Make("small.txt", 10, 's');
    dir.MakeDirectory("out");
    const std::string path = dir.HostPath("big.bin");
    const std::string original = Contents(path);
    Select({ "big.bin", "small.txt" });
    MoveAcrossFileSystems();
    dialog.betweenSteps = [&](int steps) {
        if (steps == 2 && GetParam().change)
            GetParam().change(path);
    };
    const bool unchanged = GetParam().change == nullptr;
    EXPECT_EQ(Run(ModeMove, { "out" }), unchanged ? FileOpOutcome::Completed : FileOpOutcome::Partial);
    EXPECT_EQ(Shown(), unchanged ? std::vector<std::string> {} : std::vector<std::string> { "120:big.bin" });
    EXPECT_EQ(Exists(path), GetParam().sourceLeft);
    EXPECT_TRUE(Exists(dir.HostPath("out/big.bin"))); // the copy is made either way
    EXPECT_FALSE(Exists(dir.HostPath("small.txt"))); // the other source goes as it should
}

TEST_F(CopyRig, ASourceSavedAnewDuringItsMoveKeepsTheNewVersionAndTheCopyTheOld)
{
    Make("big.bin", SeveralStepsBytes, 'b');
    dir.MakeDirectory("out");
    const std::string path = dir.HostPath("big.bin");
    const std::string original = Contents(path);
    Select({ "big.bin" });
    MoveAcrossFileSystems();
    dialog.betweenSteps = [&](int steps) {
        if (steps == 2) {
            WriteText(path + ".new", "saved anew", std::ios::trunc);
            std::filesystem::rename(path + ".new", path);
        }
    };
    EXPECT_EQ(Run(ModeMove, { "out" }), FileOpOutcome::Partial);
    EXPECT_EQ(Contents(path), "saved anew");
    EXPECT_TRUE(Contents(dir.HostPath("out/big.bin")) == original);
}

INSTANTIATE_TEST_SUITE_P(Changes, MovedSourceTest,
    testing::Values(SourceCase { "Unchanged", nullptr, false },
        SourceCase { "ReplacedByARenameOverIt",
            [](const std::string& path) {
                WriteText(path + ".new", "saved anew", std::ios::trunc);
                std::filesystem::rename(path + ".new", path);
            },
            true },
        SourceCase { "Appended", [](const std::string& path) { WriteText(path, "more", std::ios::app); }, true },
        SourceCase { "ModificationTimeTouched",
            [](const std::string& path) {
                const timespec times[2] = { { 0, UTIME_OMIT }, { 978307200, 0 } };
                ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
            },
            true },
        // Only the status change time tells this one.
        SourceCase { "ModeChanged", [](const std::string& path) { ASSERT_EQ(chmod(path.c_str(), 0600), 0); }, true },
        SourceCase { "Deleted", [](const std::string& path) { std::filesystem::remove(path); }, false }),
    [](const auto& info) { return std::string(info.param.name); });

}
}
