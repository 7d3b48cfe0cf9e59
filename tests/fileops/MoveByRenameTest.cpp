// A move within one file system renames each file: it stays the same file (its inode, its other
// links, its attributes and holes), and the user sees what a move across file systems shows.
#include "tests/support/CopyRig.h"
#include "platform/host/DosAttributes.h"
#include "tests/support/HostFault.h"
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zarvo::test {
namespace {

enum class Where { WithinOne, Across };

struct Seen {
    struct stat st {};
    bool ok { false };
};

Seen StatusOf(const std::string& path)
{
    Seen seen;
    seen.ok = lstat(path.c_str(), &seen.st) == 0;
    return seen;
}

std::string UserAttribute(const std::string& path, const char* name)
{
    char value[64] {};
    const ssize_t got = getxattr(path.c_str(), name, value, sizeof value);
    return got < 0 ? std::string("none") : std::string(value, static_cast<size_t>(got));
}

class MoveByRenameTest : public CopyRig, public testing::WithParamInterface<Where> {
protected:
    void SetUp() override
    {
        CopyRig::SetUp();
        if (GetParam() == Where::Across)
            MoveAcrossFileSystems();
    }
    bool Within() const { return GetParam() == Where::WithinOne; }
};

// The file keeps its inode and its other name; a hole and an extended attribute go with it.
// Across file systems the copy is a new file and the source's name is deleted.
TEST_P(MoveByRenameTest, KeepsTheFileItselfWithinOneFileSystem)
{
    Make("a.txt", 100, 'a');
    const std::string source = dir.HostPath("a.txt");
    const std::string comment = "kept with the file";
    if (setxattr(source.c_str(), "user.comment", comment.data(), comment.size(), 0) != 0)
        GTEST_SKIP() << "this file system refuses user.* attributes: " << std::strerror(errno);
    dir.MakeDirectory("keep");
    ASSERT_EQ(link(source.c_str(), dir.HostPath("keep/a.txt").c_str()), 0);
    // Data, then 16 MiB of hole, then data.
    const std::string sparse = dir.HostPath("sparse.bin");
    WriteFile(sparse, 4096, 's');
    ASSERT_EQ(truncate(sparse.c_str(), 16 << 20), 0);
    Make("sparse.bin", 16 << 20, 's');
    const Seen before = StatusOf(source);
    dir.MakeDirectory("out");
    Select({ "a.txt", "sparse.bin" });
    EXPECT_EQ(Run(ModeMove, { "out" }), FileOpOutcome::Completed);
    EXPECT_EQ(Shown(), std::vector<std::string> {});
    // The marks after each file; a copy's gauge also moves within the large file between them.
    std::vector<int> marks;
    std::copy_if(
        dialog.gauge.begin(), dialog.gauge.end(), std::back_inserter(marks), [](int value) { return value % 50 == 0; });
    EXPECT_EQ(marks, (std::vector<int> { 0, 50, 100 }));
    EXPECT_TRUE(std::is_sorted(dialog.gauge.begin(), dialog.gauge.end()));
    if (Within()) {
        EXPECT_EQ(dialog.gauge, marks);
    }
    EXPECT_FALSE(Exists(source));
    EXPECT_FALSE(Exists(sparse));
    const Seen moved = StatusOf(dir.HostPath("out/a.txt"));
    ASSERT_TRUE(moved.ok);
    EXPECT_EQ(moved.st.st_ino == before.st.st_ino, Within());
    EXPECT_EQ(moved.st.st_nlink, Within() ? 2u : 1u);
    EXPECT_EQ(StatusOf(dir.HostPath("keep/a.txt")).st.st_nlink, Within() ? 2u : 1u);
    EXPECT_EQ(UserAttribute(dir.HostPath("out/a.txt"), "user.comment"), comment);
    EXPECT_EQ(moved.st.st_mtim.tv_nsec, before.st.st_mtim.tv_nsec);
}

// What the user sees does not tell the two ways apart: the messages, the gauge, the states, and
// every moved file's date, attributes and their store.
TEST_P(MoveByRenameTest, ShowsWhatEveryMoveShows)
{
    struct Row {
        const char* name;
        uint8_t attributes; // given through the store
        uint8_t shown; // read back: a mode without write permission reads as read-only
        mode_t mode;
    };
    const Row rows[] = { { "plain.txt", 0, 0, 0644 }, { "archive.txt", AttrArchive, AttrArchive, 0644 },
        { "readonly.txt", AttrReadOnly, AttrReadOnly, 0444 },
        { "hidden.txt", AttrHidden | AttrSystem, AttrHidden | AttrSystem, 0644 },
        { "locked.txt", 0, AttrReadOnly, 0444 } };
    std::vector<std::string> names;
    for (const Row& row : rows) {
        Make(row.name, 100, row.name[1], row.attributes);
        ASSERT_EQ(chmod(dir.HostPath(row.name).c_str(), row.mode), 0);
        names.push_back(row.name);
    }
    if (setxattr(dir.HostPath("plain.txt").c_str(), "user.probe", "x", 1, 0) != 0)
        GTEST_SKIP() << "this file system refuses user.* attributes: " << std::strerror(errno);
    ASSERT_EQ(removexattr(dir.HostPath("plain.txt").c_str(), "user.probe"), 0);
    dir.MakeDirectory("out");
    Select(names);
    EXPECT_EQ(Run(ModeMove, { "out" }), FileOpOutcome::Completed);
    EXPECT_EQ(Shown(), std::vector<std::string> {});
    EXPECT_EQ(dialog.gauge, (std::vector<int> { 0, 20, 40, 60, 80, 100 }));
    EXPECT_EQ(std::count(dialog.states.begin(), dialog.states.end(), "Moving..."), std::ssize(rows));
    EXPECT_EQ(dialog.states.back(), "Moving...");
    const DosDateTime when = { PackDosTime(10, 20, 30), PackDosDate(1996, 7, 4) };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string dosName = std::string("out\\") + row.name;
        EXPECT_FALSE(Exists(dir.HostPath(row.name)));
        EXPECT_EQ(WordsOf(dosName).date, when.date);
        EXPECT_EQ(WordsOf(dosName).time, when.time);
        const uint8_t shown = row.shown;
        EXPECT_EQ(AttributesOf(dosName), shown);
        // As a copy stores them: what the entry showed, in the text form.
        char stored[8] = "none";
        if (shown != 0)
            std::snprintf(stored, sizeof stored, "0x%x", shown);
        EXPECT_EQ(UserAttribute(dir.HostPath("out/") + row.name, "user.DOSATTRIB"), stored);
    }
}

// A file in the way that is asked about: Yes gives the name to the moved file, No keeps both.
TEST_P(MoveByRenameTest, ReplacesOnlyWhatTheUserConfirmed)
{
    for (MessageAnswer answer : { MessageAnswer::Yes, MessageAnswer::No }) {
        SCOPED_TRACE(answer == MessageAnswer::Yes ? "Yes" : "No");
        Make("a.txt", 100, 'a');
        std::filesystem::create_directories(dir.HostPath("out"));
        Make("out/a.txt", 50, 'o', AttrReadOnly);
        const std::string old = Contents(dir.HostPath("out/a.txt"));
        const std::string moving = Contents(dir.HostPath("a.txt"));
        const Seen source = StatusOf(dir.HostPath("a.txt"));
        Select({ "a.txt" });
        boxes.shown.clear();
        boxes.answers = { answer };
        const bool yes = answer == MessageAnswer::Yes;
        EXPECT_EQ(Run(ModeMove, { "out" }), yes ? FileOpOutcome::Completed : FileOpOutcome::Partial);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text.substr(0, 26), "Replace:\td:\\work\\out\\a.txt");
        EXPECT_EQ(Contents(dir.HostPath("out/a.txt")), yes ? moving : old);
        EXPECT_EQ(AttributesOf("out\\a.txt"), yes ? 0 : AttrReadOnly);
        EXPECT_EQ(StatusOf(dir.HostPath("out/a.txt")).st.st_ino == source.st.st_ino, yes && Within());
        EXPECT_EQ(Exists(dir.HostPath("a.txt")), !yes);
        EXPECT_TRUE(Temporaries(dir.HostPath("out")).empty());
        std::filesystem::remove_all(dir.HostPath("out"));
        std::filesystem::remove(dir.HostPath("a.txt"));
    }
}

INSTANTIATE_TEST_SUITE_P(FileSystems, MoveByRenameTest, testing::Values(Where::WithinOne, Where::Across),
    [](const auto& info) { return std::string(info.param == Where::WithinOne ? "WithinOne" : "Across"); });

}
}
