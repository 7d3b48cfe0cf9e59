/*
 * Checks the snapshot of a directory, which is read once and then used to find entries by name and
 * to act on them. A test fills a temporary directory, reads it, resolves typed or shown names to
 * entries, and passes those entries back to the snapshot to stamp, open, delete or change. Many
 * tests alter the directory in between, to show that an act reaches a file only as it was listed.
 * Others make chosen host calls fail and check which error comes back. Entries are held by pointer
 * or reference into the snapshot, so it must outlive them.
 */
#include "PlatformTestSupport.h"
#include "platform/dos/DirectorySnapshot.h"
#include "platform/host/DosAttributes.h"
#include "platform/host/HostFiles.h"
#include "tests/support/DosWords.h"
#include "tests/support/HostFault.h"
#include "tests/support/OutcomeOf.h"
#include "tests/support/TempDirectory.h"
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo {
namespace {

using test::Words;

using test::TempDirectory;
using Names = std::vector<std::string>;

// The two moments differ in each field, so a stamp that went wrong in part would show. Their
// seconds, 6 and 10, are even because DOS times count in steps of two.
const DosDateTime Old = Words(1990, 1, 2, 3, 4, 6);
const DosDateTime New = Words(2003, 5, 6, 7, 8, 10);

DirectorySnapshot ReadWorkingDirectory()
{
    auto read = DirectorySnapshot::Read(".");
    EXPECT_TRUE(read.ok()) << DosErrorText(read.error());
    // A failed read is reported, and the test goes on with an empty snapshot instead of taking a
    // value that is not there.
    return read.ok() ? std::move(read.value()) : DirectorySnapshot {};
}

// Copies the names into strings of their own, in the snapshot's order, so that they can be
// compared as a plain list.
Names HostNames(const DirectorySnapshot& snapshot)
{
    Names names;
    for (const auto& entry : snapshot.Entries())
        names.emplace_back(entry.hostName);
    return names;
}

struct Typed {
    const char* label;
    const char* typed;
    const char* host; // nullptr: reaches nothing
};

class TypedNames : public testing::TestWithParam<Typed> {
protected:
    void SetUp() override
    {
        // LONGFILE.TXT is what remains of longfilename.txt when cut to eight characters, so a
        // lookup that shortens names would confuse the two. README.TXT and readme.txt differ only
        // by case.
        for (const char* name :
            { "longfilename.txt", "LONGFILE.TXT", "Holiday Photo 2024.jpg", "README.TXT", "readme.txt", "Notes.Md" })
            dir.MakeFile(name, 1);
        dir.MakeDirectory("Sub Dir");
    }
    TempDirectory dir;
};

// Each typed name reaches exactly the file it stands for, never one that an 8.3 cut of it matches.
TEST_P(TypedNames, ReachTheOneFileTheyName)
{
    DirectorySnapshot snapshot = ReadWorkingDirectory();
    // Host names are tried first: README.TXT means the file that bears exactly this name, not the
    // one shown under it.
    const SnapshotEntry* entry = snapshot.ResolveTypedName(GetParam().typed, NameFirst::Host);
    if (!GetParam().host) {
        // The message is evaluated only when the check fails, and then entry is not null, so
        // reading its name there is sound.
        EXPECT_EQ(entry, nullptr) << entry->hostName;
        return;
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->hostName, GetParam().host);
}

// LONGFILEN.TXT has nine characters before the dot. Cut to eight it would be LONGFILE.TXT, which
// exists, and it also begins like longfilename.txt; it must still reach nothing.
INSTANTIATE_TEST_SUITE_P(Table, TypedNames,
    testing::Values(Typed { "LongHostName", "longfilename.txt", "longfilename.txt" },
        Typed { "ItsAlias", "LNHQX6~C.TXT", "longfilename.txt" },
        Typed { "ItsAliasInLowerCase", "lnhqx6~c.txt", "longfilename.txt" },
        Typed { "LegalNameBesideTheLongOne", "LONGFILE.TXT", "LONGFILE.TXT" },
        Typed { "LegalNameInAnyCase", "longfile.txt", "LONGFILE.TXT" },
        Typed { "LongNameWithBlanks", "Holiday Photo 2024.jpg", "Holiday Photo 2024.jpg" },
        Typed { "LongNameWithBlanksInOtherCase", "holiday photo 2024.JPG", "Holiday Photo 2024.jpg" },
        Typed { "AliasOfTheLongNameWithBlanks", "HCRV1I~L.JPG", "Holiday Photo 2024.jpg" },
        // Of two case twins the one that is its own shown form (lower case) keeps the legal name;
        // the other shows its alias and is still reached by its exact host name.
        Typed { "CaseTwinByItsExactHostName", "README.TXT", "README.TXT" },
        Typed { "CaseTwinByItsAlias", "RGHOGC~F.TXT", "README.TXT" },
        Typed { "CaseTwinByItsHostName", "readme.txt", "readme.txt" },
        Typed { "MixedCaseLegalName", "NOTES.MD", "Notes.Md" },
        Typed { "DirectoryByItsHostName", "Sub Dir", "Sub Dir" },
        Typed { "EightThreeCutOfALongName", "LONGFILEN.TXT", nullptr }, Typed { "Missing", "gone.txt", nullptr }),
    [](const auto& info) { return std::string(info.param.label); });

// A shown name (upper case, as in a backup) means the entry shown under it, even where another
// file bears it as its host name; typed on the host, the same text means that other file.
TEST(TypedNamesShownFirst, ReachTheEntryTheListShowedUnderThem)
{
    TempDirectory dir;
    dir.MakeFile("README.TXT", 1);
    dir.MakeFile("readme.txt", 2);
    DirectorySnapshot snapshot = ReadWorkingDirectory();
    // readme.txt is shown as README.TXT, and the file named README.TXT on the host is shown by its
    // alias. The order of lookup alone decides which of them this text reaches.
    const SnapshotEntry* shown = snapshot.ResolveTypedName("README.TXT", NameFirst::Shown);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->hostName, "readme.txt");
    const SnapshotEntry* host = snapshot.ResolveTypedName("README.TXT", NameFirst::Host);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->hostName, "README.TXT");
    // An alias is found in lower case too, even when shown names are tried first.
    const SnapshotEntry* twin = snapshot.ResolveTypedName("rghogc~f.txt", NameFirst::Shown);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->hostName, "README.TXT");
}

