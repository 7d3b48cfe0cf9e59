/*
 * Runs whole copy and move operations on real files in a temporary directory that the program sees
 * as d:\work, and checks what the user was told and what is left on disk. A test makes its files,
 * selects entries, queues the texts typed and the buttons pressed, and may make chosen host calls
 * fail; Run then carries the operation through to an outcome. Since the run is over when Run
 * returns, answers, faults and hooks have to be set before it. The checks afterwards read the
 * recorders for message boxes, input dialogs, progress and refreshes, then the files themselves.
 */
#include "tests/support/CopyRig.h"
#include "platform/host/DosAttributes.h"
#include "platform/host/HostFaults.h"
#include "tests/support/HostFault.h"
#include <cerrno>
#include <fcntl.h>
#include <tuple>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zarvo::test {
namespace {

using Answers = std::deque<MessageAnswer>;

// The calls that move a file's bytes: by range where the kernel copies so, else read and write.
// A range copy that fails for want of a read is tried again by reading, so a read fault fails two.
constexpr HostCallSet Transfers = CallBit(HostCall::CopyFileRange) | CallBit(HostCall::Read) | CallBit(HostCall::Write);

constexpr size_t MiB = size_t(1) << 20;

// --- the gauge ------------------------------------------------------------------------------

struct GaugeCase {
    const char* name;
    int entries;
    std::vector<int> values; // after the starting 0
};

class GaugeTest : public CopyRig, public testing::WithParamInterface<GaugeCase> {};

// The expected value after entry i of n is i * 100 / n, rounded down: for seven entries the second
// gives 200 / 7 = 28 and the sixth 600 / 7 = 85. The whole record is compared, so an additional or
// repeated value fails as much as a wrong one.
TEST_P(GaugeTest, MovesByWholePercentsToAHundred)
{
    std::vector<std::string> names;
    for (int i = 0; i < GetParam().entries; ++i) {
        names.push_back("f" + std::to_string(i) + ".txt");
        Make(names.back(), 10);
    }
    dir.MakeDirectory("out");
    Select(names);
    EXPECT_EQ(Run(ModeCopy, { "out" }), FileOpOutcome::Completed);
    std::vector<int> expected { 0 };
    expected.insert(expected.end(), GetParam().values.begin(), GetParam().values.end());
    EXPECT_EQ(dialog.gauge, expected);
    for (const auto& name : names)
        EXPECT_EQ(Contents(dir.HostPath("out/" + name)), Contents(dir.HostPath(name))) << name;
    // One refresh is asked for the run as a whole, however many entries it copied.
    EXPECT_EQ(refresh.requests, 1);
}

INSTANTIATE_TEST_SUITE_P(Entries, GaugeTest,
    testing::Values(
        GaugeCase { "Three", 3, { 33, 66, 100 } }, GaugeCase { "Seven", 7, { 14, 28, 42, 57, 71, 85, 100 } }),
    [](const auto& info) { return std::string(info.param.name); });

// --- destinations ---------------------------------------------------------------------------

class CopyRunTest : public CopyRig {};

// With two sources the destination has to be an existing directory, so a missing one is refused
// with a message rather than taken as a new file name. Retry leads back to the input dialog and
// Cancel ends the run.
TEST_F(CopyRunTest, SeveralEntriesToAMissingDirectoryAskWithTheResolvedText)
{
    Make("a.txt", 5);
    Make("b.txt", 5);
    Select({ "a.txt", "b.txt" });
    boxes.answers = { MessageAnswer::Retry, MessageAnswer::Cancel };
    EXPECT_EQ(Run(ModeCopy, { "backup", "backup" }), FileOpOutcome::DestinationRefused);
    EXPECT_EQ(Shown(), (std::vector<std::string> { "66:d:\\work\\backup:74:%s", "66:d:\\work\\backup:74:%s" }));
    ASSERT_EQ(input.asked.size(), 2u);
    // The dialog that opens after Retry offers the full path the name was resolved to, not the
    // bare text typed before.
    EXPECT_EQ(input.asked[1].newText, "d:\\work\\backup");
    EXPECT_FALSE(Exists(dir.HostPath("backup")));
    // Cancel at the message still asks for a refresh, although nothing was copied. Leaving through
    // the input dialog, as in the next two tests, does not.
    EXPECT_EQ(refresh.requests, 1);
}

TEST_F(CopyRunTest, RetryAtTheDestinationMessageThenCancelInTheDialogDoesNotRefresh)
{
    Make("a.txt", 5);
    Make("b.txt", 5);
    Select({ "a.txt", "b.txt" });
    boxes.answers = { MessageAnswer::Retry };
    // Only one text is queued, so the input dialog that Retry opens finds none left, which counts
    // as Cancel there. The outcome is therefore NotConfirmed and not DestinationRefused.
    EXPECT_EQ(Run(ModeCopy, { "backup" }), FileOpOutcome::NotConfirmed);
    EXPECT_EQ(input.asked.size(), 2u);
    EXPECT_EQ(refresh.requests, 0);
}

TEST_F(CopyRunTest, CancelInTheInputDialogChangesNothingAndDoesNotRefresh)
{
    Make("a.txt", 5);
    Select({ "a.txt" });
    EXPECT_EQ(Run(ModeCopy, {}), FileOpOutcome::NotConfirmed);
    EXPECT_EQ(refresh.requests, 0);
    EXPECT_EQ(input.asked.at(0).oldText, "a.txt");
}

// A name that matches no directory becomes the new file's name when a single entry is copied.
// Typed in capitals, it is lowered both in the dialog's path and on the host.
TEST_F(CopyRunTest, OneEntryToANewNameInTheCurrentDirectory)
{
    Make("report.txt", 1000, 'r');
    Select({ "report.txt" });
    EXPECT_EQ(Run(ModeCopy, { "COPY.TXT" }), FileOpOutcome::Completed);
    EXPECT_EQ(Contents(dir.HostPath("copy.txt")), Contents(dir.HostPath("report.txt")));
    EXPECT_EQ(dialog.source, "d:\\work\\report.txt");
    EXPECT_EQ(dialog.destination, "d:\\work\\copy.txt");
}

TEST_F(CopyRunTest, OneEntryToANewFileInAnotherDirectoryOfTheDrive)
{
    Make("report.txt", 1000, 'r');
    // The rig's root is the host directory behind d:\, so this makes d:\temp, a sibling of the
    // working directory.
    std::filesystem::create_directories(root + "/temp");
    Select({ "report.txt" });
    EXPECT_EQ(Run(ModeCopy, { "d:\\temp\\new.txt" }), FileOpOutcome::Completed);
    EXPECT_EQ(Contents(root + "/temp/new.txt"), Contents(dir.HostPath("report.txt")));
    EXPECT_EQ(dialog.destination, "d:\\temp\\new.txt");
}

// Here d:\temp is not created. The copy does not make missing directories, and the message gives
// the whole path typed, file name included.
TEST_F(CopyRunTest, OneEntryToAFileInAMissingDirectoryIsRefused)
{
    Make("report.txt", 10);
    Select({ "report.txt" });
    boxes.answers = { MessageAnswer::Cancel };
    EXPECT_EQ(Run(ModeCopy, { "d:\\temp\\new.txt" }), FileOpOutcome::DestinationRefused);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], "66:d:\\temp\\new.txt:74:%s");
}

