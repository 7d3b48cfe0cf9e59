/*
 * Checks how DOS attributes are put together from what the host keeps: the user.DOSATTRIB extended
 * attribute, the write bits of the mode, and the name and kind of the file. Small helpers plant or
 * read the raw bytes and modes directly, so the DOS calls are compared with something they did not
 * produce. The tests start with the stored formats alone, go on to getting, setting and listing,
 * and end on a file system without extended attributes. The DOS calls take bare names that resolve
 * in the temporary directory, so it has to exist before them.
 */
#include "PlatformTestSupport.h"
#include "platform/host/DosAttribStore.h"
#include "platform/host/DosAttributes.h"
#include "platform/dos/DosDrives.h"
#include "platform/dos/DosFileOps.h"
#include "tests/support/DosHandles.h"
#include "tests/support/TempDirectory.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <optional>
#include <unistd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace zarvo {
namespace {

using test::ReadHostFile;
using test::SearchNames;
using test::TempDirectory;
using test::WriteHostFile;
using namespace std::string_literals;

// Samba 4.17's record for a file marked read-only and hidden: empty text, version 5 twice,
// valid_flags 0x11, attrib 3, then the creation time.
const std::string SambaReadOnlyHidden = "\x00\x00\x05\x00\x05\x00\x00\x00\x11\x00\x00\x00\x03\x00\x00\x00"
                                        "\x10\x32\x54\x76\x98\xba\xd9\x01"s;

std::string StoredText(const std::string& path)
{
    char buffer[64];
    ssize_t length = getxattr(path.c_str(), "user.DOSATTRIB", buffer, sizeof buffer);
    return length < 0 ? std::string("<none>") : std::string(buffer, static_cast<size_t>(length));
}

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0);
    // Drops the file type and keeps the permission bits, so the result compares directly with 0444
    // and the like. After a failed stat the zeroed struct gives 0, beside the failure already
    // recorded.
    return st.st_mode & 07777;
}

// Flag 0 creates the attribute or replaces one that is there. A failed ASSERT leaves only this
// helper; the calling test goes on with the failure recorded.
void Store(const std::string& path, const std::string& bytes)
{
    ASSERT_EQ(setxattr(path.c_str(), "user.DOSATTRIB", bytes.data(), bytes.size(), 0), 0);
}

struct StoredCase {
    const char* label;
    std::string bytes;
    // Empty means the bytes are no record at all, while 0 means a readable record that sets no
    // attributes.
    std::optional<uint8_t> attributes;
};

class StoredForms : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredForms, ReadAsSambaWritesThem)
{
    EXPECT_EQ(ParseDosAttrib(GetParam().bytes), GetParam().attributes);
}

// Attributes are cut to 0x27, so 0x2A gives 0x22. Where a record has valid_flags, bit 0x01 says
// whether attrib counts: with flags 0x10 the stored 0x02 is ignored and the result is 0. Version 1
// has no flags. Numbers are aligned: after an empty text a pad byte puts the version at offset 2,
// while "0x2" and its NUL fill four bytes, so the versions sit at 4 and 6 and attrib at 8, and
// that 0x06 wins over the text. The s suffix keeps the bytes after the first NUL.
INSTANTIATE_TEST_SUITE_P(Table, StoredForms,
    testing::Values(StoredCase { "Text", "0x21", 0x21 }, StoredCase { "TextUpperCase", "0X2A", 0x22 },
        StoredCase { "TextWithNul", "0x24\0"s, 0x24 }, StoredCase { "TextMaskedTo0x27", "0x1ff", 0x27 },
        StoredCase { "Samba417Version5", SambaReadOnlyHidden, 0x03 },
        StoredCase { "Version4", "\x00\x00\x04\x00\x04\x00\x00\x00\x01\x00\x00\x00\x20\x00\x00\x00"s, 0x20 },
        StoredCase { "Version3AttribNotValid", "\x00\x00\x03\x00\x03\x00\x00\x00\x10\x00\x00\x00\x02\x00\x00\x00"s, 0 },
        StoredCase { "Version1", "\x00\x00\x01\x00\x01\x00\x00\x00\x04\x00\x00\x00"s, 0x04 },
        StoredCase { "OldTextPartWithVersion1", "0x2\x00\x01\x00\x01\x00\x06\x00\x00\x00"s, 0x06 },
        StoredCase {
            "VersionCopyDiffers", "\x00\x00\x05\x00\x04\x00\x00\x00\x11\x00\x00\x00\x03\x00\x00\x00"s, std::nullopt },
        StoredCase { "Truncated", "\x00\x00\x05\x00\x05\x00\x00\x00\x11\x00"s, std::nullopt },
        StoredCase { "HexWithoutDigits", "0x", std::nullopt }, StoredCase { "Garbage", "hello", std::nullopt },
        StoredCase { "Empty", "", std::nullopt }),
    [](const auto& info) { return std::string(info.param.label); });

