/*
 * Runs the built program's copy and move commands on real files and checks the exit status, the
 * messages and what is left on disk. CliCopyTest holds the temporary directory and the helpers
 * that write, run and read back. The parameterised fixtures derive from it and take their
 * expectations from a row of a table. Contents, owners and modes must be in place before the run
 * starts; only the interruption tests look at the directory while the program is still running.
 * The cases expect status 0 for a complete run, 1 when something was left undone, 2 for bad usage
 * and 128 plus the signal number for a run that was stopped.
 */
#include "platform/host/DosAttributes.h"
#include "platform/dos/DosDrives.h"
#include "platform/dos/DosFileOps.h"
#include "platform/host/HostPaths.h"
#include "platform/host/HostFiles.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zarvo::test {
namespace {

// The program runs in the test's working directory, which holds the sources; C: is the host root.
class CliCopyTest : public testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) const
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the program started next sees the whole text. Binary mode keeps the bytes as given. A
        // failed open or write is not reported here; it shows up later as a content that does not
        // match.
        std::ofstream(dir.HostPath(name), std::ios::binary) << text;
    }
    // A missing or unreadable file gives an empty string, not an error. Comparing with a text that
    // is not empty therefore also proves that the file exists; to prove that one is absent, use
    // Exists.
    std::string Read(const std::string& name) const
    {
        std::ifstream in(dir.HostPath(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Follows symbolic links, so a link whose target is gone counts as absent.
    bool Exists(const std::string& name) const { return std::filesystem::exists(dir.HostPath(name)); }
    ProgramRun Zarvo(const std::vector<std::string>& args) const
    {
        return RunProgram(ZARVO_BINARY, args, dir.Path(), dir.HostPath(".."));
    }
    // As user 65534; run by another user already, as that user.
    ProgramRun ZarvoAsNobody(const std::vector<std::string>& args) const
    {
        // Only root can change to another user. For anyone else the plain run is already an
        // unprivileged one, but the files then belong to the user who runs the program, so a test
        // that needs a foreign owner has to skip itself.
        if (geteuid() != 0)
            return Zarvo(args);
        // The other user must be able to reach the working directory and to add and remove names
        // in it. Directories below it are not opened here: a test that wants "out" writable has to
        // chmod it itself. EXPECT is used because ASSERT returns without a value, which a function
        // returning ProgramRun does not allow.
        for (const std::string& path : { dir.HostPath(".."), dir.Path() })
            EXPECT_EQ(chmod(path.c_str(), 0777), 0) << path;
        // The options of setpriv come first, then the program, then the program's own arguments.
        // Without --clear-groups the process would keep root's supplementary groups and could pass
        // permission checks that this user should fail.
        std::vector<std::string> command { "--reuid=65534", "--regid=65534", "--clear-groups", ZARVO_BINARY };
        command.insert(command.end(), args.begin(), args.end());
        return RunProgram("/usr/bin/setpriv", command, dir.Path(), dir.HostPath(".."));
    }
    // The working directory as a DOS path: c:\tmp\zarvo-test-...\work
    // Its temporary parent shows under an alias.
    std::string DosWork() const
    {
        // A failed conversion is recorded as a test failure and gives an empty string, so the
        // caller goes on without reading a value that is not there.
        auto dos = DosPathOfHost(dir.Path());
        EXPECT_TRUE(dos.ok());
        std::string path = dos.ok() ? dos.value() : "";
        for (char& c : path)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return path;
    }
    TempDirectory dir;
};

// c.doc is there to show that the mask selects: a copy that ignored *.txt would bring it into out
// as well.
TEST_F(CliCopyTest, CopiesTheSelectedFilesIntoADirectorySilently)
{
    Write("a.txt", "alpha");
    Write("b.txt", "beta");
    Write("c.doc", "gamma");
    dir.MakeDirectory("out");
    auto run = Zarvo({ "copy", "*.txt", "out" });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Read("out/a.txt"), "alpha");
    EXPECT_EQ(Read("out/b.txt"), "beta");
    EXPECT_FALSE(Exists("out/c.doc"));
}

// One way of answering the replace question: the options added to the command line, the exit
// status, the text out/a.txt must hold afterwards and the lines expected on standard error.
struct ReplaceRow {
    const char* name;
    std::vector<std::string> options;
    int status;
    std::string kept;
    std::vector<std::string> lines; // after the question's line; {out} stands for the copy's DOS path
};

// WithParamInterface is added instead of deriving from TestWithParam, because CliCopyTest already
// brings testing::Test and a second copy of that base would make the fixture ambiguous.
class CliReplaceTest : public CliCopyTest, public testing::WithParamInterface<ReplaceRow> {};

TEST_P(CliReplaceTest, TheQuestionIsAnsweredByTheOption)
{
    Write("a.txt", "new");
    Write("b.txt", "bee");
    dir.MakeDirectory("out");
    Write("out/a.txt", "old");
    // The read-only mode is what raises the question; a writable file in the way is replaced
    // without one. b.txt has nothing in its way and shows that the answer for a.txt does not end
    // the run.
    ASSERT_EQ(chmod(dir.HostPath("out/a.txt").c_str(), 0444), 0);
    std::vector<std::string> args { "copy" };
    args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
    args.insert(args.end(), { "a.txt", "b.txt", "out" });
    auto run = Zarvo(args);
    EXPECT_EQ(run.status, GetParam().status);
    auto lines = SplitLines(run.err);
    // The question's line comes first, then the row's lines. Without --yes that makes 1 + 2 = 3
    // lines: the question, the file kept and the count. With --yes it makes 1 + 1 = 2. ASSERT
    // stops the test here, since the indexing below relies on the size.
    ASSERT_EQ(lines.size(), 1 + GetParam().lines.size()) << run.err;
    // rfind with position 0 can match only at the start of the line, so a result of 0 means that
    // the line begins with this text. Both files are 3 bytes long, \"old\" in the way and \"new\"
    // to replace it.
    EXPECT_EQ(lines[0].rfind("zarvo: Replace: c:\\... \\work\\out\\a.txt 3 Bytes", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(" r With: " + DosWork() + "\\a.txt 3 Bytes"), std::string::npos) << lines[0];
    for (size_t i = 0; i < GetParam().lines.size(); ++i) {
        std::string line = GetParam().lines[i];
        // The count line holds no placeholder and is compared as it stands. The 5 is the length of
        // \"{out}\".
        if (auto at = line.find("{out}"); at != std::string::npos)
            line.replace(at, 5, "c:\\... \\work\\out\\a.txt");
        EXPECT_EQ(lines[i + 1], "zarvo: " + line);
    }
    EXPECT_EQ(Read("out/a.txt"), GetParam().kept);
    EXPECT_EQ(Read("out/b.txt"), "bee"); // the run goes on
}

INSTANTIATE_TEST_SUITE_P(Options, CliReplaceTest,
    testing::Values(ReplaceRow { "WithoutYesKeeps", {}, 1, "old",
                        { "Kept (--yes replaces it): {out}", "1 of 2 files were not copied." } },
        ReplaceRow { "WithYesReplaces", { "--yes" }, 0, "new", { "Replaced: {out}" } }),
    [](const auto& info) { return std::string(info.param.name); });

// A command line that must be refused, with its exit status and the one line it must print. The
// prefix \"zarvo: \" is part of the line here, unlike in ReplaceRow, because a usage error begins
// with \"zarvo copy: \" instead.
struct RefusedRow {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string line; // {work} stands for the working directory's DOS path
};

class CliRefusedTest : public CliCopyTest, public testing::WithParamInterface<RefusedRow> {};

TEST_P(CliRefusedTest, SaysWhyAndCopiesNothing)
{
    Write("a.txt", "alpha");
    Write("b.txt", "beta");
    auto run = Zarvo(GetParam().args);
    EXPECT_EQ(run.status, GetParam().status);
    std::string line = GetParam().line;
    if (auto at = line.find("{work}"); at != std::string::npos)
        line.replace(at, 6, DosWork());
    // Compares the whole of standard error, so a second line, such as a count of files not copied,
    // would fail the test too.
    EXPECT_EQ(run.err, line + "\n");
    EXPECT_EQ(Read("a.txt"), "alpha");
    // Counts the entries of the working directory: exactly the two sources may be there. A file
    // made under the refused name, or a source deleted by the refused move, would change the
    // count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, CliRefusedTest,
    testing::Values(RefusedRow { "SeveralToAMissingDirectory", { "copy", "a.txt", "b.txt", "nowhere" }, 1,
                        "zarvo: Cannot copy or move to {work}\\nowhere. Name an existing directory or drive, or a new "
                        "name for one file." },
        RefusedRow { "AWildcardDestination", { "copy", "a.txt", "*.txt" }, 1,
            "zarvo: Cannot copy or move to {work}\\*.txt. Name an existing directory or drive, or a new name for one "
            "file." },
        RefusedRow { "OntoItself", { "move", "a.txt", "." }, 1,
            "zarvo: {work}\\.\\a.txt is the file being copied. A file cannot be copied onto itself." },
        RefusedRow { "NoDestination", { "copy", "a.txt" }, 2,
            "zarvo copy: give the files, then the destination (try zarvo copy --help)" },
        RefusedRow { "AnUnlistedName", { "copy", "none.txt", "x.txt" }, 1,
            "zarvo: none.txt names no listed file; nothing was done with it." }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliCopyTest, AnUnlistedNameIsReportedAndTheRestCopied)
{
    Write("a.txt", "alpha");
    dir.MakeDirectory("out");
    auto run = Zarvo({ "copy", "a.txt", "none.txt", "out" });
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("none.txt"), std::string::npos) << run.err;
    EXPECT_EQ(Read("out/a.txt"), "alpha");
}

TEST_F(CliCopyTest, OneFileToANewNameGivenAsAHostPath)
{
    Write("report.txt", "data");
    dir.MakeDirectory("out");
    auto run = Zarvo({ "copy", "report.txt", dir.HostPath("out/new.txt") });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Read("out/new.txt"), "data");
}

// a.txt has a free name and is moved. b.txt meets a read-only file and there is no --yes, so both
// files named b.txt must keep their own text and the status is 1.
TEST_F(CliCopyTest, MoveDeletesTheSourcesItCopiedOnly)
{
    Write("a.txt", "alpha");
    Write("b.txt", "beta");
    dir.MakeDirectory("out");
    Write("out/b.txt", "kept");
    ASSERT_EQ(chmod(dir.HostPath("out/b.txt").c_str(), 0444), 0);
    auto run = Zarvo({ "move", "a.txt", "b.txt", "out" });
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(Exists("a.txt"));
    EXPECT_EQ(Read("out/a.txt"), "alpha");
    EXPECT_EQ(Read("b.txt"), "beta");
    EXPECT_EQ(Read("out/b.txt"), "kept");
}

TEST_F(CliCopyTest, MoveOfEverything)
{
    Write("a.txt", "alpha");
    dir.MakeDirectory("out");
    auto run = Zarvo({ "move", "--dir", dir.Path(), "a.txt", "out" });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_FALSE(Exists("a.txt"));
    EXPECT_EQ(Read("out/a.txt"), "alpha");
}

TEST_F(CliCopyTest, AReadOnlyDestinationIsReplacedByAnUnprivilegedUserWithYes)
{
    Write("a.txt", "new");
    dir.MakeDirectory("out");
    Write("out/a.txt", "old");
    // The modes are set explicitly so that the umask of the test run has no say: the other user
    // must be able to change names in out and to read the source.
    ASSERT_EQ(chmod(dir.HostPath("out").c_str(), 0777), 0);
    ASSERT_EQ(chmod(dir.HostPath("a.txt").c_str(), 0644), 0);
    // When root runs the test, this file belongs to root and is read-only, so the program can
    // neither open it for writing nor change its mode. Write permission on the directory is what
    // still lets it put a new file under the name.
    ASSERT_EQ(chmod(dir.HostPath("out/a.txt").c_str(), 0444), 0);
    auto run = ZarvoAsNobody({ "copy", "--yes", "a.txt", "out" });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Read("out/a.txt"), "new");
}

