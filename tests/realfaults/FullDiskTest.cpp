// A disk that fills: a 1 MiB tmpfs under the copy, the backup and the settings files.
#include "CommandRig.h"
#include "ScratchMount.h"
#include "TreeState.h"
#include "tests/fileops/CopyWindow.h"
#include "tests/settings/SettingsRig.h"
#include "tests/support/HostFileText.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zarvo::test {
namespace {

constexpr size_t KiB = 1024;

// d:\work\small (c:\...\small for the program) is the small disk.
class FullDiskCommand : public CommandRig {
protected:
    std::string Small() const { return dir.HostPath("small"); }
    ScratchMount small { MountKind::SmallTmpfs, dir.HostPath("small") };
};

struct FillCase {
    const char* name;
    const char* command;
    std::vector<std::string> sourcesLeft; // in files/ afterwards: a cancelled move deletes none
};

class CopyOntoAFullDisk : public FullDiskCommand, public testing::WithParamInterface<FillCase> { };

// Two files fit, the third does not: the run stops there and says why; what was copied is whole,
// what was not copied is still where it was, and nothing is half written.
TEST_P(CopyOntoAFullDisk, StopsAtTheFileThatDoesNotFitAndSaysSo)
{
    SKIP_UNLESS_MOUNTED(small);
    dir.MakeDirectory("files");
    Write("files/a.bin", 300 * KiB, 'a');
    Write("files/b.bin", 300 * KiB, 'b');
    Write("files/c.bin", 600 * KiB, 'c');
    const std::string a = ReadHostFile(dir.HostPath("files/a.bin"));
    const std::string b = ReadHostFile(dir.HostPath("files/b.bin"));

    ProgramRun run = Zarvo({ GetParam().command, "--dir", "files", "--yes", "*.bin", Small() });

    EXPECT_EQ(run.status, 1);
    // Named by the directory whose file system is full, not by its drive.
    EXPECT_NE(run.err.find("Not enough free space in "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("\\small. Free some space"), std::string::npos) << run.err;
    TreeState copied = CaptureTree(Small());
    ASSERT_EQ(copied.size(), 2u) << copied;
    EXPECT_TRUE(copied["a.bin"].bytes == a);
    EXPECT_TRUE(copied["b.bin"].bytes == b);
    std::vector<std::string> left;
    for (const auto& [path, entry] : CaptureTree(dir.HostPath("files")))
        left.push_back(path);
    EXPECT_EQ(left, GetParam().sourcesLeft);
}

INSTANTIATE_TEST_SUITE_P(Commands, CopyOntoAFullDisk,
    testing::Values(FillCase { "Copy", "copy", { "a.bin", "b.bin", "c.bin" } },
        FillCase { "Move", "move", { "a.bin", "b.bin", "c.bin" } }),
    [](const auto& info) { return std::string(info.param.name); });

struct BackupCase {
    const char* name;
    bool earlierBackup;
    const char* told;
};

class BackupOnAFullDisk : public FullDiskCommand, public testing::WithParamInterface<BackupCase> { };

TEST_P(BackupOnAFullDisk, SaysSoAndLeavesTheDirectoryAsItWas)
{
    SKIP_UNLESS_MOUNTED(small);
    for (const char* name : { "a.txt", "b.txt", "c.txt" })
        Write(std::string("small/") + name, 10);
    if (GetParam().earlierBackup) {
        ProgramRun first = Zarvo({ "backup" }, "small");
        ASSERT_EQ(first.status, 0) << first.err;
    }
    FillFileSystem(Small(), "filler");
    const TreeState before = CaptureTree(Small());

    ProgramRun run = Zarvo({ "backup", "--yes" }, "small");

    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(GetParam().told), std::string::npos) << run.err;
    EXPECT_EQ(CaptureTree(Small()), before);
}

INSTANTIATE_TEST_SUITE_P(Backups, BackupOnAFullDisk,
    testing::Values(
        BackupCase { "OverAnEarlierOne", true, "Cannot write the backup zarvo.log; an earlier backup is left as it was." },
        BackupCase { "TheFirst", false, "Cannot write the backup zarvo.log; no backup was made." }),
    [](const auto& info) { return std::string(info.param.name); });

// --- the settings files and the defaults file, saved through the logic ------------------------

class SettingsOnAFullDisk : public SettingsRig {
protected:
    std::string Small() const { return dir.HostPath("small"); }
    ScratchMount small { MountKind::SmallTmpfs, dir.HostPath("small") };
};

TEST_F(SettingsOnAFullDisk, ASavedSettingsFileIsKeptWholeAndTheFailureShown)
{
    SKIP_UNLESS_MOUNTED(small);
    auto path = MakeExample("small/work.zvs");
    Load(path);
    TypeFields({ "1", "2", "1999", "3", "4", "5" });
    settings.MarkChanged();
    FillFileSystem(Small(), "filler");
    const TreeState before = CaptureTree(Small());

    EXPECT_EQ(settings.SaveSettings(), SaveResult::Failed);

    EXPECT_EQ(ShownTexts(), std::vector<std::string> { "35:" + path });
    EXPECT_EQ(CaptureTree(Small()), before);
    EXPECT_EQ(settings.SettingsChanged, 1);
}

TEST_F(SettingsOnAFullDisk, TheDefaultsFileIsKeptWholeAndTheFailureShown)
{
    SKIP_UNLESS_MOUNTED(small);
    setenv("XDG_CONFIG_HOME", Small().c_str(), 1);
    ASSERT_TRUE(settings.WriteSettingsFile(SettingsSource::Defaults).ok());
    TypeFields({ "1", "2", "1999", "3", "4", "5" });
    FillFileSystem(Small(), "filler");
    const TreeState before = CaptureTree(Small());

    EXPECT_FALSE(settings.WriteSettingsFile(SettingsSource::Defaults).ok());

    ASSERT_EQ(ShownTexts().size(), 1u);
    EXPECT_TRUE(ShownTexts()[0].ends_with("/small/zarvo/ZARVO.DAT")) << ShownTexts()[0];
    EXPECT_EQ(CaptureTree(Small()), before);
}

// --- a write that meets the full disk half way --------------------------------------------------

struct GrownCase {
    const char* name;
    FileOpMode mode;
    bool oldCopy; // the destination holds an older copy that the new one would replace
};

// The source grew after the listing, past what the destination holds: the space check passes on
// the listed size and the disk fills while the bytes are written.
class CopyOfAGrownFile : public CopyWindow, public testing::WithParamInterface<GrownCase> {
protected:
    ScratchMount small { MountKind::SmallTmpfs, dir.HostPath("small") };
};

TEST_P(CopyOfAGrownFile, TheWriteFailsAndNothingIsLost)
{
    SKIP_UNLESS_MOUNTED(small);
    Make("big.bin", 10, 'b');
    if (GetParam().oldCopy)
        WriteFile(dir.HostPath("small/big.bin"), 100 * KiB, 'o');
    Select({ "big.bin" });
    WriteFile(dir.HostPath("big.bin"), 2048 * KiB, 'g');
    const std::string grown = Contents(dir.HostPath("big.bin"));
    const TreeState before = CaptureTree(dir.HostPath("small"));

    EXPECT_EQ(Run(GetParam().mode, { "small" }), FileOpOutcome::Partial);

    ASSERT_FALSE(Shown().empty());
    EXPECT_TRUE(Shown()[0].starts_with("83:d:\\work\\small\\big.bin")) << Shown()[0];
    EXPECT_EQ(CaptureTree(dir.HostPath("small")), before);
    EXPECT_TRUE(Contents(dir.HostPath("big.bin")) == grown);
}

INSTANTIATE_TEST_SUITE_P(Modes, CopyOfAGrownFile,
    testing::Values(GrownCase { "CopyToANewFile", ModeCopy, false }, GrownCase { "CopyOverAnOldOne", ModeCopy, true },
        GrownCase { "Move", ModeMove, false }),
    [](const auto& info) { return std::string(info.param.name); });

}
}