// Nothing stored, or bytes that are not Samba's, is an answer; a store that cannot be read is a
// failure its caller sees, never "nothing stored".
TEST(DosAttributes, ReadingTheStoreTellsNothingStoredFromAFailure)
{
    TempDirectory dir;
    WriteHostFile(dir.HostPath("plain.txt"), "x");
    WriteHostFile(dir.HostPath("stored.txt"), "x");
    Store(dir.HostPath("stored.txt"), "0x21");
    WriteHostFile(dir.HostPath("foreign.txt"), "x");
    Store(dir.HostPath("foreign.txt"), "hello");
    for (const auto& [name, expected] : std::vector<std::pair<std::string, std::optional<uint8_t>>> {
             { "plain.txt", std::nullopt }, { "stored.txt", 0x21 }, { "foreign.txt", std::nullopt } }) {
        SCOPED_TRACE(name);
        const auto read = ReadStoredAttributes(dir.HostPath(name).c_str());
        ASSERT_TRUE(read.ok()) << DosErrorText(read.error());
        EXPECT_EQ(read.value(), expected);
    }
    EXPECT_EQ(ReadStoredAttributes(dir.HostPath("missing.txt").c_str()).error(), DosError::FileNotFound);
    // plain.txt is a file, not a directory, so a path running through it is PathNotFound rather
    // than FileNotFound.
    EXPECT_EQ(ReadStoredAttributes(dir.HostPath("plain.txt/x").c_str()).error(), DosError::PathNotFound);
}

// Only its reader may read a file's store: for anyone else it fails, and the listing still shows
// the file with what its mode says.
TEST(DosAttributes, AStoreTheUserMayNotReadFailsButTheFileIsStillListed)
{
    TempDirectory dir;
    WriteHostFile(dir.HostPath("locked.txt"), "x");
    Store(dir.HostPath("locked.txt"), "0x22");
    ASSERT_EQ(chmod(dir.HostPath("locked.txt").c_str(), 0), 0);
    // Mode 0 does not keep root from the store: 0x22 gives hidden and archive, and the missing
    // write bits add read-only.
    if (geteuid() == 0) {
        EXPECT_EQ(ReadStoredAttributes(dir.HostPath("locked.txt").c_str()).value(), 0x22); // root reads any
        EXPECT_EQ(GetFileAttributes("locked.txt").value(), AttrReadOnly | AttrHidden | AttrArchive);
        return;
    }
    EXPECT_EQ(ReadStoredAttributes(dir.HostPath("locked.txt").c_str()).error(), DosError::AccessDenied);
    EXPECT_EQ(GetFileAttributes("locked.txt").value(), AttrReadOnly);
    // A search with attribute 0 leaves hidden files out. This one is listed because its stored
    // hidden bit could not be read.
    EXPECT_EQ(SearchNames("*.*", 0), std::vector<std::string> { "LOCKED.TXT" });
}