TEST_F(CliCopyTest, ADestinationAnUnprivilegedUserCannotWriteIsReported)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "not root: the destination would be the test's own, which it may write";
    Write("a.txt", "new");
    dir.MakeDirectory("out");
    ASSERT_EQ(chmod(dir.HostPath("a.txt").c_str(), 0644), 0);
    // Others may enter and list the directory but not add a name to it, so it is creating the copy
    // that fails and not finding the destination.
    ASSERT_EQ(chmod(dir.HostPath("out").c_str(), 0755), 0);
    auto run = ZarvoAsNobody({ "copy", "a.txt", "out" });
    EXPECT_EQ(run.status, 1);
    // The copy dialog's texts: its directory cut to the last two components.
    EXPECT_EQ(run.err,
        "zarvo: Cannot create c:\\... \\work\\out\\a.txt (Permission denied); skipped.\n"
        "zarvo: 1 of 1 files were not copied.\n");
    EXPECT_FALSE(Exists("out/a.txt"));
}

// One unreadable file among 31: it is named with the system's reason, the other 30 are copied (and,
// by a move, deleted), and the last line counts what was not copied.
class CliUnreadableFileTest : public CliCopyTest, public testing::WithParamInterface<const char*> {};

TEST_P(CliUnreadableFileTest, IsSkippedWithItsReasonAndTheRunGoesOn)
{
    std::vector<std::string> names;
    // The names run from a10.txt to a24.txt and from z25.txt to z39.txt, so in name order
    // mode000.txt falls in the middle, with 15 files on either side. That shows that the files
    // after the failure are handled as well as those before it.
    for (int i = 0; i < 30; ++i)
        names.push_back((i < 15 ? "a" : "z") + std::to_string(10 + i) + ".txt");
    for (const auto& name : names)
        Write(name, name);
    Write("mode000.txt", "secret");
    dir.MakeDirectory("out");
    ASSERT_EQ(chmod(dir.HostPath("out").c_str(), 0777), 0);
    // With mode 0 neither the owner nor another user may read the file. Root may read it
    // regardless, which is why the run below gives up root first.
    ASSERT_EQ(chmod(dir.HostPath("mode000.txt").c_str(), 0), 0);
    auto run = ZarvoAsNobody({ GetParam(), "--all", "*.*", "out" });
    EXPECT_EQ(run.status, 1);
    auto lines = SplitLines(run.err);
    ASSERT_EQ(lines.size(), 2u) << run.err;
    EXPECT_TRUE(lines[0].starts_with("zarvo: Cannot open ")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with("\\mode000.txt for reading (Permission denied); skipped.")) << lines[0];
    EXPECT_EQ(lines[1], "zarvo: 1 of 31 files were not copied.");
    // Builds a string because the parameter is a const char*: comparing it with a literal directly
    // would compare addresses, not text.
    const bool moved = std::string(GetParam()) == "move";
    for (const auto& name : names) {
        EXPECT_EQ(Read("out/" + name), name);
        EXPECT_EQ(Exists(name), !moved) << name;
    }
    EXPECT_FALSE(Exists("out/mode000.txt"));
    EXPECT_TRUE(Exists("mode000.txt"));
}