// Case twins too long for a legal name each get an alias of their own, and each alias reaches its
// own entry.
TEST(ShownNames, EachReachesItsOwnEntry)
{
    TempDirectory dir;
    // ChangeLog has nine characters, one more than a legal name allows, so neither twin can be
    // shown as it is.
    dir.MakeFile("ChangeLog", 1);
    dir.MakeFile("changelog", 1);
    DirectorySnapshot snapshot = ReadWorkingDirectory();
    ASSERT_EQ(snapshot.Entries().size(), 2u);
    const SnapshotEntry& first = snapshot.Entries()[0];
    const SnapshotEntry& second = snapshot.Entries()[1];
    ASSERT_NE(first.ShownName(), second.ShownName());
    // Addresses are compared, not names: the lookup must return the very entry held in the
    // snapshot.
    EXPECT_EQ(snapshot.FindShownName(first.ShownName()), &first);
    EXPECT_EQ(snapshot.FindShownName(second.ShownName()), &second);
}

// The directory holds one entry of each kind that matters. The pipe and the dangling link must be
// left out, and the others must carry their kind, attributes, size and time.
TEST(Snapshot, HoldsWhatTheScanNeedsOfEachEntry)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1234, Old, AttrReadOnly | AttrArchive);
    dir.MakeFile(".profile", 7, New);
    dir.MakeDirectory("sub");
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    ASSERT_EQ(symlink("a.txt", "link.txt"), 0);
    ASSERT_EQ(symlink("nowhere", "dangling"), 0);

    DirectorySnapshot snapshot = ReadWorkingDirectory();

    EXPECT_EQ(HostNames(snapshot), (Names { ".profile", "a.txt", "link.txt", "sub" }));
    const SnapshotEntry* file = snapshot.ResolveTypedName("a.txt", NameFirst::Host);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->ShownName(), "A.TXT");
    EXPECT_EQ(file->kind, EntryKind::File);
    EXPECT_EQ(file->reached, Reached::Directly);
    EXPECT_EQ(file->attributes, AttrReadOnly | AttrArchive);
    EXPECT_EQ(file->size, 1234);
    EXPECT_EQ(file->Words(), Old);
    const SnapshotEntry* hidden = snapshot.ResolveTypedName(".profile", NameFirst::Host);
    ASSERT_NE(hidden, nullptr);
    // The attribute comes from the leading dot alone; the file was made without any.
    EXPECT_EQ(hidden->attributes, AttrHidden);
    const SnapshotEntry* link = snapshot.ResolveTypedName("link.txt", NameFirst::Host);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->reached, Reached::ThroughLink);
    // Size 1234 is that of a.txt: a link is described by what it points at, and only the reached
    // field tells that a link lies between.
    EXPECT_EQ(link->size, 1234);
    const SnapshotEntry* sub = snapshot.ResolveTypedName("SUB", NameFirst::Host);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->kind, EntryKind::Directory);
    EXPECT_EQ(sub->attributes, AttrDirectory);
}