// Typed as a host path, as on the command line: a directory, or one file's new name in one.
TEST_F(CopyRunTest, AHostPathIsTakenAsItsDrivesPath)
{
    Make("report.txt", 1000, 'r');
    std::filesystem::create_directories(root + "/temp");
    Select({ "report.txt" });
    boxes.answers = { MessageAnswer::Cancel, MessageAnswer::Cancel }; // should it be refused
    EXPECT_EQ(Run(ModeCopy, { root + "/temp" }), FileOpOutcome::Completed);
    EXPECT_EQ(Contents(root + "/temp/report.txt"), Contents(dir.HostPath("report.txt")));
    // The selection still holds from the first run, so the same source is copied again, this time
    // under a new name. The host path's capital N is lowered once it has become a path on the
    // drive.
    EXPECT_EQ(Run(ModeCopy, { root + "/temp/New.txt" }), FileOpOutcome::Completed);
    EXPECT_EQ(dialog.destination, "d:\\temp\\new.txt");
    EXPECT_TRUE(Shown().empty());
}

// One on no drive is asked about as it was typed, and offered again so.
TEST_F(CopyRunTest, AHostPathOnNoDriveIsAskedAboutAsTyped)
{
    Make("report.txt", 10);
    Select({ "report.txt" });
    boxes.answers = { MessageAnswer::Retry, MessageAnswer::Cancel };
    EXPECT_EQ(Run(ModeCopy, { "/Nowhere/At/All", "/Nowhere/At/All" }), FileOpOutcome::DestinationRefused);
    // The text keeps its capitals in both messages and in the second dialog, unlike a path that
    // was resolved to a drive.
    EXPECT_EQ(Shown(), (std::vector<std::string> { "66:/Nowhere/At/All:74:%s", "66:/Nowhere/At/All:74:%s" }));
    ASSERT_EQ(input.asked.size(), 2u);
    EXPECT_EQ(input.asked[1].newText, "/Nowhere/At/All");
}

TEST_F(CopyRunTest, CopyingIntoADirectoryKeepsTheHostName)
{
    Make("Holiday Photo 2024.jpg", 300, 'h');
    dir.MakeDirectory("out");
    // The entry is selected by its short 8.3 name, and the dialog shows that name on the
    // destination too. Only the file made on the host carries the long name with its spaces and
    // capitals.
    Select({ "hcrv1i~l.jpg" });
    EXPECT_EQ(Run(ModeCopy, { "out" }), FileOpOutcome::Completed);
    EXPECT_EQ(Contents(dir.HostPath("out/Holiday Photo 2024.jpg")), Contents(dir.HostPath("Holiday Photo 2024.jpg")));
    EXPECT_EQ(dialog.destination, "d:\\work\\out\\hcrv1i~l.jpg");
}

// --- the same file --------------------------------------------------------------------------

struct SameFileCase {
    const char* name;
    const char* typed;
    FileOpMode mode;
    // Runs after data.txt is made, so that a link can point to it; null where the case needs no
    // preparation. Being a plain function pointer, it takes only lambdas that capture nothing.
    void (*prepare)(const TempDirectory& dir);
};

class SameFileTest : public CopyRig, public testing::WithParamInterface<SameFileCase> {};

// A destination that turns out to be the source itself must be caught before anything is opened
// for writing or replaced, whichever way the two names come to meet. No answer is queued for the
// message, and the run is expected to end as Cancelled.
TEST_P(SameFileTest, IsRefusedWithNothingCopiedAndTheSourceIntact)
{
    Make("data.txt", 70000, 'd');
    const std::string before = Contents(dir.HostPath("data.txt"));
    if (GetParam().prepare)
        GetParam().prepare(dir);
    Select({ "data.txt" });
    EXPECT_EQ(Run(GetParam().mode, { GetParam().typed }), FileOpOutcome::Cancelled);
    ASSERT_FALSE(Shown().empty());
    // Only the message's number is compared, because the rest depends on the destination typed in
    // the case.
    EXPECT_EQ(Shown()[0].substr(0, 3), "87:");
    EXPECT_EQ(Contents(dir.HostPath("data.txt")), before);
    EXPECT_TRUE(Temporaries(dir.Path()).empty());
    EXPECT_TRUE(Exists(dir.HostPath("data.txt"))); // a Move deletes nothing
}