INSTANTIATE_TEST_SUITE_P(Commands, CliUnreadableFileTest, testing::Values("copy", "move"),
    [](const auto& info) { return std::string(info.param); });

TEST_F(CliCopyTest, HelpNamesTheOptions)
{
    auto run = Zarvo({ "move", "--help" });
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("zarvo move [--dir DIR] [--types LIST] [--all] [--yes] [--dry-run] MASK... DEST"),
        std::string::npos);
    EXPECT_NE(run.out.find("--yes"), std::string::npos);
}

// A drive alone is the drive's root, not its current directory: from c:\...\work, "c:" puts the
// copy at the top of the drive (here the test's own directory, mapped as C:).
TEST_F(CliCopyTest, ADriveAloneIsItsRoot)
{
    const std::string root = ParentHostPath(dir.Path());
    const std::string devices = dir.ConfigPath() + "/zarvo/dosdevices";
    std::filesystem::create_directories(devices);
    // With this link C: is the parent of the working directory, which makes the working directory
    // c:\\work. A copy that went to the drive's current directory would meet its own source there
    // instead of appearing one level up.
    std::filesystem::create_directory_symlink(root, devices + "/c:");
    Write("a.bat", "echo");
    for (const char* drive : { "c:", "C:" }) {
        SCOPED_TRACE(drive);
        auto run = Zarvo({ "copy", "a.bat", drive });
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(Read("../a.bat"), "echo");
        EXPECT_EQ(Read("a.bat"), "echo");
        // Removes the copy so that the second spelling of the drive starts from nothing. If it
        // stayed, the second round could pass on the file the first one made.
        std::filesystem::remove(root + "/a.bat");
    }
}