TEST(Snapshot, ReadsTheDirectoryOnceAndEachEntrysStatusOnce)
{
    TempDirectory dir;
    for (const char* name : { "a.txt", "b.txt", "c.txt" })
        dir.MakeFile(name, 1, Old);
    // The count is taken after the files are made and before the snapshot, so the single read
    // allowed below is the snapshot's own.
    uint64_t reads = HostDirectoryReads();
    DirectorySnapshot snapshot = ReadWorkingDirectory();
    for (const char* name : { "a.txt", "B.TXT", "c.TXT" }) {
        const SnapshotEntry* entry = snapshot.ResolveTypedName(name, NameFirst::Host);
        ASSERT_NE(entry, nullptr) << name;
        // Neither resolving a name nor stamping an entry may read the directory again, in whatever
        // case the name is typed.
        EXPECT_TRUE(snapshot.SetLastWritten(*entry, New).ok()) << name;
    }
    EXPECT_EQ(HostDirectoryReads(), reads + 1);
}

// The snapshot shows its own writes: what is listed after a stamp is what the file now has.
TEST(Snapshot, ShowsTheTimeItSet)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1, Old);
    dir.MakeFile("b.txt", 1, Old);
    DirectorySnapshot snapshot = ReadWorkingDirectory();
    const SnapshotEntry* entry = snapshot.ResolveTypedName("a.txt", NameFirst::Host);
    ASSERT_NE(entry, nullptr);

    ASSERT_TRUE(snapshot.SetLastWritten(*entry, New).ok());

    // The pointer was taken before the stamp, so the new time shows that the entry was updated in
    // place and needs no second lookup.
    EXPECT_EQ(entry->Words(), New);
    EXPECT_EQ(DosDateTimeFromHostTime(dir.ModifiedSeconds("a.txt")), New);
    // This search runs over the snapshot, not over a new read of the directory, so it proves that
    // the listing itself carries the new time.
    DirectorySearch search(snapshot);
    FindData match;
    ASSERT_TRUE(search.FindFirst("*.*", 0, match).ok());
    EXPECT_STREQ(match.name, "A.TXT");
    EXPECT_EQ((DosDateTime { match.time, match.date }), New);
    ASSERT_TRUE(search.FindNext(match).ok());
    // The second file keeps its old time: a stamp touches only the entry it was given.
    EXPECT_EQ((DosDateTime { match.time, match.date }), Old);
}

TEST(Snapshot, SetsTheModifiedTimeOnlyAndNeedsNoPermission)
{
    TempDirectory dir;
    dir.MakeFile("locked.txt", 1, Old);
    // With mode 0 the file cannot be opened, even by its owner. The host still lets an owner set
    // explicit times by name, so the stamp must not try to open the file.
    ASSERT_EQ(chmod("locked.txt", 0), 0);
    struct stat before {};
    ASSERT_EQ(stat("locked.txt", &before), 0);
    DirectorySnapshot snapshot = ReadWorkingDirectory();
    const SnapshotEntry* entry = snapshot.ResolveTypedName("LOCKED.TXT", NameFirst::Host);
    ASSERT_NE(entry, nullptr);

    ASSERT_TRUE(snapshot.SetLastWritten(*entry, New).ok());

    struct stat after {};
    ASSERT_EQ(stat("locked.txt", &after), 0);
    EXPECT_EQ(DosDateTimeFromHostTime(after.st_mtime), New);
    // The access time is compared down to the nanosecond, since a stamp that wrote the current
    // time there could stay within the same second.
    EXPECT_EQ(after.st_atim.tv_sec, before.st_atim.tv_sec);
    EXPECT_EQ(after.st_atim.tv_nsec, before.st_atim.tv_nsec);
}

