#include "platform/dos/ExactTimeText.h"
#include "tests/realfaults/TreeState.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo::test {
namespace {

constexpr timespec Early { 1577934245, 123456789 }; // 2020-01-02 03:04:05.123456789 UTC
constexpr timespec Later { 1700000000, 987654321 };
constexpr timespec Latest { 1710497700, 5 };

// A small tree in the working directory: a.txt, b.txt and c.doc, each with a time of its own to
// the nanosecond, and a directory out/.
class CliDryRunTest : public testing::Test {
protected:
    void SetUp() override
    {
        Make("a.txt", "alpha", Early);
        Make("b.txt", "beta", Later);
        Make("c.doc", "gamma", Early);
        dir.MakeDirectory("out");
    }

    void Make(const std::string& name, const std::string& text, timespec modified) const
    {
        std::ofstream(dir.HostPath(name), std::ios::binary) << text;
        SetTime(name, modified);
    }
    void SetTime(const std::string& name, timespec modified) const
    {
        const timespec times[2] { { 0, UTIME_OMIT }, modified };
        ASSERT_EQ(utimensat(AT_FDCWD, dir.HostPath(name).c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << name;
    }
    ProgramRun Zarvo(const std::vector<std::string>& args) const
    {
        return RunProgram(ZARVO_BINARY, args, dir.Path(), dir.HostPath(".."));
    }
    // As user 65534 (run by another user already, as that user), once the directories are open
    // to it.
    void OpenUp() const
    {
        for (const std::string& path : { dir.HostPath(".."), dir.Path(), dir.HostPath("out") })
            ASSERT_EQ(chmod(path.c_str(), 0777), 0) << path;
    }
    ProgramRun ZarvoAsNobody(const std::vector<std::string>& args) const
    {
        if (geteuid() != 0)
            return Zarvo(args);
        std::vector<std::string> command { "--reuid=65534", "--regid=65534", "--clear-groups", ZARVO_BINARY };
        command.insert(command.end(), args.begin(), args.end());
        return RunProgram("/usr/bin/setpriv", command, dir.Path(), dir.HostPath(".."));
    }
    // The tree byte for byte and time for time, and the attributes the listings show.
    std::string State() const
    {
        std::ostringstream state;
        state << CaptureTree(dir.Path());
        for (const char* listed : { ".", "out" })
            for (const std::string& line : SplitLines(Zarvo({ "list", "--all", listed }).out))
                if (line.find(" free, ") == std::string::npos) // the free space is the machine's
                    state << "\n" << line;
        return state.str();
    }
    void TearDown() override { Unlock(); }

    // The directories open to their owner again, after a case that closed them.
    void Unlock() const
    {
        for (const std::string& path : { dir.Path(), dir.HostPath("out") })
            (void)chmod(path.c_str(), 0755);
    }
    // The tree as SetUp makes it, then as `setup` changes it, and nothing else.
    void Fresh(const std::function<void()>& setup)
    {
        Unlock();
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            std::filesystem::remove_all(entry.path());
        SetUp();
        if (setup)
            setup();
    }
    void Backup() const { ASSERT_EQ(Zarvo({ "backup", "--yes" }).status, 0); }
    // The host path of the working directory's `name`, as the lines give it.
    std::string Host(const std::string& name) const { return (std::filesystem::canonical(dir.Path()) / name).string(); }

    TempDirectory dir;
};

// The command's arguments with --dry-run.
std::vector<std::string> Dry(std::vector<std::string> args)
{
    args.insert(args.begin() + 1, "--dry-run");
    return args;
}

std::string Restored(const std::string& name, timespec now, timespec restored)
{
    return "would restore " + name + ": " + ExactLocalTimeText(now) + " -> " + ExactLocalTimeText(restored) + "\n";
}

// Each command run dry over the tree leaves it as it was, and says what it would do.
TEST_F(CliDryRunTest, ADryRunChangesNothingAndSaysWhatItWouldDo)
{
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<std::string> args; // the dry run adds --dry-run
        std::string out;
    };
    const Case cases[] = {
        { "restore",
            [&] {
                Backup();
                SetTime("b.txt", Latest);
            },
            { "restore" }, Restored("b.txt", Latest, Later) },
        { "copy, replacing a plain file", [&] { Make("out/a.txt", "old", Later); }, { "copy", "*.txt", "out" },
            "would copy a.txt to " + Host("out/a.txt") + ", replacing it\nwould copy b.txt to " + Host("out/b.txt")
                + "\n" },
        { "copy to a new name", {}, { "copy", "c.doc", "out\\new.doc" },
            "would copy c.doc to " + Host("out/new.doc") + "\n" },
        { "move", {}, { "move", "*.txt", "out" },
            "would move a.txt to " + Host("out/a.txt") + "\nwould move b.txt to " + Host("out/b.txt") + "\n" },
        { "delete", {}, { "delete", "*.txt" }, "would delete a.txt\nwould delete b.txt\n" },
        { "rename", {}, { "rename", "a.txt", "Long Name.txt" }, "would rename a.txt to Long Name.txt\n" },
        { "attrib",
            [&] {
                ASSERT_EQ(Zarvo({ "attrib", "+a", "+s", "b.txt" }).status, 0);
            },
            { "attrib", "+r", "-a", "--all", "*.txt" },
            "would set attributes of a.txt: ---- -> r---\nwould set attributes of b.txt: --sa -> r-s-\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.setup);
        const std::string before = State();
        const auto run = Zarvo(Dry(c.args));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(State(), before);
    }
}

// What the real run would refuse or fail on, the dry run says in the real run's words, and both
// exit 1; the dry run leaves everything as it was.
TEST_F(CliDryRunTest, ADryRunSaysWhatWouldFailAsTheRealRunSaysIt)
{
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<std::string> args; // of the real run; the dry run adds --dry-run
        int status;
        std::string out; // of the dry run
        std::function<ProgramRun(const std::vector<std::string>&)> run;
    };
    auto asUser = [&](const std::vector<std::string>& args) { return Zarvo(args); };
    auto asNobody = [&](const std::vector<std::string>& args) { return ZarvoAsNobody(args); };
    auto readOnlyInTheWay = [&] {
        Make("out/b.txt", "old", Later);
        ASSERT_EQ(chmod(dir.HostPath("out/b.txt").c_str(), 0444), 0);
    };
    auto unreadable = [&] {
        OpenUp();
        ASSERT_EQ(chmod(dir.HostPath("c.doc").c_str(), 0), 0);
    };
    // Another user may read them, but not add or remove a name.
    auto closed = [&](const std::vector<std::string>& names) {
        return [&, names] {
            OpenUp();
            for (const std::string& name : names)
                ASSERT_EQ(chmod(dir.HostPath(name).c_str(), 0555), 0) << name;
        };
    };
    const Case cases[] = {
        { "a directory that keeps its names, delete", closed({ "." }), { "delete", "*.txt" }, 1, "", asNobody },
        { "a directory that keeps its names, rename", closed({ "." }), { "rename", "a.txt", "x.txt" }, 1, "",
            asNobody },
        { "a destination that cannot be written", closed({ "out" }), { "copy", "a.txt", "out" }, 1, "", asNobody },
        { "a read-only file in the way", readOnlyInTheWay, { "copy", "*.txt", "out" }, 1,
            "would copy a.txt to " + Host("out/a.txt") + "\n", asUser },
        { "a read-only file in the way of a move", readOnlyInTheWay, { "move", "b.txt", "out" }, 1, "", asUser },
        { "a read-only file in the way, with --yes", readOnlyInTheWay, { "copy", "--yes", "b.txt", "out" }, 0,
            "would copy b.txt to " + Host("out/b.txt") + ", replacing it\n", asUser },
        { "a name taken", {}, { "rename", "a.txt", "c.doc" }, 1, "", asUser },
        { "a restore entry with no file",
            [&] {
                Backup();
                std::filesystem::remove(dir.HostPath("a.txt"));
                SetTime("b.txt", Latest);
            },
            { "restore" }, 1, Restored("b.txt", Latest, Later), asUser },
        { "a source that cannot be read", unreadable, { "copy", "*.*", "out" }, 1,
            "would copy a.txt to " + Host("out/a.txt") + "\nwould copy b.txt to " + Host("out/b.txt") + "\n",
            asNobody },
        // Its stored attributes cannot be read either: it is copied, not renamed.
        { "a source that cannot be read, moved", unreadable, { "move", "c.doc", "out" }, 1, "", asNobody },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.setup);
        const std::string before = State();
        const auto rehearsed = c.run(Dry(c.args));
        EXPECT_EQ(State(), before);
        const auto real = c.run(c.args);
        EXPECT_EQ(rehearsed.status, c.status);
        EXPECT_EQ(real.status, c.status);
        EXPECT_EQ(rehearsed.out, c.out);
        // A replacement the run makes is in the dry run's line: nothing else is said then.
        EXPECT_EQ(rehearsed.err, c.status == 0 ? "" : real.err);
        if (c.status != 0) {
            EXPECT_NE(rehearsed.err, "");
        }
    }
}

// The paths a run changed, added or removed below the working directory.
std::set<std::string> Changed(const TreeState& before, const TreeState& after)
{
    std::set<std::string> changed;
    for (const auto& [path, entry] : before)
        if (!after.contains(path) || !(after.at(path) == entry))
            changed.insert(path);
    for (const auto& [path, entry] : after)
        if (!before.contains(path))
            changed.insert(path);
    return changed;
}

// The paths the dry run's lines say would change: a file and where it would go.
std::set<std::string> Named(const std::string& out, const std::string& root)
{
    std::set<std::string> named;
    auto relative
        = [&](const std::string& host) { return std::filesystem::path(host).lexically_relative(root).string(); };
    for (std::string line : SplitLines(out)) {
        if (line.ends_with(", replacing it"))
            line.resize(line.size() - std::string_view(", replacing it").size());
        const size_t to = line.find(" to ");
        const size_t colon = line.find(": ");
        if (line.starts_with("would copy "))
            named.insert(relative(line.substr(to + 4)));
        else if (line.starts_with("would move ")) {
            named.insert(line.substr(11, to - 11));
            named.insert(relative(line.substr(to + 4)));
        } else if (line.starts_with("would rename ")) {
            named.insert(line.substr(13, to - 13));
            named.insert(line.substr(to + 4));
        } else if (line.starts_with("would delete "))
            named.insert(line.substr(13));
        else if (line.starts_with("would restore "))
            named.insert(line.substr(14, colon - 14));
        else if (line.starts_with("would set attributes of "))
            named.insert(line.substr(24, colon - 24));
        else
            ADD_FAILURE() << "not a line of a dry run: " << line;
    }
    return named;
}

// A dry run, then the real run: the files the one says it would act on are those the other did.
TEST_F(CliDryRunTest, TheRealRunActsOnWhatTheDryRunNamed)
{
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        { "copy past a read-only file in the way",
            [&] {
                Make("out/b.txt", "old", Later);
                ASSERT_EQ(chmod(dir.HostPath("out/b.txt").c_str(), 0444), 0);
                Make("out/c.doc", "old", Later);
            },
            { "copy", "*.*", "out" } },
        { "move past a read-only file in the way",
            [&] {
                Make("out/b.txt", "old", Later);
                ASSERT_EQ(chmod(dir.HostPath("out/b.txt").c_str(), 0444), 0);
            },
            { "move", "*.*", "out" } },
        { "delete", {}, { "delete", "*.txt" } },
        { "rename", {}, { "rename", "b.txt", "beta.txt" } },
        { "restore with a file gone",
            [&] {
                Backup();
                std::filesystem::remove(dir.HostPath("a.txt"));
                SetTime("b.txt", Latest);
            },
            { "restore" } },
        { "attrib past a link", [&] { std::filesystem::create_symlink("a.txt", dir.HostPath("link.txt")); },
            { "attrib", "+r", "*.txt" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.setup);
        const auto rehearsed = Zarvo(Dry(c.args));
        const TreeState before = CaptureTree(dir.Path());
        const auto real = Zarvo(c.args);
        EXPECT_EQ(rehearsed.status, real.status);
        EXPECT_NE(rehearsed.out, "");
        const std::set<std::string> named = Named(rehearsed.out, Host(""));
        EXPECT_EQ(named, Changed(before, CaptureTree(dir.Path())));
    }
}

// The command's arguments with --verbose.
std::vector<std::string> Verbose(std::vector<std::string> args)
{
    args.insert(args.begin() + 1, "--verbose");
    return args;
}

std::string Change(const std::string& verb, const std::string& name, timespec was, timespec now)
{
    return verb + " " + name + ": " + ExactLocalTimeText(was) + " -> " + ExactLocalTimeText(now) + "\n";
}

// 2024-03-15 10:15:00 here, as --date 3-15-2024 --time 10:15:00 names it.
timespec LocalMarch15()
{
    std::tm local {};
    local.tm_year = 124;
    local.tm_mon = 2;
    local.tm_mday = 15;
    local.tm_hour = 10;
    local.tm_min = 15;
    local.tm_isdst = -1;
    return { mktime(&local), 0 };
}

// With --verbose each command names each file it has done, in the dry run's forms; without it,
// it says nothing on standard output.
TEST_F(CliDryRunTest, VerboseNamesEachFileDone)
{
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<std::string> args; // --verbose is added
        std::string out;
    };
    const Case cases[] = {
        { "stamp by a shift", {}, { "stamp", "--shift", "+1h", "a.txt" },
            Change("stamped", "a.txt", Early, { Early.tv_sec + 3600, Early.tv_nsec }) },
        { "plain stamp", {}, { "stamp", "--date", "3-15-2024", "--time", "10:15:00", "b.txt" },
            Change("stamped", "b.txt", Later, LocalMarch15()) },
        { "restore",
            [&] {
                Backup();
                SetTime("b.txt", Latest);
            },
            { "restore" }, Change("restored", "b.txt", Latest, Later) },
        { "copy", {}, { "copy", "*.txt", "out" },
            "copied a.txt to " + Host("out/a.txt") + "\ncopied b.txt to " + Host("out/b.txt") + "\n" },
        { "copy to a new name", {}, { "copy", "c.doc", "out\\new.doc" },
            "copied c.doc to " + Host("out/new.doc") + "\n" },
        { "move", {}, { "move", "a.txt", "out" }, "moved a.txt to " + Host("out/a.txt") + "\n" },
        { "delete", {}, { "delete", "*.txt" }, "deleted a.txt\ndeleted b.txt\n" },
        { "rename", {}, { "rename", "a.txt", "Long Name.txt" }, "renamed a.txt to Long Name.txt\n" },
        { "attrib", {}, { "attrib", "+r", "*.txt" },
            "set attributes of a.txt: ---- -> r---\nset attributes of b.txt: ---- -> r---\n" },
        { "undo",
            [&] {
                ASSERT_EQ(Zarvo({ "stamp", "--shift", "+1h", "*.txt" }).status, 0);
            },
            { "undo" }, "undid a.txt\nundid b.txt\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(c.setup);
        const auto plain = Zarvo(c.args);
        EXPECT_EQ(plain.status, 0) << plain.err;
        EXPECT_EQ(plain.out, "");
        Fresh(c.setup);
        const auto told = Zarvo(Verbose(c.args));
        EXPECT_EQ(told.status, 0) << told.err;
        EXPECT_EQ(told.out, c.out);
        EXPECT_EQ(told.err, plain.err);
    }
}

// Under --recursive the files done come under one heading for each directory.
TEST_F(CliDryRunTest, VerboseHeadsEachDirectoryOnce)
{
    Make("out/d.txt", "delta", Later);
    const auto run = Zarvo({ "attrib", "-vR", "+r", "*.txt" });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
        ".:\nset attributes of a.txt: ---- -> r---\nset attributes of b.txt: ---- -> r---\n\n"
        "./out:\nset attributes of d.txt: ---- -> r---\n");
}

// --quiet and --verbose ask for opposites: refused as bad usage, nothing done.
TEST_F(CliDryRunTest, QuietAndVerboseAreRefusedTogether)
{
    const std::string before = State();
    for (const std::vector<std::string>& args : { std::vector<std::string> { "delete", "-qv", "a.txt" },
             { "undo", "--quiet", "--verbose" }, { "restore", "-v", "-q" } }) {
        SCOPED_TRACE(args.front());
        const auto run = Zarvo(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("--quiet and --verbose cannot go together"), std::string::npos) << run.err;
    }
    EXPECT_EQ(State(), before);
}

}
}