TEST(DosAttributes, SambaBinaryRecordReadsAsReadOnlyAndHidden)
{
    TempDirectory dir;
    dir.MakeFile("samba.txt", 1);
    dir.MakeFile("plain.txt", 1);
    Store(dir.HostPath("samba.txt"), SambaReadOnlyHidden);
    auto attributes = GetFileAttributes("samba.txt");
    ASSERT_TRUE(attributes.ok());
    // The mode still allows writing, so read-only comes from the record alone. The hidden bit then
    // keeps the file out of the search below.
    EXPECT_EQ(attributes.value(), AttrReadOnly | AttrHidden);
    EXPECT_EQ(SearchNames("*.*", 0), std::vector<std::string> { "PLAIN.TXT" });
}

TEST(DosAttributes, TextFormFromSambaReadsAsStored)
{
    TempDirectory dir;
    dir.MakeFile("sys.txt", 1);
    Store(dir.HostPath("sys.txt"), "0x24");
    EXPECT_EQ(GetFileAttributes("sys.txt").value(), AttrSystem | AttrArchive);
}

TEST(DosAttributes, SettingStoresThePlainTextFormAndTheWriteBits)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1);
    // A fixed mode makes the results independent of the umask. Read-only takes every write bit
    // from 0664, leaving 0444; clearing it gives back the owner's alone, so the group's does not
    // return and the mode ends as 0644.
    ASSERT_EQ(chmod(dir.HostPath("a.txt").c_str(), 0664), 0);
    ASSERT_TRUE(SetFileAttributes("A.TXT", AttrReadOnly | AttrArchive).ok());
    EXPECT_EQ(StoredText(dir.HostPath("a.txt")), "0x21");
    EXPECT_EQ(ModeOf(dir.HostPath("a.txt")), 0444u);
    EXPECT_EQ(GetFileAttributes("a.txt").value(), AttrReadOnly | AttrArchive);

    ASSERT_TRUE(SetFileAttributes("a.txt", AttrHidden).ok());
    // The hex digits are not padded. Archive was not passed again and is gone, because setting
    // replaces the earlier attributes instead of adding to them.
    EXPECT_EQ(StoredText(dir.HostPath("a.txt")), "0x2");
    EXPECT_EQ(ModeOf(dir.HostPath("a.txt")), 0644u); // the owner may write again
    EXPECT_EQ(GetFileAttributes("a.txt").value(), AttrHidden);

    ASSERT_TRUE(SetFileAttributes("a.txt", 0).ok());
    EXPECT_EQ(GetFileAttributes("a.txt").value(), 0);
}

TEST(DosAttributes, ModeBitsAloneMakeAFileReadOnly)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1);
    ASSERT_EQ(chmod(dir.HostPath("a.txt").c_str(), 0444), 0);
    // Shows that nothing is stored, so the read-only answer below can come only from the mode.
    EXPECT_EQ(StoredText(dir.HostPath("a.txt")), "<none>");
    EXPECT_EQ(GetFileAttributes("a.txt").value(), AttrReadOnly);
}

TEST(DosAttributes, DotNamesAreHiddenAndDirectoriesCarryTheirBit)
{
    TempDirectory dir;
    dir.MakeFile(".profile", 1);
    dir.MakeDirectory("sub");
    EXPECT_EQ(GetFileAttributes(".profile").value(), AttrHidden);
    // The call succeeds, yet the file stays hidden: the leading dot counts whatever the caller
    // sets.
    ASSERT_TRUE(SetFileAttributes(".profile", 0).ok());
    EXPECT_EQ(GetFileAttributes(".profile").value(), AttrHidden);
    EXPECT_EQ(GetFileAttributes("sub").value(), AttrDirectory);
    // The directory bit is not passed here and is still reported afterwards, beside the hidden
    // bit.
    ASSERT_TRUE(SetFileAttributes("sub", AttrHidden).ok());
    EXPECT_EQ(GetFileAttributes("sub").value(), AttrDirectory | AttrHidden);
    EXPECT_EQ(GetFileAttributes("missing").error(), DosError::FileNotFound);
}