// A file read as a regular file and swapped for a link since is not set through the link.
TEST(Snapshot, NeverFollowsALinkPutInAFilesPlace)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1, Old);
    dir.MakeFile("elsewhere.txt", 1, Old);
    DirectorySnapshot snapshot = ReadWorkingDirectory();
    const SnapshotEntry* entry = snapshot.ResolveTypedName("a.txt", NameFirst::Host);
    ASSERT_NE(entry, nullptr);
    // The file is swapped after the snapshot was read, so the entry still says that it was reached
    // directly.
    ASSERT_EQ(unlink("a.txt"), 0);
    ASSERT_EQ(symlink("elsewhere.txt", "a.txt"), 0);

    (void)snapshot.SetLastWritten(*entry, New);

    EXPECT_EQ(DosDateTimeFromHostTime(dir.ModifiedSeconds("elsewhere.txt")), Old);
}

TEST(Snapshot, FollowsALinkThatStillLeadsToAFile)
{
    TempDirectory dir;
    dir.MakeFile("target.txt", 1, Old);
    ASSERT_EQ(symlink("target.txt", "link.txt"), 0);
    dir.MakeDirectory("sub");
    DirectorySnapshot snapshot = ReadWorkingDirectory();
    const SnapshotEntry* link = snapshot.ResolveTypedName("link.txt", NameFirst::Host);
    ASSERT_NE(link, nullptr);

    ASSERT_TRUE(snapshot.SetLastWritten(*link, New).ok());
    // The entry was listed as a link, so its stamp goes to the target.
    EXPECT_EQ(DosDateTimeFromHostTime(dir.ModifiedSeconds("target.txt")), New);

    // Pointed at a directory since the read: refused, the directory untouched.
    ASSERT_EQ(unlink("link.txt"), 0);
    ASSERT_EQ(symlink("sub", "link.txt"), 0);
    // Old is used here because the target already carries New. Had the stamp reached the new
    // directory, its time would read 1990, which the next check rules out.
    EXPECT_EQ(snapshot.SetLastWritten(*link, Old).error(), DosError::AccessDenied);
    EXPECT_NE(DosDateTimeFromHostTime(dir.ModifiedSeconds("sub")), Old);
}

TEST(Snapshot, RefusesDirectoriesAndVanishedFiles)
{
    TempDirectory dir;
    dir.MakeDirectory("sub");
    dir.MakeFile("gone.txt", 1, Old);
    DirectorySnapshot snapshot = ReadWorkingDirectory();
    const SnapshotEntry* sub = snapshot.ResolveTypedName("SUB", NameFirst::Host);
    // Resolved while the file still exists; the stamp below then meets an entry whose file is
    // gone.
    const SnapshotEntry* gone = snapshot.ResolveTypedName("GONE.TXT", NameFirst::Host);
    ASSERT_NE(sub, nullptr);
    ASSERT_NE(gone, nullptr);
    ASSERT_EQ(unlink("gone.txt"), 0);

    // A directory is refused as such, and a missing file is told apart from it by its own error.
    EXPECT_EQ(snapshot.SetLastWritten(*sub, New).error(), DosError::AccessDenied);
    EXPECT_EQ(snapshot.SetLastWritten(*gone, New).error(), DosError::FileNotFound);
}

// A directory read in part must not pass for a smaller one, however many entries it holds (a
// large one is read on several threads).
TEST(Snapshot, FailsWhenAnEntrysStatusCannotBeRead)
{
    // The same failure is tried on a handful of entries and on several hundred, since the larger
    // read takes another path.
    for (int count : { 3, 700 }) {
        SCOPED_TRACE(count);
        TempDirectory dir;
        for (int n = 0; n < count; ++n)
            test::WriteHostFile(dir.HostPath("f" + std::to_string(n) + ".txt"), "");
        test::FailHostCalls({ CallBit(HostCall::FstatAt), EACCES, 1, static_cast<uint64_t>(count - 2) });

        auto read = DirectorySnapshot::Read(".");

        // One entry without a status fails the whole read; no shortened listing is handed out.
        EXPECT_EQ(read.error(), DosError::AccessDenied);
        EXPECT_EQ(test::EndHostFault(), 1u);
        // Once the fault is lifted the same directory reads in full, so the error came from that
        // one call and left nothing behind.
        auto again = DirectorySnapshot::Read(".");
        ASSERT_TRUE(again.ok());
        EXPECT_EQ(again.value().Entries().size(), static_cast<size_t>(count));
    }
}