// The first four cases reach the source by its own path, written differently. The two links have
// names of their own, so comparing resolved names is not enough for them: a hard link is known
// only by sharing the source's device and inode.
INSTANTIATE_TEST_SUITE_P(Destinations, SameFileTest,
    testing::Values(SameFileCase { "CurrentDirectoryByPath", "d:\\work", ModeCopy, nullptr },
        SameFileCase { "CurrentDirectoryAsDot", ".", ModeMove, nullptr },
        SameFileCase { "ThroughTheParent", "..\\work", ModeCopy, nullptr },
        SameFileCase { "CaseVariantName", "DATA.TXT", ModeCopy, nullptr },
        SameFileCase { "HardLink", "hard.txt", ModeMove,
            [](const TempDirectory& dir) {
                std::filesystem::create_hard_link(dir.HostPath("data.txt"), dir.HostPath("hard.txt"));
            } },
        SameFileCase { "SymbolicLink", "soft.txt", ModeCopy,
            [](const TempDirectory& dir) { std::filesystem::create_symlink("data.txt", dir.HostPath("soft.txt")); } }),
    [](const auto& info) { return std::string(info.param.name); });

// --- replacing ------------------------------------------------------------------------------

struct ReplaceCase {
    const char* name;
    MessageAnswer answer;
    FileOpOutcome outcome;
    bool replaced;
    // Whether b.txt, which comes after the entry asked about, is still copied: No skips one entry,
    // while Cancel ends the run.
    bool nextCopied;
};

class ReadOnlyDestinationTest : public CopyRig, public testing::WithParamInterface<ReplaceCase> {};

