// --files-from: the names a command acts on read from a list, as find writes one, each a name in
// the directory it lies in.
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <gtest/gtest.h>

namespace zarvo::test {
namespace {

// Blanks, a newline, a wildcard and a byte that is not UTF-8 in names, and one in a subdirectory.
const std::vector<std::string> Files { "a b.jpg", "new\nline.jpg", "st*r.jpg", "bad\xff.jpg", "sub/x.jpg", "c.txt" };

struct ListedRun {
    // Also the suffix of the test's name, for which GoogleTest accepts letters, digits and
    // underscores, so no blanks or dashes.
    const char* name;
    const char* script; // run by sh in the directory, $0 the program
    std::vector<std::string> shifted; // the files an hour later afterwards; the others as they were
    // 0 when every name was handled, 1 when a name or the list itself failed, 2 for bad usage.
    int status;
    // Compared with the whole of standard error, so an empty text means that the run must say
    // nothing.
    const char* err;
};

void PrintTo(const ListedRun& run, std::ostream* os)
{
    *os << run.name;
}

class FilesFromTest : public testing::TestWithParam<ListedRun> {
protected:
    TempDirectory dir;

    // Runs anew for each row, so no run sees times shifted by another. The subdirectory comes
    // first because an ofstream creates the file but not its directory.
    void SetUp() override
    {
        dir.MakeDirectory("sub");
        for (const auto& name : Files)
            std::ofstream(dir.HostPath(name)) << "x";
    }
};

TEST_P(FilesFromTest, ActsOnTheNamesListed)
{
    // The times are noted rather than set, so that the files a run must leave alone can be checked
    // as strictly as those it shifts.
    std::map<std::string, int64_t> before;
    for (const auto& name : Files)
        before[name] = dir.ModifiedSeconds(name);

    // sh takes the first argument after the script as $0. The path of the program thus reaches the
    // script without being pasted into it, and the quotes around $0 keep it whole if it holds
    // blanks.
    ProgramRun run = RunProgram("/bin/sh", { "-c", GetParam().script, ZARVO_BINARY }, dir.Path(), dir.HostPath(".."));

    EXPECT_EQ(run.status, GetParam().status) << run.err;
    EXPECT_EQ(run.err, GetParam().err);
    for (const auto& name : Files) {
        const bool shifted = std::count(GetParam().shifted.begin(), GetParam().shifted.end(), name) > 0;
        // Each file is checked either way: 3600 seconds later if the row lists it, otherwise
        // exactly its old time.
        EXPECT_EQ(dir.ModifiedSeconds(name), before[name] + (shifted ? 3600 : 0)) << name;
    }
}

// A name that fails does not stop the rest: in NameNeverAMask "*.jpg" is looked up literally and
// fails, yet st*r.jpg is still shifted, and the status is 1. Faults of usage or of the list itself
// come before any file is touched. In TooManyNames 1000001 lines of two bytes are one name too
// many but only about 2 MB. EndlessInput reaches 64 MiB, over 33 million such lines, and is still
// refused for its size, so the size limit has to act during reading, or the run would never end.
INSTANTIATE_TEST_SUITE_P(Lists, FilesFromTest,
    testing::Values(
        ListedRun { "FindPrint0", "find . -name '*.jpg' -print0 | \"$0\" stamp -0 --files-from - --shift +1h",
            { "a b.jpg", "new\nline.jpg", "st*r.jpg", "bad\xff.jpg", "sub/x.jpg" }, 0, "" },
        ListedRun { "LinesFromAFile",
            "printf 'a b.jpg\\n./sub/x.jpg\\n' >../list && \"$0\" stamp --files-from ../list --shift +1h",
            { "a b.jpg", "sub/x.jpg" }, 0, "" },
        ListedRun { "LinesFromDir", "printf 'x.jpg\\n' | \"$0\" stamp --dir sub --files-from - --shift +1h",
            { "sub/x.jpg" }, 0, "" },
        ListedRun { "NameNeverAMask", "printf '*.jpg\\nst*r.jpg\\n' | \"$0\" stamp --files-from - --shift +1h",
            { "st*r.jpg" }, 1, "zarvo: Cannot stamp *.jpg: the file cannot be opened or its date cannot be set.\n" },
        ListedRun { "MissingName", "printf 'sub/nosuch.jpg\\0c.txt\\0' | \"$0\" stamp -0 --files-from - --shift +1h",
            { "c.txt" }, 1,
            "zarvo: ./sub: Cannot stamp nosuch.jpg: the file cannot be opened or its date cannot be set.\n" },
        ListedRun { "EmptyList", "\"$0\" stamp -0 --files-from - --shift +1h </dev/null", {}, 0, "" },
        ListedRun { "BesideAMask", "\"$0\" stamp --files-from - --shift +1h c.txt </dev/null", {}, 2,
            "zarvo stamp: give the files as MASKs or with --files-from, not both (try zarvo stamp --help)\n" },
        ListedRun { "CopyToARelativeDest", "printf 'c.txt\\n' | \"$0\" copy --files-from - out", {}, 2,
            "zarvo copy: with --files-from, DEST begins with / (a host path) or a drive (c:, c:\\temp) (try zarvo copy "
            "--help)\n" },
        ListedRun { "Unreadable", "\"$0\" stamp --files-from nosuch --shift +1h", {}, 1,
            "zarvo stamp: --files-from: cannot read 'nosuch': file not found\n" },
        ListedRun { "TooManyNames", "yes | head -n 1000001 | \"$0\" stamp --files-from - --shift +1h", {}, 1,
            "zarvo stamp: --files-from: standard input holds more than 1000000 names; nothing was done\n" },
        ListedRun { "EndlessInput", "yes | \"$0\" stamp --files-from - --shift +1h", {}, 1,
            "zarvo stamp: --files-from: standard input holds more than 64 MiB of names; nothing was done\n" }),
    [](const testing::TestParamInfo<ListedRun>& info) { return info.param.name; });

// The other commands take the list as stamp does.
TEST(FilesFromCommands, DeleteAttribAndCopyTakeTheList)
{
    TempDirectory dir;
    dir.MakeDirectory("sub");
    dir.MakeDirectory("out");
    for (const char* name : { "a b.jpg", "sub/x.jpg", "sub/y.jpg" })
        std::ofstream(dir.HostPath(name)) << "x";
    // The destination is a full host path, because copy refuses a relative one beside
    // --files-from.
    const std::string copy = "printf 'a b.jpg\\0sub/x.jpg\\0' | \"$0\" copy -0 --files-from - " + dir.HostPath("out");
    const std::string attrib = "printf 'sub/x.jpg\\n' | \"$0\" attrib +h --files-from -";
    const std::string remove = "printf 'sub/y.jpg\\n' | \"$0\" delete --files-from -";
    // The three run in turn on the same files. Copy and attrib both use sub/x.jpg, and delete
    // takes sub/y.jpg, which the other two do not name.
    for (const std::string& script : { copy, attrib, remove }) {
        ProgramRun run = RunProgram("/bin/sh", { "-c", script, ZARVO_BINARY }, dir.Path(), dir.HostPath(".."));
        EXPECT_EQ(run.status, 0) << script << run.err;
    }

    // The copies land directly in the destination: sub/x.jpg becomes out/x.jpg, without its
    // directory.
    EXPECT_TRUE(std::filesystem::exists(dir.HostPath("out/a b.jpg")));
    EXPECT_TRUE(std::filesystem::exists(dir.HostPath("out/x.jpg")));
    EXPECT_FALSE(std::filesystem::exists(dir.HostPath("sub/y.jpg")));
    // attrib +h has hidden x.jpg by now, so it is asked for with --all.
    ProgramRun listed
        = RunProgram(ZARVO_BINARY, { "attrib", "--all", "--dir", "sub", "*.*" }, dir.Path(), dir.HostPath(".."));
    EXPECT_NE(listed.out.find("x.jpg"), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find(" h"), std::string::npos) << listed.out;
}

}
}
