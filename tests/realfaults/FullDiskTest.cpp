// A disk that fills: a 1 MiB tmpfs under the copy, the backup and the settings files.
#include "CommandRig.h"
#include "ScratchMount.h"
#include "TreeState.h"
#include "shell/ConsoleCopyDialog.h"
#include "shell/ConsoleMessageBoxes.h"
#include "tests/support/CopyRig.h"
#include "tests/support/CaughtStream.h"
#include "tests/support/SettingsRig.h"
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
    std::vector<std::string> sourcesLeft; // in files/ afterwards: a move deletes those it copied
};

class CopyOntoAFullDisk : public FullDiskCommand, public testing::WithParamInterface<FillCase> {};

// The first and the last file fit, the one between does not: it is left with a line naming the
// small disk by its path, the run goes on, and what was copied is whole (a move deletes its
// source), what was not is still where it was, and nothing is half written.
TEST_P(CopyOntoAFullDisk, SkipsTheFileThatDoesNotFitAndSaysSo)
{
    SKIP_UNLESS_MOUNTED(small);
    dir.MakeDirectory("files");
    Write("files/a.bin", 300 * KiB, 'a');
    Write("files/b.bin", 900 * KiB, 'b');
    Write("files/c.bin", 300 * KiB, 'c');
    const std::string a = ReadHostFile(dir.HostPath("files/a.bin"));
    const std::string c = ReadHostFile(dir.HostPath("files/c.bin"));

    ProgramRun run = Zarvo({ GetParam().command, "--dir", "files", "--yes", "*.bin", Small() });

    EXPECT_EQ(run.status, 1);
    auto lines = SplitLines(run.err);
    ASSERT_EQ(lines.size(), 2u) << run.err;
    EXPECT_TRUE(
        lines[0].starts_with("zarvo: Not enough free space in " + Small() + " for b.bin (needs 921,600 bytes, "))
        << lines[0];
    EXPECT_TRUE(lines[0].ends_with(" free); skipped.")) << lines[0];
    EXPECT_EQ(lines[1], "zarvo: 1 of 3 files were not copied.");
    TreeState copied = CaptureTree(Small());
    ASSERT_EQ(copied.size(), 2u) << copied;
    EXPECT_TRUE(copied["a.bin"].bytes == a);
    EXPECT_TRUE(copied["c.bin"].bytes == c);
    std::vector<std::string> left;
    for (const auto& [path, entry] : CaptureTree(dir.HostPath("files")))
        left.push_back(path);
    EXPECT_EQ(left, GetParam().sourcesLeft);
}

INSTANTIATE_TEST_SUITE_P(Commands, CopyOntoAFullDisk,
    testing::Values(
        FillCase { "Copy", "copy", { "a.bin", "b.bin", "c.bin" } }, FillCase { "Move", "move", { "b.bin" } }),
    [](const auto& info) { return std::string(info.param.name); });

// A move within the full disk renames: it takes no room, so it is neither refused nor asked about.
TEST_F(FullDiskCommand, AMoveWithinTheFullDiskNeedsNoRoom)
{
    SKIP_UNLESS_MOUNTED(small);
    Write("small/big.bin", 700 * KiB, 'm');
    const std::string big = ReadHostFile(Small() + "/big.bin");
    ASSERT_EQ(mkdir((Small() + "/sub").c_str(), 0755), 0);

    ProgramRun run = Zarvo({ "move", "--dir", Small(), "--yes", "big.bin", Small() + "/sub" });

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(ReadHostFile(Small() + "/sub/big.bin") == big);
    struct stat gone {};
    EXPECT_NE(stat((Small() + "/big.bin").c_str(), &gone), 0);
}

struct BackupCase {
    const char* name;
    bool earlierBackup;
    const char* told;
};

class BackupOnAFullDisk : public FullDiskCommand, public testing::WithParamInterface<BackupCase> {};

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
    testing::Values(BackupCase { "OverAnEarlierOne", true,
                        "Cannot write the backup zarvo.log; an earlier backup is left as it was." },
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
class CopyOfAGrownFile : public CopyRig, public testing::WithParamInterface<GrownCase> {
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

// The command line names the system's reason for the write that met the full disk.
class CommandLineCopyOfAGrownFile : public CopyRig {
protected:
    ScratchMount small { MountKind::SmallTmpfs, dir.HostPath("small") };
    CaughtStream caught;
    ConsoleMessageBoxes consoleBoxes { QuestionPolicy::DeclineQuestions, caught.Stream() };
    Messages consoleMessages { strings, consoleBoxes };
    ConsoleCopyDialog console { consoleMessages, consoleBoxes, ReplacePolicy::Keep, caught.Stream() };
};

TEST_F(CommandLineCopyOfAGrownFile, SaysNoSpaceIsLeftAndGoesOn)
{
    SKIP_UNLESS_MOUNTED(small);
    Make("big.bin", 10, 'b');
    Make("next.txt", 10, 'n');
    Select({ "big.bin", "next.txt" });
    WriteFile(dir.HostPath("big.bin"), 2048 * KiB, 'g');

    EXPECT_EQ(Run(ModeMove, { "small" }, console), FileOpOutcome::Partial);
    console.ReportNotCopied();

    EXPECT_EQ(caught.Lines(),
        (std::vector<std::string> { "zarvo: 124:d:\\work\\small\\big.bin:No space left on device", "zarvo: 126:1:2" }));
    EXPECT_TRUE(Exists(dir.HostPath("big.bin")));
    EXPECT_FALSE(Exists(dir.HostPath("small/big.bin")));
    EXPECT_TRUE(Exists(dir.HostPath("small/next.txt")));
    EXPECT_FALSE(Exists(dir.HostPath("next.txt")));
}

}
}
