// list --format tsv|json: one record a file, every host name given back exactly.
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zarvo::test {
namespace {

// 2024-03-15 10:15:00 UTC and some nanoseconds.
constexpr timespec Moment { 1710497700, 123456789 };

class ListFormatTest : public testing::Test {
protected:
    TempDirectory dir;

    void SetUp() override
    {
        dir.MakeDirectory("sub");
        for (const char* name : { "t\tab.txt", "q\"uote.txt", "bad\xff.txt", "sub/back\\slash.txt" }) {
            std::ofstream(dir.HostPath(name)) << "12345";
            const timespec times[2] = { Moment, Moment };
            ASSERT_EQ(utimensat(AT_FDCWD, dir.HostPath(name).c_str(), times, 0), 0) << name;
        }
    }

    ProgramRun Shell(const std::string& script) const
    {
        return RunProgram("/bin/sh", { "-c", script, ZARVO_BINARY }, dir.Path(), dir.HostPath(".."));
    }
};

// The fields of a line, split at its tabs.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back().push_back(c);
    }
    return fields;
}

TEST_F(ListFormatTest, TsvEscapesWhatWouldSplitAField)
{
    ProgramRun run = Shell("\"$0\" list --format tsv --recursive");

    ASSERT_EQ(run.status, 0) << run.err;
    // No totals, no free space, no headings: one line a file, in list order.
    const std::vector<std::string> lines = SplitLines(run.out);
    const std::vector<std::vector<std::string>> expected {
        { ".", "bad\xff.txt", "b6aay6~l.txt", "5" },
        { ".", "q\"uote.txt", "q2jyei~p.txt", "5" },
        { ".", "t\\tab.txt", "t1s3z4~p.txt", "5" },
        { "./sub", "back\\\\slash.txt", "baytam~f.txt", "5" },
    };
    ASSERT_EQ(lines.size(), expected.size()) << run.out;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> fields = Fields(lines[i]);
        ASSERT_EQ(fields.size(), 6u) << lines[i];
        EXPECT_EQ(fields[5], "----");
        // The local time to the nanosecond, then the zone's offset.
        EXPECT_EQ(fields[4].substr(19, 10), ".123456789") << fields[4];
        EXPECT_EQ(fields[4].size(), 35u) << fields[4];
        fields.resize(4);
        EXPECT_EQ(fields, expected[i]);
    }
}

// Python reads the JSON back: each host name exactly (surrogateescape gives back the bytes),
// the time as the moment set, whatever the zone's offset.
TEST_F(ListFormatTest, JsonReadsBackExactly)
{
    std::ofstream(dir.HostPath("../check.py")) << R"(import datetime, json, os, sys
for r in json.load(sys.stdin):
    m = r["modified"]
    moment = datetime.datetime.fromisoformat(m[:19] + m[29:]).timestamp()
    print(r["directory"], os.fsencode(r["host_name"]), r["size"], int(moment), m[20:29], r["attributes"])
)";
    ProgramRun run = Shell("\"$0\" list --format json --recursive | python3 ../check.py");

    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
        ". b'bad\\xff.txt' 5 1710497700 123456789 ----\n"
        ". b'q\"uote.txt' 5 1710497700 123456789 ----\n"
        ". b't\\tab.txt' 5 1710497700 123456789 ----\n"
        "./sub b'back\\\\slash.txt' 5 1710497700 123456789 ----\n");
}

TEST_F(ListFormatTest, UnknownFormatRefused)
{
    ProgramRun run = Shell("\"$0\" list --format xml");

    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "zarvo list: --format takes tsv or json, not 'xml' (try zarvo list --help)\n");
    EXPECT_EQ(run.out, "");
}

}
}