// Many entries set at once each read their new time, and each failure stays with its own entry.
TEST(Snapshot, SetsManyEntriesAtOnceEachWithItsOwnOutcome)
{
    TempDirectory dir;
    constexpr size_t count = 700;
    auto old = HostTimeFromDosDateTime(Old);
    ASSERT_TRUE(old.ok());
    // Each file starts at exactly Old, so a failed entry can be told from a stamped one below.
    const timespec times[2] = { { 0, UTIME_OMIT }, { old.value(), 0 } };
    for (size_t n = 0; n < count; ++n) {
        std::string name = "f" + std::to_string(n) + ".txt";
        test::WriteHostFile(dir.HostPath(name), "");
        ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
    }
    DirectorySnapshot snapshot = ReadWorkingDirectory();
    // The pointers follow the order of the entries, so one index means the same file in the
    // entries, in this list and in the statuses returned.
    std::vector<const SnapshotEntry*> entries;
    for (const auto& entry : snapshot.Entries())
        entries.push_back(&entry);
    ASSERT_EQ(entries.size(), count);
    // A null slot must give FileNotFound in its own place without moving the statuses after it. By
    // host name order, slot 10 would have been f107.txt.
    entries[10] = nullptr;
    ASSERT_EQ(unlink(std::string(entries[500]->hostName).c_str()), 0);
    test::FailHostCalls({ CallBit(HostCall::UtimensAt), EROFS, 1, 600 });

    auto statuses = snapshot.SetLastWritten(entries, New);

    // Exactly one call must have met the fault; otherwise the search for its status below would
    // have nothing sure to find.
    ASSERT_EQ(test::EndHostFault(), 1u);
    ASSERT_EQ(statuses.size(), count);
    // The threads set the entries in no fixed order: the one the fault met is found by its status.
    const auto refused = std::find_if(statuses.begin(), statuses.end(),
        [](const DosStatus& status) { return test::OutcomeOf(status) == DosError::WriteProtected; });
    ASSERT_NE(refused, statuses.end());
    const size_t failed = static_cast<size_t>(refused - statuses.begin());
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        // Slot 10 was null and the file of slot 500 was deleted, so both give FileNotFound. The
        // slot the fault met gives WriteProtected, and the rest succeed.
        DosError expected = i == 10 || i == 500 ? DosError::FileNotFound
            : i == failed                       ? DosError::WriteProtected
                                                : DosError::None;
        EXPECT_EQ(test::OutcomeOf(statuses[i]), expected);
        // An entry takes the new time only when its own stamp succeeded, so the listing never
        // claims a time that was not set.
        EXPECT_EQ(snapshot.Entries()[i].Words(), expected == DosError::None ? New : Old);
    }
    EXPECT_EQ(DosDateTimeFromHostTime(dir.ModifiedSeconds("f1.txt")), New);
    // The disk must agree with the listing: the file whose stamp was refused still has its old
    // time.
    EXPECT_EQ(DosDateTimeFromHostTime(dir.ModifiedSeconds(std::string(snapshot.Entries()[failed].hostName))), Old);
}

// An entry's host path comes from the directory the snapshot holds; when the host cannot name
// that directory, the failure is the caller's to report.
TEST(Snapshot, GivesAnEntrysHostPathOrWhyNot)
{
    TempDirectory dir;
    test::WriteHostFile(dir.HostPath("a.txt"), "");
    DirectorySnapshot snapshot = ReadWorkingDirectory();
    ASSERT_EQ(snapshot.Entries().size(), 1u);
    const SnapshotEntry& entry = snapshot.Entries()[0];
    EXPECT_EQ(snapshot.HostPathOf(entry).value(), dir.HostPath("a.txt"));

    // The path was given a moment ago, and yet this second request fails: it is asked of the host
    // again and not answered from the first.
    test::FailHostCalls({ CallBit(HostCall::ReadLink), EACCES });
    EXPECT_EQ(snapshot.HostPathOf(entry).error(), DosError::AccessDenied);
    EXPECT_EQ(test::EndHostFault(), 1u);
}