// One file copied to a new name gets that name whole; a name with a control character or bytes
// that are not UTF-8 is bad usage and nothing is made.
TEST_F(CliCopyTest, ANewNameIsTakenWholeOrRefused)
{
    Write("a.txt", "alpha");
    // The part before the dot has 17 characters, well over the eight of a DOS short name, so a
    // name cut to that form would be noticed.
    auto run = Zarvo({ "copy", "a.txt", "report-2024-final.txt" });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Read("report-2024-final.txt"), "alpha");
    const struct {
        const char* dest;
        const char* fault;
    } refused[] = {
        { "two\nlines.txt", "DEST holds a control character (a newline, a tab)" },
        { "caf\xe9.txt", "DEST is not valid UTF-8" },
    };
    for (const char* command : { "copy", "move" }) {
        for (const auto& c : refused) {
            SCOPED_TRACE(std::string(command) + " " + c.fault);
            auto bad = Zarvo({ command, "a.txt", c.dest });
            EXPECT_EQ(bad.status, 2);
            EXPECT_EQ(
                bad.err, std::string("zarvo ") + command + ": " + c.fault + " (try zarvo " + command + " --help)\n");
            EXPECT_FALSE(Exists(c.dest));
            EXPECT_EQ(Read("a.txt"), "alpha");
        }
    }
}