TEST(DosAttributes, DirectoryAndVolumeBitsAreNotTheCallersToSet)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1);
    EXPECT_EQ(SetFileAttributes("a.txt", AttrDirectory).error(), DosError::AccessDenied);
    EXPECT_EQ(SetFileAttributes("a.txt", AttrVolumeLabel).error(), DosError::AccessDenied);
    EXPECT_EQ(GetFileAttributes("a.txt").value(), 0);
    EXPECT_EQ(SetFileAttributes("missing.txt", 0).error(), DosError::FileNotFound);
}

// A file system that keeps no extended attributes (ramfs), where the machine lets a test mount one.
class WithoutStore : public testing::Test {
protected:
    void SetUp() override
    {
        dir.MakeDirectory("ramfs");
        // Mounting usually needs privileges the test user lacks. A skip in SetUp keeps the test
        // body from running, but GoogleTest still calls TearDown.
        if (mount("none", dir.HostPath("ramfs").c_str(), "ramfs", 0, nullptr) != 0)
            GTEST_SKIP() << "no ramfs can be mounted here";
        // Set before the next assertion, so that TearDown also unmounts when changing the
        // directory fails.
        mounted = true;
        ASSERT_TRUE(ChangeDirectory("ramfs").ok());
    }
    void TearDown() override
    {
        // Moves out of the mount before detaching it. Both happen before dir, a member, is
        // destroyed.
        ASSERT_TRUE(ChangeDirectoryToHost(dir.Path()).ok());
        if (mounted)
            umount2(dir.HostPath("ramfs").c_str(), MNT_DETACH);
    }
    TempDirectory dir;
    bool mounted { false };
};

TEST_F(WithoutStore, HiddenSystemAndArchiveAreRefusedReadOnlyStillWorks)
{
    WriteHostFile(dir.HostPath("ramfs/a.txt"), "text");
    // 0x21 shows that a refusal is all or nothing: the mode could hold its read-only part, yet the
    // file still reads 0 afterwards. The values are ints so that the trace prints numbers, not
    // characters.
    for (int attributes : { 0x02, 0x04, 0x20, 0x21 }) { // hidden, system, archive, read-only + archive
        SCOPED_TRACE(attributes);
        EXPECT_EQ(SetFileAttributes("a.txt", static_cast<uint8_t>(attributes)).error(), DosError::NotSupported);
        EXPECT_EQ(GetFileAttributes("a.txt").value(), 0);
    }
    ASSERT_TRUE(SetFileAttributes("a.txt", AttrReadOnly).ok());
    EXPECT_EQ(GetFileAttributes("a.txt").value(), AttrReadOnly);
    ASSERT_TRUE(SetFileAttributes("a.txt", 0).ok());
    EXPECT_EQ(GetFileAttributes("a.txt").value(), 0);
}

TEST_F(WithoutStore, CreateWithAttributesItCannotStoreLeavesNothingBehind)
{
    EXPECT_EQ(CreateFile("new.txt", AttrArchive).error(), DosError::NotSupported);
    EXPECT_FALSE(std::filesystem::exists(dir.HostPath("ramfs/new.txt")));
    WriteHostFile(dir.HostPath("ramfs/old.txt"), "keep me");
    // Creating over an existing file normally empties it, so the refusal has to come before the
    // old content is touched.
    EXPECT_EQ(CreateFile("old.txt", AttrHidden).error(), DosError::NotSupported);
    EXPECT_EQ(ReadHostFile(dir.HostPath("ramfs/old.txt")), "keep me");
    // Read-only needs nothing but the mode, so this creation succeeds without a store.
    auto created = CreateFile("ro.txt", AttrReadOnly);
    ASSERT_TRUE(created.ok());
    ASSERT_TRUE(CloseFile(created.value()).ok());
    EXPECT_EQ(GetFileAttributes("ro.txt").value(), AttrReadOnly);
}

}
}