// The source has the archive attribute and the old destination the read-only one, so the
// attributes found afterwards tell which of the two files is under the name, apart from the
// contents.
TEST_P(ReadOnlyDestinationTest, AsksAndDoesWhatTheAnswerSays)
{
    Make("a.txt", 100, 'a', AttrArchive);
    Make("b.txt", 100, 'b');
    dir.MakeDirectory("out");
    Make("out/a.txt", 50, 'o', AttrReadOnly);
    const std::string old = Contents(dir.HostPath("out/a.txt"));
    Select({ "a.txt", "b.txt" });
    boxes.answers = { GetParam().answer };
    EXPECT_EQ(Run(ModeCopy, { "out" }), GetParam().outcome);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The first 26 characters are the 9 of the label with its tab and the 17 of the path. What
    // follows them in the text is left open.
    EXPECT_EQ(boxes.shown[0].text.substr(0, 26), "Replace:\td:\\work\\out\\a.txt");
    EXPECT_EQ(boxes.shown[0].style.defaultButton, DefaultButton::Second);
    if (GetParam().replaced) {
        EXPECT_EQ(Contents(dir.HostPath("out/a.txt")), Contents(dir.HostPath("a.txt")));
        EXPECT_EQ(AttributesOf("out\\a.txt"), AttrArchive);
    } else {
        EXPECT_EQ(Contents(dir.HostPath("out/a.txt")), old);
        EXPECT_EQ(AttributesOf("out\\a.txt"), AttrReadOnly);
    }
    EXPECT_EQ(Exists(dir.HostPath("out/b.txt")), GetParam().nextCopied);
    EXPECT_TRUE(Temporaries(dir.HostPath("out")).empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, ReadOnlyDestinationTest,
    testing::Values(ReplaceCase { "Yes", MessageAnswer::Yes, FileOpOutcome::Completed, true, true },
        ReplaceCase { "No", MessageAnswer::No, FileOpOutcome::Partial, false, true },
        ReplaceCase { "Cancel", MessageAnswer::Cancel, FileOpOutcome::Cancelled, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

// The archive attribute does not protect a file, so it is replaced without asking. The old file is
// longer, 500 bytes against 100, so the comparison would also show a tail of old bytes left
// behind.
TEST_F(CopyRunTest, ArchiveOnlyDestinationIsReplacedWithoutAQuestion)
{
    Make("a.txt", 100, 'a');
    dir.MakeDirectory("out");
    Make("out/a.txt", 500, 'o', AttrArchive);
    Select({ "a.txt" });
    EXPECT_EQ(Run(ModeCopy, { "out" }), FileOpOutcome::Completed);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Contents(dir.HostPath("out/a.txt")), Contents(dir.HostPath("a.txt")));
}

TEST_F(CopyRunTest, CopiesKeepDateTimeAndAttributes)
{
    // DOS times count in steps of two seconds, so the even 58 comes back exactly; an odd second
    // could not.
    const DosDateTime when { PackDosTime(23, 59, 58), PackDosDate(2001, 12, 31) };
    Make("kept.txt", 10, 'k', AttrReadOnly | AttrHidden | AttrSystem | AttrArchive, when);
    Make("plain.txt", 10, 'p', 0, when);
    dir.MakeDirectory("out");
    Select({ "kept.txt", "plain.txt" });
    EXPECT_EQ(Run(ModeCopy, { "out" }), FileOpOutcome::Completed);
    EXPECT_EQ(WordsOf("out\\kept.txt"), when);
    // 0x27 is read-only 0x01, hidden 0x02, system 0x04 and archive 0x20 together. The second file
    // shows the other end: a source without attributes gives a copy without them, with no archive
    // bit added.
    EXPECT_EQ(AttributesOf("out\\kept.txt"), 0x27);
    EXPECT_EQ(WordsOf("out\\plain.txt"), when);
    EXPECT_EQ(AttributesOf("out\\plain.txt"), 0);
    EXPECT_TRUE(boxes.shown.empty());
}

// --- sizes and steps ------------------------------------------------------------------------

struct SizeCase {
    const char* name;
    size_t size;
    // The engine's steps: checking and opening, then the first of 1 MiB, which finds the end of a
    // file it does not fill.
    int steps;
};

class SizeTest : public CopyRig, public testing::WithParamInterface<SizeCase> {};

TEST_P(SizeTest, CopiesAMebibyteInTheFirstStep)
{
    Make("f.bin", GetParam().size, 'f');
    dir.MakeDirectory("out");
    Select({ "f.bin" });
    EXPECT_EQ(Run(ModeCopy, { "out" }), FileOpOutcome::Completed);
    const std::string copy = Contents(dir.HostPath("out/f.bin"));
    EXPECT_EQ(copy.size(), GetParam().size);
    // Compared inside EXPECT_TRUE, so that a failure does not print up to a mebibyte of bytes
    // twice.
    EXPECT_TRUE(copy == Contents(dir.HostPath("f.bin")));
    EXPECT_EQ(dialog.steps, GetParam().steps);
    EXPECT_EQ(dialog.states, (std::vector<std::string> { "Opening...", "Opening...", "Copying..." }));
}

// The edge lies at exactly 1 MiB. With 1048575 bytes the first copying step comes up short and so
// finds the end, two steps in all; with 1048576 it is filled, and a third step is needed to learn
// that nothing follows.
INSTANTIATE_TEST_SUITE_P(Sizes, SizeTest,
    testing::Values(SizeCase { "Empty", 0, 2 }, SizeCase { "TheOldBuffer", 65534, 2 },
        SizeCase { "AMebibyteLessAByte", MiB - 1, 2 }, SizeCase { "AMebibyte", MiB, 3 }),
    [](const auto& info) { return std::string(info.param.name); });

// --- holes ---------------------------------------------------------------------------------

struct Extent {
    off_t at;
    size_t size;
};

struct SparseLayout {
    const char* name;
    off_t size;
    std::vector<Extent> data; // the rest is hole
};

// How the bytes move: by range, or by reads and writes where the file systems refuse that.
enum class Transfer { ByRange, ByReadAndWrite };

class SparseCopyTest : public CopyRig, public testing::WithParamInterface<std::tuple<SparseLayout, Transfer>> {
protected:
    // Writes only the data extents and leaves the gaps unwritten, which makes them holes where the
    // file system supports that. It returns void because the ASSERT macros leave the function with
    // a plain return.
    void MakeSparse(const std::string& path) const
    {
        const SparseLayout& layout = std::get<0>(GetParam());
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        for (const Extent& extent : layout.data) {
            std::string bytes(extent.size, '\0');
            // The letters depend on the position in the file, not in the extent, so data copied to
            // a wrong offset shows. The extent at 2621440 starts with 'p', as 2621440 % 23 is 15,
            // while the file's first byte is 'a'. Since 23 shares no factor with a power of two, a
            // shift by one disk block changes the letters too.
            for (size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = static_cast<char>('a' + (static_cast<size_t>(extent.at) + i) % 23);
            ASSERT_EQ(pwrite(fd, bytes.data(), bytes.size(), extent.at), static_cast<ssize_t>(bytes.size()));
        }
        // Sets the length when the last extent stops short of it, or when there is no extent at
        // all; otherwise the hole at the end would be missing.
        ASSERT_EQ(ftruncate(fd, layout.size), 0);
        ASSERT_EQ(close(fd), 0);
    }
};

TEST_P(SparseCopyTest, KeepsTheHolesTheSizeAndTheBytes)
{
    const std::string source = dir.HostPath("sparse.bin");
    MakeSparse(source);
    dir.MakeDirectory("out");
    Select({ "sparse.bin" });
    // EXDEV is how the kernel refuses a range copy between file systems that cannot do it, so this
    // failure sends the engine to plain reads and writes.
    const bool byRange = std::get<1>(GetParam()) == Transfer::ByRange;
    if (!byRange)
        FailHostCalls({ CallBit(HostCall::CopyFileRange), EXDEV, 0 });
    EXPECT_EQ(Run(ModeCopy, { "out" }), FileOpOutcome::Completed);
    // A file that is all hole has no bytes to move, so the range copy may not be tried at all and
    // a refusal cannot be demanded there.
    if (!byRange && !std::get<0>(GetParam()).data.empty()) {
        EXPECT_GT(EndHostFault(), 0u); // the copy by range was refused
    }
    struct stat from {
    }, to {};
    ASSERT_EQ(stat(source.c_str(), &from), 0);
    ASSERT_EQ(stat(dir.HostPath("out/sparse.bin").c_str(), &to), 0);
    // Equal sizes alone would also hold for a copy with its holes filled by zeros, so the
    // allocation is checked next. st_blocks counts 512-byte units, which makes the allowance of 64
    // equal to 32 KiB; the smallest hole in the layouts, 1.5 MiB or 3072 units, would go far past
    // it if written out.
    EXPECT_EQ(to.st_size, from.st_size);
    // Within a few blocks of the source's, however the file system places them.
    EXPECT_LE(to.st_blocks, from.st_blocks + 64);
    EXPECT_TRUE(Contents(dir.HostPath("out/sparse.bin")) == Contents(source));
}

// The holes sit where a copy can go wrong. One at the end, or a file of nothing else, gets its
// size only if the length is set apart from the writes; one at the start needs the first write to
// land at its offset rather than at 0.
const SparseLayout SparseLayouts[] = {
    { "HoleInTheMiddle", off_t(5 * MiB / 2 + 300000), { { 0, MiB }, { off_t(5 * MiB / 2), 300000 } } },
    { "AllHole", off_t(5 * MiB), {} },
    { "EndsInAHole", off_t(8 * MiB), { { 0, 100000 } } },
    { "StartsWithAHole", off_t(6 * MiB + 5000), { { off_t(6 * MiB), 5000 } } },
};

// Four layouts by two ways of moving give eight tests, named like AllHoleByRange.
INSTANTIATE_TEST_SUITE_P(Layouts, SparseCopyTest,
    testing::Combine(testing::ValuesIn(SparseLayouts), testing::Values(Transfer::ByRange, Transfer::ByReadAndWrite)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param) == Transfer::ByRange ? "ByRange" : "ByReadAndWrite");
    });

// --- the gauge within a file --------------------------------------------------------------------

TEST_F(CopyRunTest, TheGaugeMovesWithinALargeFileBetweenTheMarksAfterEach)
{
    // One byte over 5 MiB takes several steps, so the gauge has something to show before the file
    // is done.
    Make("a.bin", 5 * MiB + 1, 'b');
    Make("b.txt", 10);
    Make("c.txt", 10);
    dir.MakeDirectory("out");
    Select({ "a.bin", "b.txt", "c.txt" });
    EXPECT_EQ(Run(ModeCopy, { "out" }), FileOpOutcome::Completed);
    const std::vector<int>& gauge = dialog.gauge;
    // The starting 0, at least one value within the large file, then the marks 33, 66 and 100
    // after the three entries.
    ASSERT_GE(gauge.size(), 5u);
    EXPECT_EQ(gauge.front(), 0);
    EXPECT_EQ(std::vector<int>(gauge.end() - 3, gauge.end()), (std::vector<int> { 33, 66, 100 }));
    // Visits the values between the starting 0 and the last three; with five recorded, only index
    // 1. They must rise strictly and stay under 33, which is reached only when the first of the
    // three files is finished.
    for (size_t i = 1; i + 3 < gauge.size(); ++i) {
        EXPECT_GT(gauge[i], gauge[i - 1]) << i;
        EXPECT_LT(gauge[i], 33) << i;
    }
    EXPECT_TRUE(Contents(dir.HostPath("out/a.bin")) == Contents(dir.HostPath("a.bin")));
}

// --- failures in the middle of a replacement ------------------------------------------------

class ReplacementFailureTest : public CopyRig {
protected:
    // Puts a small old file under the name the large one is copied to, and saves its bytes for
    // ExpectOldKept. It has to be called before Run, or there would be nothing to replace.
    void Prepare()
    {
        Make("big.bin", SeveralStepsBytes, 'b');
        dir.MakeDirectory("out");
        Make("out/big.bin", 1000, 'o');
        old = Contents(dir.HostPath("out/big.bin"));
        Select({ "big.bin" });
    }
    // Holds because the new bytes go to a temporary beside the destination, which takes the name
    // only by a final rename. A run that stops earlier must also remove that temporary.
    void ExpectOldKept()
    {
        EXPECT_TRUE(Contents(dir.HostPath("out/big.bin")) == old);
        EXPECT_TRUE(Temporaries(dir.HostPath("out")).empty());
    }
    std::string old;
};

TEST_F(ReplacementFailureTest, AWriteFailureKeepsTheOldDestination)
{
    Prepare();
    // The first transfer succeeds and the second finds the disk full, so the failure comes when
    // part of the file is already written.
    FailHostCalls({ Transfers, ENOSPC, 1, 1 });
    boxes.answers = { MessageAnswer::Ok };
    EXPECT_EQ(Run(ModeCopy, { "out" }), FileOpOutcome::Partial);
    ASSERT_EQ(Shown().size(), 1u);
    // A failed write names the destination; the failed read in the next test names the source.
    EXPECT_EQ(Shown()[0], "83:d:\\work\\out\\big.bin:84:%s");
    ExpectOldKept();
}

TEST_F(ReplacementFailureTest, AReadFailureWithCancelEndsTheRunAndKeepsTheOldDestination)
{
    Prepare();
    // Two failures are needed: the first stops the range copy, and the second stops the read that
    // is tried in its place. With one, that read would succeed and no message would come.
    FailHostCalls({ Transfers, EIO, 2, 2 });
    boxes.answers = { MessageAnswer::Cancel };
    EXPECT_EQ(Run(ModeCopy, { "out" }), FileOpOutcome::Cancelled);
    EXPECT_EQ(Shown().at(0), "82:d:\\work\\big.bin:84:%s");
    ExpectOldKept();
}

TEST_F(ReplacementFailureTest, TheCancelButtonWithinTheFileKeepsTheOldDestination)
{
    Prepare();
    // The file takes five steps, so the third falls within it, after copying has begun and before
    // the rename.
    dialog.cancelAfterSteps = 3;
    EXPECT_EQ(Run(ModeCopy, { "out" }), FileOpOutcome::Cancelled);
    ExpectOldKept();
}

// By the time of the rename the new file is completely written, so this is the last moment at
// which the old one could be lost. It survives only if it is not removed beforehand to make room
// for the name.
TEST_F(ReplacementFailureTest, AFailedRenameKeepsTheOldDestination)
{
    Prepare();
    FailHostCalls({ CallBit(HostCall::RenameAt), EACCES });
    boxes.answers = { MessageAnswer::Ok };
    EXPECT_EQ(Run(ModeCopy, { "out" }), FileOpOutcome::Partial);
    ExpectOldKept();
}

struct NewDestinationCase {
    const char* name;
    std::optional<HostFault> fault; // none: the Cancel button instead
    MessageAnswer answer;
    FileOpOutcome outcome;
};

class NewDestinationFailureTest : public CopyRig, public testing::WithParamInterface<NewDestinationCase> {};

// There is no old file here, so the directory must end up empty: neither a partial copy under the
// final name nor a temporary may remain.
TEST_P(NewDestinationFailureTest, LeavesNoFileBehind)
{
    Make("big.bin", SeveralStepsBytes, 'b');
    dir.MakeDirectory("out");
    Select({ "big.bin" });
    if (GetParam().fault)
        FailHostCalls(*GetParam().fault);
    else
        dialog.cancelAfterSteps = 3;
    boxes.answers = { GetParam().answer };
    EXPECT_EQ(Run(ModeCopy, { "out" }), GetParam().outcome);
    EXPECT_TRUE(std::filesystem::is_empty(dir.HostPath("out")));
}

// The faults let two transfers pass first, so the failure meets a temporary that already holds
// data. In the last case the button ends the run, and its queued answer has no part in the
// outcome.
INSTANTIATE_TEST_SUITE_P(Failures, NewDestinationFailureTest,
    testing::Values(NewDestinationCase { "WriteThenOk", HostFault { Transfers, ENOSPC, 1, 2 }, MessageAnswer::Ok,
                        FileOpOutcome::Partial },
        NewDestinationCase {
            "ReadThenCancel", HostFault { Transfers, EIO, 2, 2 }, MessageAnswer::Cancel, FileOpOutcome::Cancelled },
        NewDestinationCase { "CancelButton", std::nullopt, MessageAnswer::Ok, FileOpOutcome::Cancelled }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CopyRunTest, ACreateFailureAsksRetryAndARetryCopies)
{
    Make("a.txt", 10);
    dir.MakeDirectory("out");
    Select({ "a.txt" });
    FailHostCalls({ CallBit(HostCall::OpenAt), EACCES, 1, 2 }); // after the source's two
    boxes.answers = { MessageAnswer::Retry };
    // Only one open fails, so the attempt made after Retry succeeds, and the run counts as
    // Completed despite the message it showed.
    EXPECT_EQ(Run(ModeCopy, { "out" }), FileOpOutcome::Completed);
    EXPECT_EQ(Shown(), (std::vector<std::string> { "81:d:\\work\\out\\a.txt:84:%s" }));
    EXPECT_EQ(Contents(dir.HostPath("out/a.txt")), Contents(dir.HostPath("a.txt")));
}

TEST_F(CopyRunTest, AnOpenFailureWithCancelEndsTheRun)
{
    Make("a.txt", 10);
    Make("b.txt", 10);
    dir.MakeDirectory("out");
    Select({ "a.txt", "b.txt" });
    MoveAcrossFileSystems(); // within one, the move renames and opens nothing
    // The first open of the run is that of a.txt as a source, which is why the message names the
    // source and not a path in out.
    FailHostCalls({ CallBit(HostCall::OpenAt), EACCES });
    boxes.answers = { MessageAnswer::Cancel };
    EXPECT_EQ(Run(ModeMove, { "out" }), FileOpOutcome::Cancelled);
    EXPECT_EQ(Shown(), (std::vector<std::string> { "80:d:\\work\\a.txt:84:%s" }));
    // b.txt was never begun: Cancel at the first entry ends the run for the entries after it, and
    // the move leaves both sources in place.
    EXPECT_FALSE(Exists(dir.HostPath("out/b.txt")));
    EXPECT_TRUE(Exists(dir.HostPath("a.txt")));
    EXPECT_TRUE(Exists(dir.HostPath("b.txt")));
}

// --- what is copied but not wholly as asked is said --------------------------------------

TEST_F(CopyRunTest, ADateThatCannotBeSetIsReported)
{
    Make("a.txt", 10);
    dir.MakeDirectory("out");
    Select({ "a.txt" });
    // Only setting the times is refused; the bytes are copied and the file gets its name as usual.
    FailHostCalls({ CallBit(HostCall::Futimens), EPERM });
    // Done only in part: the copy is kept, with the wrong date, and said.
    EXPECT_EQ(Run(ModeCopy, { "out" }), FileOpOutcome::Partial);
    EXPECT_EQ(Shown(), (std::vector<std::string> { "89:d:\\work\\out\\a.txt" }));
    EXPECT_TRUE(Exists(dir.HostPath("out/a.txt")));
}

struct UnstoredCase {
    const char* name;
    uint8_t attributes;
    std::vector<std::string> shown;
    // The attributes found on the copy. Read-only outlives the refusal of the attribute store, so
    // it is not held there alone, while hidden, system and archive are lost with the store.
    uint8_t kept;
};

class UnstoredAttributesTest : public CopyRig, public testing::WithParamInterface<UnstoredCase> {};

TEST_P(UnstoredAttributesTest, HiddenAndSystemAreReportedArchiveIsDroppedSilently)
{
    Make("a.txt", 10, 'a', GetParam().attributes);
    dir.MakeDirectory("out");
    Select({ "a.txt" });
    // The destination's file system stores no attributes: neither the source's store, carried
    // with its other user.* attributes, nor the attributes set after.
    HostFaultPlan noStore;
    noStore.counted = 0;
    // Both the call on a descriptor and the one on a path are refused, as either could store the
    // attributes.
    noStore.refused = CallBit(HostCall::FsetXattr) | CallBit(HostCall::SetXattr);
    noStore.refusedError = EOPNOTSUPP;
    // Armed after Make, so that the source still gets the attributes whose loss is being tested.
    ArmHostFault(noStore);
    // Lost attributes are reported but leave the outcome at Completed, unlike a date that cannot
    // be set, which makes it Partial.
    EXPECT_EQ(Run(ModeCopy, { "out" }), FileOpOutcome::Completed);
    (void)DisarmHostFaults();
    EXPECT_EQ(Shown(), GetParam().shown);
    EXPECT_EQ(AttributesOf("out\\a.txt"), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Bits, UnstoredAttributesTest,
    testing::Values(UnstoredCase { "Hidden", AttrHidden | AttrReadOnly, { "91:d:\\work\\out\\a.txt" }, AttrReadOnly },
        UnstoredCase { "System", AttrSystem, { "91:d:\\work\\out\\a.txt" }, 0 },
        UnstoredCase { "ArchiveOnly", AttrArchive, {}, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

// --- free space -----------------------------------------------------------------------------

class FreeSpaceTest : public CopyRig {
protected:
    // The mount goes before the base class cleans up, since a directory cannot be removed while
    // something is mounted on it. MNT_DETACH takes it out of the tree even if a file on it is
    // still open.
    void TearDown() override
    {
        if (mounted)
            umount2(small.c_str(), MNT_DETACH);
        CopyRig::TearDown();
    }
    // A 256 KiB file system as d:\work\small; false where mounting is refused.
    bool MountSmall()
    {
        small = dir.HostPath("small");
        dir.MakeDirectory("small");
        // Mounting needs privileges that an ordinary test run lacks. The result is kept so that
        // TearDown unmounts only what was really mounted.
        mounted = mount("tmpfs", small.c_str(), "tmpfs", 0, "size=256k") == 0;
        return mounted;
    }
    std::string small;
    bool mounted { false };
};

TEST_F(FreeSpaceTest, AFileLargerThanTheDestinationsFreeSpaceWaits)
{
    if (!MountSmall())
        GTEST_SKIP() << "a tmpfs cannot be mounted here";
    Make("big.bin", 400 * 1024, 'b');
    Make("tiny.txt", 10, 't');
    Select({ "big.bin", "tiny.txt" });
    // Nothing is freed between the answers, so Retry measures the same lack of space and asks
    // again, and Cancel then ends the run.
    boxes.answers = { MessageAnswer::Retry, MessageAnswer::Cancel };
    EXPECT_EQ(Run(ModeMove, { "small" }), FileOpOutcome::Cancelled);
    EXPECT_EQ(Shown(), (std::vector<std::string> { "222:d:\\work\\small:86:%s", "222:d:\\work\\small:86:%s" }));
    EXPECT_EQ(dialog.states.back(), "Waiting...");
    EXPECT_EQ(dialog.source, " ");
    // The file of 400 KiB can never fit into 256 KiB, and nothing of it may be left there. The
    // tiny one would fit, but Cancel ends the run before its turn.
    EXPECT_TRUE(std::filesystem::is_empty(small));
    EXPECT_TRUE(Exists(dir.HostPath("big.bin")));
    EXPECT_TRUE(Exists(dir.HostPath("tiny.txt")));
}

TEST_F(FreeSpaceTest, ReplacingNeedsRoomForTheWholeNewFile)
{
    if (!MountSmall())
        GTEST_SKIP() << "a tmpfs cannot be mounted here";
    // The old copy holds 160 KiB; the new one of 160 KiB is written beside it before the rename.
    Make("data.bin", 160 * 1024, 'n');
    // With 160 KiB taken, at most 96 KiB of the 256 remain, too little for the new file. Counting
    // the old file's space as free would let the copy start and fail halfway.
    WriteFile(small + "/data.bin", 160 * 1024, 'o');
    const std::string old = Contents(small + "/data.bin");
    Select({ "data.bin" });
    boxes.answers = { MessageAnswer::Cancel };
    EXPECT_EQ(Run(ModeCopy, { "small" }), FileOpOutcome::Cancelled);
    EXPECT_EQ(Shown(), (std::vector<std::string> { "222:d:\\work\\small:86:%s" }));
    EXPECT_TRUE(Contents(small + "/data.bin") == old);
}

// --- moving ---------------------------------------------------------------------------------

TEST_F(CopyRunTest, MoveDeletesOnlyTheSourcesItCopied)
{
    Make("a.txt", 10, 'a');
    Make("b.txt", 10, 'b');
    Make("c.txt", 10, 'c');
    dir.MakeDirectory("out");
    // The read-only file makes the move ask about b.txt alone. The answer No skips it, so its
    // source has to stay while those of a.txt and c.txt go.
    Make("out/b.txt", 5, 'o', AttrReadOnly);
    Select({ "a.txt", "b.txt", "c.txt" });
    boxes.answers = { MessageAnswer::No };
    EXPECT_EQ(Run(ModeMove, { "out" }), FileOpOutcome::Partial);
    EXPECT_FALSE(Exists(dir.HostPath("a.txt")));
    EXPECT_TRUE(Exists(dir.HostPath("b.txt")));
    EXPECT_FALSE(Exists(dir.HostPath("c.txt")));
    EXPECT_TRUE(Exists(dir.HostPath("out/a.txt")));
}

TEST_F(CopyRunTest, ASourceTheMoveCouldNotDeleteIsReported)
{
    Make("a.txt", 10, 'a');
    dir.MakeDirectory("out");
    Select({ "a.txt" });
    MoveAcrossFileSystems(); // within one, the move renames and deletes nothing
    // The copy succeeds and only the removal of the source fails, so the file ends up in both
    // places. The first message names the file and the second its directory.
    FailHostCalls({ CallBit(HostCall::UnlinkAt), EACCES });
    EXPECT_EQ(Run(ModeMove, { "out" }), FileOpOutcome::Partial);
    EXPECT_EQ(Shown(), (std::vector<std::string> { "37:a.txt", "90:d:\\work" }));
    EXPECT_TRUE(Exists(dir.HostPath("a.txt")));
    EXPECT_TRUE(Exists(dir.HostPath("out/a.txt")));
}

TEST_F(CopyRunTest, MoveOfEverythingDeletesEverySource)
{
    Make("a.txt", 10, 'a');
    Make("b.txt", 10, 'b');
    dir.MakeDirectory("out");
    Select({ "a.txt", "b.txt" });
    // Source and destination share a file system here, so the files are renamed rather than copied
    // and then deleted.
    EXPECT_EQ(Run(ModeMove, { "out" }), FileOpOutcome::Completed);
    EXPECT_FALSE(Exists(dir.HostPath("a.txt")));
    EXPECT_FALSE(Exists(dir.HostPath("b.txt")));
    EXPECT_TRUE(Exists(dir.HostPath("out/a.txt")));
    EXPECT_TRUE(Exists(dir.HostPath("out/b.txt")));
    EXPECT_EQ(dialog.states.back(), "Moving...");
}

// --- what a copy keeps ----------------------------------------------------------------------

struct KeptCase {
    const char* name;
    mode_t source;
    std::optional<mode_t> existing; // a destination already under the name, with this mode
    bool otherGroup; // as root: the source's group is 65534, not root's
};

class KeptTest : public CopyRig, public testing::WithParamInterface<std::tuple<KeptCase, FileOpMode>> {
protected:
    // Uses lstat, so that a link would be judged itself and not by its target. The mask keeps the
    // set-user-ID, set-group-ID and sticky bits along with the permissions.
    static mode_t ModeOf(const std::string& path)
    {
        struct stat st {};
        EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    }
};

// Every temporary is looked at between the run's steps (the file takes five): none may be open to
// anyone the source is closed to. The copy, and a move's, ends with the source's mode, group and
// user.* attributes.
TEST_P(KeptTest, TheTemporaryIsNeverWiderAndTheCopyKeepsModeGroupAndUserAttributes)
{
    const auto& [row, mode] = GetParam();
    Make("big.bin", SeveralStepsBytes, 'b');
    const std::string source = dir.HostPath("big.bin");
    const bool asRoot = geteuid() == 0;
    // Only root may give a file to any group it likes. Otherwise the file keeps the group it was
    // made with, and the check further down compares that one.
    if (row.otherGroup && asRoot) {
        ASSERT_EQ(chown(source.c_str(), 0, 65534), 0);
    }
    const std::string comment = "kept with the file";
    if (setxattr(source.c_str(), "user.comment", comment.data(), comment.size(), 0) != 0)
        GTEST_SKIP() << "this file system refuses user.* attributes: " << std::strerror(errno);
    // The mode is set last because a change of group can clear the set-user-ID bit, and because an
    // owner other than root cannot write user.* attributes to a file of mode 0444.
    ASSERT_EQ(chmod(source.c_str(), row.source), 0);
    struct stat before {};
    ASSERT_EQ(stat(source.c_str(), &before), 0);
    dir.MakeDirectory("out");
    const std::string out = dir.HostPath("out");
    // The replaced file is open to more users than the source. The copy must take the source's
    // 0600 and not inherit this 0644.
    if (row.existing) {
        Make("out/big.bin", 1000, 'o');
        ASSERT_EQ(chmod((out + "/big.bin").c_str(), *row.existing), 0);
    }
    Select({ "big.bin" });
    if (mode == ModeMove)
        MoveAcrossFileSystems(); // within one, the move renames the file itself: no temporary
    std::vector<mode_t> seen;
    dialog.betweenSteps = [&](int) {
        for (const std::string& name : Temporaries(out))
            seen.push_back(ModeOf(out + "/" + name));
    };
    boxes.answers = { MessageAnswer::Cancel }; // a failure ends the run rather than retries
    EXPECT_EQ(Run(mode, { "out" }), FileOpOutcome::Completed);
    EXPECT_EQ(Shown(), std::vector<std::string> {});
    // Without this the loop below would pass when no temporary had been seen at all.
    EXPECT_FALSE(seen.empty());
    // Leaves the permission bits that the temporary has and the source lacks. For a source of 0640
    // a temporary of 0600 gives 0, while one of 0644 gives 04, readable by others, and fails.
    for (mode_t temporary : seen)
        EXPECT_EQ(temporary & ~before.st_mode & 0777, 0u) << std::oct << "temporary " << temporary;
    const std::string copy = out + "/big.bin";
    EXPECT_EQ(ModeOf(copy), row.source) << std::oct << ModeOf(copy);
    struct stat after {};
    ASSERT_EQ(stat(copy.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    char value[64] {};
    ssize_t got = getxattr(copy.c_str(), "user.comment", value, sizeof value);
    // getxattr returns -1 on failure. Raised to 0, that gives an empty string and a plain
    // mismatch, where a direct conversion to size_t would ask for an enormous length.
    EXPECT_EQ(std::string(value, static_cast<size_t>(std::max<ssize_t>(got, 0))), comment);
    EXPECT_EQ(Exists(source), mode == ModeCopy);
    EXPECT_TRUE(Temporaries(out).empty());
}

// Five rows by two modes give ten tests. The set-user-ID bit is demanded of the finished copy
// only; the look at the temporaries covers just the permission bits.
INSTANTIATE_TEST_SUITE_P(Modes, KeptTest,
    testing::Combine(
        testing::Values(KeptCase { "GroupReadable", 0640, std::nullopt, true },
            KeptCase { "Program", 0755, std::nullopt, false }, KeptCase { "PrivateOverPublic", 0600, 0644, false },
            KeptCase { "ReadOnly", 0444, std::nullopt, false },
            KeptCase { "SetUserIdProgram", 04755, std::nullopt, false }),
        testing::Values(ModeCopy, ModeMove)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == ModeCopy ? "Copy" : "Move");
    });

// A file another program makes under the name while the copy runs is theirs: the copy never
// takes its place, says so, and a move keeps the source it did not copy.
TEST_F(CopyRunTest, AFileMadeUnderTheNameDuringTheCopyIsKept)
{
    Make("big.bin", SeveralStepsBytes, 'b');
    dir.MakeDirectory("out");
    const std::string out = dir.HostPath("out");
    const std::string theirs = out + "/big.bin";
    Select({ "big.bin" });
    MoveAcrossFileSystems(); // within one, the move renames at once: there is no copy to meet
    bool made = false;
    // Waiting for a temporary to appear puts the other program's file in the middle of the copy,
    // and the flag keeps it to a single creation. The stream is a temporary object, closed at the
    // end of the statement, so the bytes are on disk before the next step runs.
    dialog.betweenSteps = [&](int) {
        if (!made && !Temporaries(out).empty() && !Exists(theirs))
            made = static_cast<bool>(std::ofstream(theirs) << "theirs");
    };
    boxes.answers = { MessageAnswer::Ok };
    EXPECT_EQ(Run(ModeMove, { "out" }), FileOpOutcome::Partial);
    EXPECT_TRUE(made);
    EXPECT_EQ(Contents(theirs), "theirs");
    EXPECT_EQ(Shown(), (std::vector<std::string> { "100:d:\\work\\out\\big.bin:84:%s" }));
    EXPECT_TRUE(Temporaries(out).empty());
    EXPECT_TRUE(Exists(dir.HostPath("big.bin")));
}

}
}