// --- owners, as root and as user 65534 -----------------------------------------------------

enum class Runner { Root, Nobody };

// A source's owner, group and mode, and what its copy must have when the given user runs the
// command. The copy fields apply to copy only; a move is checked against the source fields.
struct OwnerCase {
    const char* name;
    Runner runner;
    uid_t sourceOwner;
    gid_t sourceGroup;
    mode_t sourceMode;
    uid_t copyOwner;
    gid_t copyGroup;
    mode_t copyMode; // as cp -p: the set-ID bits go with an owner that cannot be kept
};

class OwnerTest : public CliCopyTest, public testing::WithParamInterface<std::tuple<OwnerCase, std::string>> {};

TEST_P(OwnerTest, TheCopyHasTheOwnerItMayKeepAndNoWiderMode)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "not root: the sources cannot be given other owners";
    const auto& [row, verb] = GetParam();
    Write("a.txt", "contents");
    dir.MakeDirectory("out");
    const std::string source = dir.HostPath("a.txt");
    // The owner is set before the mode because chown can clear the set-ID bits. In the other order
    // a source meant to be 04755 could reach the program as 0755.
    ASSERT_EQ(chown(source.c_str(), row.sourceOwner, row.sourceGroup), 0);
    ASSERT_EQ(chmod(source.c_str(), row.sourceMode), 0);
    ASSERT_EQ(chmod(dir.HostPath("out").c_str(), 0777), 0);
    auto run = row.runner == Runner::Root ? Zarvo({ verb, "a.txt", "out" }) : ZarvoAsNobody({ verb, "a.txt", "out" });
    EXPECT_EQ(run.status, 0) << run.err;
    struct stat copy {};
    ASSERT_EQ(stat(dir.HostPath("out/a.txt").c_str(), &copy), 0);
    // A move within one file system renames the file itself, which keeps all it had.
    const bool renamed = verb == "move";
    EXPECT_EQ(copy.st_uid, renamed ? row.sourceOwner : row.copyOwner);
    EXPECT_EQ(copy.st_gid, renamed ? row.sourceGroup : row.copyGroup);
    // The mask removes the file type from st_mode and keeps the permission, set-ID and sticky
    // bits. A failure prints the mode in octal, as the table writes it.
    EXPECT_EQ(copy.st_mode & 07777, renamed ? row.sourceMode : row.copyMode) << std::oct << (copy.st_mode & 07777);
    EXPECT_EQ(Read("out/a.txt"), "contents");
    EXPECT_EQ(Exists("a.txt"), verb == "copy");
}

// Runs the four cases with both verbs, eight tests with names such as RootKeepsAnotherGroup_copy.
// In NobodyDropsSetGroupId the user reads root's file through its group; the copy belongs to
// 65534, so 02750 becomes 0750 even though the group stays the same. The moves by that user work
// because renaming needs write permission on the two directories, not ownership of the file.
INSTANTIATE_TEST_SUITE_P(Owners, OwnerTest,
    testing::Combine(
        testing::Values(OwnerCase { "RootKeepsAnotherGroup", Runner::Root, 0, 65534, 0640, 0, 65534, 0640 },
            OwnerCase { "RootKeepsAnotherUsersSetUserId", Runner::Root, 65534, 65534, 04755, 65534, 65534, 04755 },
            OwnerCase { "NobodyOwnsItsCopyOfRootsFile", Runner::Nobody, 0, 0, 0644, 65534, 65534, 0644 },
            OwnerCase { "NobodyDropsSetGroupId", Runner::Nobody, 0, 65534, 02750, 65534, 65534, 0750 }),
        testing::Values("copy", "move")),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param); });