TEST(Snapshot, OfADirectoryThatIsMissing)
{
    TempDirectory dir;
    // A missing directory gives PathNotFound, not the FileNotFound that a missing file gives.
    EXPECT_EQ(DirectorySnapshot::Read("missing").error(), DosError::PathNotFound);
}

// The program's own temporaries are never listed, resolved or stamped.
TEST(Snapshot, NeverHoldsTheProgramsTemporaries)
{
    TempDirectory dir;
    dir.MakeFile("zarvo.log", 1);
    std::string temporary = TemporaryNameFor("zarvo.log");
    // The last six characters are replaced by letters and digits, as a finished temporary name
    // would have them. The assertion below makes sure that the result still counts as one, or the
    // test would prove nothing.
    temporary.replace(temporary.size() - 6, 6, "a1B2c3");
    ASSERT_TRUE(IsTemporaryName(temporary));
    test::WriteHostFile(dir.HostPath(temporary), "partial");

    DirectorySnapshot snapshot = ReadWorkingDirectory();

    EXPECT_EQ(HostNames(snapshot), Names { "zarvo.log" });
    EXPECT_EQ(snapshot.ResolveTypedName(temporary, NameFirst::Host), nullptr);
    // The mask admits hidden files, system files and directories, so the temporary is not merely
    // missing because of its attributes.
    EXPECT_EQ(test::SearchNames("*.*", AttrHidden | AttrSystem | AttrDirectory), Names { "ZARVO.LOG" });
    EXPECT_FALSE(FileExists(temporary));
}

}
}

namespace zarvo {
namespace {

// A file swapped for a link to another file since the listing is refused by every act, and the
// other file left as it was; a listed link is never given attributes, and its delete removes the
// link alone.
TEST(SnapshotActs, ReachEntriesOnlyAsTheyWereListed)
{
    TempDirectory dir;
    dir.MakeDirectory("outside");
    // The outside file has content, an old time and a read-only mark, so a change of mode or time
    // made through a link would show.
    dir.MakeFile("outside/t.txt", 5, Old, AttrReadOnly);
    dir.MakeFile("a.txt", 1, Old);
    ASSERT_EQ(symlink("outside/t.txt", "own.txt"), 0);
    DirectorySnapshot snapshot = ReadWorkingDirectory();
    const SnapshotEntry* swapped = snapshot.ResolveTypedName("a.txt", NameFirst::Host);
    const SnapshotEntry* link = snapshot.ResolveTypedName("own.txt", NameFirst::Host);
    ASSERT_NE(swapped, nullptr);
    ASSERT_NE(link, nullptr);
    // From here on a.txt is a link, while its entry still describes a plain file.
    ASSERT_EQ(unlink("a.txt"), 0);
    ASSERT_EQ(symlink("outside/t.txt", "a.txt"), 0);
    struct stat before {};
    ASSERT_EQ(stat("outside/t.txt", &before), 0);

    // Each act has to check for itself that the name is still the listed file; one that followed
    // the link would reach the file outside.
    EXPECT_EQ(snapshot.SetLastWritten(*swapped, New).error(), DosError::NotAsListed);
    EXPECT_EQ(snapshot.SetAttributes(*swapped, 0).error(), DosError::NotAsListed);
    EXPECT_EQ(snapshot.OpenForReading(*swapped).error(), DosError::NotAsListed);
    EXPECT_EQ(snapshot.Delete(*swapped).error(), DosError::NotAsListed);
    // This link is the one that was listed, so nothing was swapped. It is refused for what it is,
    // hence the different error.
    EXPECT_EQ(snapshot.SetAttributes(*link, 0).error(), DosError::NotPlainFile);
    ASSERT_TRUE(snapshot.Delete(*link).ok());

    struct stat after {};
    ASSERT_EQ(stat("outside/t.txt", &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    // The refused delete must leave even the swapped link in place, not just the file behind it.
    EXPECT_TRUE(std::filesystem::is_symlink("a.txt"));
    // symlink_status looks at the link itself, so a link left behind would be noticed even if its
    // target were gone.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status("own.txt")));
}

}
}