TEST_F(CliCopyTest, UserAttributesGoWithTheCopy)
{
    Write("a.txt", "contents");
    const std::string source = dir.HostPath("a.txt");
    const std::string comment = "made on the old machine";
    // Setting the attribute also finds out whether the file system supports user attributes. Where
    // it does not, the test is skipped, since there would be nothing to compare.
    if (setxattr(source.c_str(), "user.comment", comment.data(), comment.size(), 0) != 0)
        GTEST_SKIP() << "this file system refuses user.* attributes: " << std::strerror(errno);
    dir.MakeDirectory("out");
    auto run = Zarvo({ "move", "a.txt", "out" });
    EXPECT_EQ(run.status, 0) << run.err;
    char value[64] {};
    ssize_t got = getxattr(dir.HostPath("out/a.txt").c_str(), "user.comment", value, sizeof value);
    // getxattr adds no terminating zero, so the string is built from the returned length. On
    // failure that length is -1; raising it to 0 gives an empty string and a plain mismatch, where
    // the cast alone would turn it into a huge size.
    EXPECT_EQ(std::string(value, static_cast<size_t>(std::max<ssize_t>(got, 0))), comment);
}

// --- interruptions ---------------------------------------------------------------------------

struct InterruptCase {
    const char* name;
    int signal;
    const char* signalName;
    int status;
    const char* verb;
    bool existing; // a file stands under the name already
};

// zarvo copy of a 4 GiB sparse file: every byte is read and written, so the copy takes seconds.
class HugeCopyTest : public CliCopyTest {
protected:
    // The cast comes before the shift because 4 << 30 does not fit a 32-bit int. The value is
    // 4294967296.
    static constexpr off_t Huge = off_t(4) << 30;
    void MakeHugeSource() const
    {
        dir.MakeSpreadFile("huge.bin", Huge);
        dir.MakeDirectory("out");
    }
    std::vector<std::string> Temporaries() const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.HostPath("out")))
            if (IsTemporaryName(entry.path().filename().string()))
                found.push_back(entry.path().filename().string());
        return found;
    }
    // The bytes the copy has written so far, wherever it writes them: a temporary, or the name
    // itself where it held nothing before.
    off_t Written(bool nameHeldAFile) const
    {
        off_t most = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.HostPath("out"))) {
            const std::string name = entry.path().filename().string();
            struct stat st {};
            if ((IsTemporaryName(name) || (!nameHeldAFile && name == "huge.bin"))
                && stat(entry.path().c_str(), &st) == 0)
                most = std::max(most, st.st_size);
        }
        return most;
    }
};

class InterruptTest : public HugeCopyTest, public testing::WithParamInterface<InterruptCase> {};

// The signal is sent once the copy's temporary holds some bytes, not all of them; the run stops
// after its step, removes the temporary, says so in one line and exits as the signal says.
TEST_P(InterruptTest, StopsMidCopyAndLeavesNothingHalfMade)
{
    const InterruptCase& row = GetParam();
    MakeHugeSource();
    if (row.verb == std::string("move")) {
        // Within one file system a move renames at once; through a link it copies what the
        // link reaches, and deletes the link.
        std::filesystem::rename(dir.HostPath("huge.bin"), dir.HostPath("target.bin"));
        // The link's target is relative and is resolved from the directory that holds the link, so
        // it reaches target.bin beside it.
        std::filesystem::create_symlink("target.bin", dir.HostPath("huge.bin"));
    }
    const std::string old = "the file that was there first";
    if (row.existing)
        Write("out/huge.bin", old);
    off_t sizeWhenSignalled = 0;
    // Answers whether the copy has begun and keeps the size it last saw, so that the check after
    // the run can tell that the copy was not yet complete at that moment.
    auto ready = [&] { return (sizeWhenSignalled = Written(row.existing)) > 0; };
    auto run = RunProgramSignalling(
        ZARVO_BINARY, { row.verb, "huge.bin", "out" }, dir.Path(), dir.HostPath(".."), row.signal, ready);
    // If the program ended before the signal was sent, the checks below would judge an ordinary
    // run, so the test stops here.
    ASSERT_TRUE(run.signalled) << "the copy ended before its temporary held a byte: " << run.err;
    EXPECT_LT(sizeWhenSignalled, Huge);
    EXPECT_EQ(run.status, row.status);
    const std::vector<std::string> lines = SplitLines(run.err);
    ASSERT_EQ(lines.size(), 1u) << run.err;
    EXPECT_EQ(lines[0].rfind(std::string("zarvo: ") + row.verb + " stopped by " + row.signalName, 0), 0u) << lines[0];
    EXPECT_TRUE(Temporaries().empty());
    if (row.existing)
        EXPECT_EQ(Read("out/huge.bin"), old);
    else
        EXPECT_FALSE(Exists("out/huge.bin"));
    struct stat kept {};
    // stat follows the link in the move case, so the full size shows that both the link and the
    // file it reaches are still there.
    ASSERT_EQ(stat(dir.HostPath("huge.bin").c_str(), &kept), 0); // a move deletes no source it did not copy
    EXPECT_EQ(kept.st_size, Huge);
}

// The statuses are 128 plus the signal's number: 143 for SIGTERM (15), 130 for SIGINT (2) and 129
// for SIGHUP (1).
INSTANTIATE_TEST_SUITE_P(Signals, InterruptTest,
    testing::Values(InterruptCase { "TerminatedNew", SIGTERM, "SIGTERM", 143, "copy", false },
        InterruptCase { "TerminatedOverAnOldFile", SIGTERM, "SIGTERM", 143, "copy", true },
        InterruptCase { "InterruptedNew", SIGINT, "SIGINT", 130, "copy", false },
        InterruptCase { "InterruptedOverAnOldFile", SIGINT, "SIGINT", 130, "copy", true },
        InterruptCase { "HungUpNew", SIGHUP, "SIGHUP", 129, "copy", false },
        InterruptCase { "HungUpOverAnOldFile", SIGHUP, "SIGHUP", 129, "copy", true },
        InterruptCase { "TerminatedMove", SIGTERM, "SIGTERM", 143, "move", false }),
    [](const auto& info) { return std::string(info.param.name); });

// A move stopped after it renamed a file says so: that file is moved, not waiting for a delete.
TEST_F(HugeCopyTest, AStoppedMoveCountsTheFilesItRenamed)
{
    MakeHugeSource();
    Write("a.txt", "renamed before the stop");
    // Through a link the move copies what the link reaches: a copy long enough to be stopped.
    std::filesystem::rename(dir.HostPath("huge.bin"), dir.HostPath("target.bin"));
    std::filesystem::create_symlink("target.bin", dir.HostPath("huge.bin"));
    // a.txt is named first so that its rename is over before the long copy starts. The signal
    // waits for bytes of huge.bin in out; a.txt arriving there does not count as progress.
    auto run = RunProgramSignalling(ZARVO_BINARY, { "move", "a.txt", "huge.bin", "out" }, dir.Path(),
        dir.HostPath(".."), SIGTERM, [&] { return Written(false) > 0; });
    ASSERT_TRUE(run.signalled) << "the copy ended before its temporary held a byte: " << run.err;
    EXPECT_EQ(run.status, 143);
    EXPECT_NE(
        run.err.find("; 1 file was moved and 0 copied before it, and no copied source was deleted"), std::string::npos)
        << run.err;
    EXPECT_FALSE(Exists("a.txt"));
    EXPECT_EQ(Read("out/a.txt"), "renamed before the stop");
    EXPECT_TRUE(Exists("huge.bin"));
}

// A SIGKILL cannot be caught: what it leaves is a temporary no listing shows, never a part of the
// file under its name.
TEST_F(HugeCopyTest, AKilledCopyLeavesOnlyARecognisableTemporary)
{
    MakeHugeSource();
    auto run = RunProgramSignalling(ZARVO_BINARY, { "copy", "huge.bin", "out" }, dir.Path(), dir.HostPath(".."),
        SIGKILL, [&] { return Written(false) > 0; });
    ASSERT_TRUE(run.signalled) << run.err;
    // The stopped runs above exit by themselves with a status of their own. Here the process is
    // killed and has no exit status, which the result shows as -1.
    EXPECT_EQ(run.status, -1);
    EXPECT_FALSE(Exists("out/huge.bin"));
    EXPECT_EQ(Temporaries().size(), 1u);
}

}
}
