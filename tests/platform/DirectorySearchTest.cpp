/*
 * Checks what a DOS style search gives for a directory on the host: which names a mask and an
 * attribute mask admit, in which order, and with what attributes, date and size. Each test fills a
 * temporary directory that is also the working directory, since names are searched and links made
 * relative to it. Most results are gathered through SearchNames or SearchAll; the last tests drive
 * FindFirst and FindNext themselves, to check how a search ends and that it keeps to what it read
 * at its start.
 */
#include "PlatformTestSupport.h"
#include "platform/host/DosAttributes.h"
#include "platform/dos/DosNames.h"
#include "tests/support/TempDirectory.h"
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace zarvo {
namespace {

using test::SearchAll;
using test::SearchNames;
using test::TempDirectory;
using Names = std::vector<std::string>;

// The expected names are compared in order, so they must stand in the order in which the search
// gives them.
struct MaskCase {
    const char* label;
    const char* mask;
    Names expected;
};

class MaskRules : public testing::TestWithParam<MaskCase> {
protected:
    void SetUp() override
    {
        // The lower-case b.doc comes last in the results: lower-case letters follow the upper-case
        // ones in byte order, and host names set the order.
        for (const char* name : { "A.TXT", "AB.TXT", "ABC.TXT", "README", "b.doc", "NOTES.TX" })
            dir.MakeFile(name, 1);
    }
    TempDirectory dir;
};

TEST_P(MaskRules, MatchLikeDos)
{
    EXPECT_EQ(SearchNames(GetParam().mask, 0), GetParam().expected) << GetParam().mask;
}

INSTANTIATE_TEST_SUITE_P(Table, MaskRules,
    testing::Values(
        MaskCase { "StarDotStarMatchesAll", "*.*", { "A.TXT", "AB.TXT", "ABC.TXT", "NOTES.TX", "README", "B.DOC" } },
        MaskCase { "StarMatchesOnlyNamesWithoutExtension", "*", { "README" } },
        MaskCase { "StarDotMatchesNamesWithoutExtension", "*.", { "README" } },
        MaskCase { "QuestionMarkMatchesPadding", "A?.TXT", { "A.TXT", "AB.TXT" } },
        MaskCase { "TextAfterStarIgnored", "A*XYZ.TXT", { "A.TXT", "AB.TXT", "ABC.TXT" } },
        MaskCase { "TextAfterStarInExtensionIgnored", "*.T*Q", { "A.TXT", "AB.TXT", "ABC.TXT", "NOTES.TX" } },
        MaskCase { "ExtensionPaddingMustMatch", "*.TX", { "NOTES.TX" } },
        MaskCase { "CaseIgnored", "readme", { "README" } },
        MaskCase { "LowerCaseHostNameShownUpper", "B.DOC", { "B.DOC" } },
        MaskCase { "SecondDotMatchesNothing", "*.*.*", {} }, MaskCase { "EmptyMaskMatchesNothing", "", {} },
        MaskCase { "DirectoryPartMatchesNothing", "..\\*.*", {} }, MaskCase { "SlashMatchesNothing", "./*.*", {} },
        MaskCase { "DriveMatchesNothing", "C:*.*", {} }),
    [](const auto& info) { return std::string(info.param.label); });

// The mask adds kinds to the plain files and never narrows the search to them; read-only and
// archive files are found even with mask 0.
struct AttributeCase {
    const char* label;
    uint8_t mask;
    Names expected;
};

class AttributeMasks : public testing::TestWithParam<AttributeCase> {
protected:
    // A leading dot makes an entry hidden without any attribute being set. The entries with two
    // marks, hs.txt and .hiddendir, appear only when the mask holds both of their bits.
    void SetUp() override
    {
        dir.MakeFile("plain.txt", 1);
        dir.MakeFile("ro.txt", 1, { 0, PackDosDate(1996, 7, 4) }, AttrReadOnly);
        dir.MakeFile("arch.txt", 1, { 0, PackDosDate(1996, 7, 4) }, AttrArchive);
        dir.MakeFile("hid.txt", 1, { 0, PackDosDate(1996, 7, 4) }, AttrHidden);
        dir.MakeFile("sys.txt", 1, { 0, PackDosDate(1996, 7, 4) }, AttrSystem);
        dir.MakeFile("hs.txt", 1, { 0, PackDosDate(1996, 7, 4) }, AttrHidden | AttrSystem);
        dir.MakeFile(".dot", 1);
        dir.MakeDirectory("subdir");
        dir.MakeDirectory(".hiddendir");
    }
    TempDirectory dir;
};

// The mask "*.*" matches each of these names, so only the attribute mask decides what is left out.
TEST_P(AttributeMasks, AdmitTheirKindsAsWell)
{
    EXPECT_EQ(SearchNames("*.*", GetParam().mask), GetParam().expected);
}

// Host byte order: ".dot" and ".hiddendir" first, then the rest by host name.
INSTANTIATE_TEST_SUITE_P(Table, AttributeMasks,
    testing::Values(AttributeCase { "Normal", 0, { "ARCH.TXT", "PLAIN.TXT", "RO.TXT" } },
        AttributeCase { "Hidden", AttrHidden, { "_AQSP7~9.DOT", "ARCH.TXT", "HID.TXT", "PLAIN.TXT", "RO.TXT" } },
        AttributeCase { "System", AttrSystem, { "ARCH.TXT", "PLAIN.TXT", "RO.TXT", "SYS.TXT" } },
        AttributeCase { "HiddenAndSystem", AttrHidden | AttrSystem,
            { "_AQSP7~9.DOT", "ARCH.TXT", "HID.TXT", "HS.TXT", "PLAIN.TXT", "RO.TXT", "SYS.TXT" } },
        AttributeCase { "Directory", AttrDirectory, { "ARCH.TXT", "PLAIN.TXT", "RO.TXT", "SUBDIR" } },
        AttributeCase { "Everything", AttrHidden | AttrSystem | AttrDirectory,
            { "_AQSP7~9.DOT", "_CK10R~Q", "ARCH.TXT", "HID.TXT", "HS.TXT", "PLAIN.TXT", "RO.TXT", "SUBDIR",
                "SYS.TXT" } }),
    [](const auto& info) { return std::string(info.param.label); });

TEST(DirectorySearch, MatchesCarryTheirAttributesDateAndSize)
{
    TempDirectory dir;
    // DOS times count in steps of two seconds; the even second 30 comes back unchanged.
    dir.MakeFile("ro.txt", 1234, { PackDosTime(13, 45, 30), PackDosDate(2001, 2, 3) }, AttrReadOnly | AttrArchive);
    dir.MakeDirectory("sub");
    auto found = SearchAll("*.*", AttrDirectory);
    // Stops the test here on a wrong count, since the lines below index both matches.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_STREQ(found[0].name, "RO.TXT");
    EXPECT_EQ(found[0].attrib, AttrReadOnly | AttrArchive);
    EXPECT_EQ(found[0].size, 1234);
    EXPECT_EQ(found[0].date, PackDosDate(2001, 2, 3));
    EXPECT_EQ(found[0].time, PackDosTime(13, 45, 30));
    EXPECT_STREQ(found[1].name, "SUB");
    EXPECT_EQ(found[1].attrib, AttrDirectory);
    // A directory shows size 0, whatever size the host gives it.
    EXPECT_EQ(found[1].size, 0);
}

TEST(DirectorySearch, SizesBeyondFourGigabytesStayWhole)
{
    TempDirectory dir;
    // The size is 5368709127 bytes; cut to 32 bits it would come out as 1073741831.
    constexpr int64_t size = 5LL * 1024 * 1024 * 1024 + 7; // sparse
    dir.MakeFile("big.bin", size);
    auto found = SearchAll("BIG.BIN", 0);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].size, size);
}

TEST(DirectorySearch, MatchesComeInByteOrderOfHostNames)
{
    TempDirectory dir;
    for (const char* name : { "b.txt", "Z.TXT", "ab.txt", "a_b.txt", "A.TXT", "longfilename.txt" })
        dir.MakeFile(name, 1);
    // The order is that of the host names, not of the names shown. The underscore sorts before a
    // lower-case b, so a_b.txt precedes ab.txt, while their shown forms would sort the other way
    // round. The long name is placed by its l, not by its alias.
    EXPECT_EQ(SearchNames("*.*", 0), (Names { "A.TXT", "Z.TXT", "A_B.TXT", "AB.TXT", "B.TXT", "LNHQX6~C.TXT" }));
}

TEST(DirectorySearch, NamesCollidingByCaseGiveTheUpperCaseOneItsAlias)
{
    TempDirectory dir;
    // The two sizes tell the files apart, since the names shown do not say which host file is
    // behind them.
    dir.MakeFile("readme.txt", 1);
    dir.MakeFile("README.TXT", 2);
    auto found = SearchAll("*.*", 0);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_STREQ(found[0].name, "RGHOGC~F.TXT");
    EXPECT_EQ(found[0].size, 2); // the upper-case host name is first in byte order
    EXPECT_STREQ(found[1].name, "README.TXT");
    EXPECT_EQ(found[1].size, 1);
}

TEST(DirectorySearch, OnlyFilesDirectoriesAndLinksToThemAreListed)
{
    // One entry of each kind is made. The links to a file and to a directory must be listed; the
    // dangling link, the pipe, the socket and the device must not.
    TempDirectory dir;
    dir.MakeFile("target.txt", 3);
    dir.MakeDirectory("realdir");
    ASSERT_EQ(symlink("target.txt", "link.txt"), 0);
    ASSERT_EQ(symlink("realdir", "linkdir"), 0);
    ASSERT_EQ(symlink("missing.txt", "dangling.txt"), 0);
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
    int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", dir.HostPath("sock.txt").c_str());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Closing the socket does not remove its name from the directory, so the search still meets
    // it.
    close(sock);
    // Without the needed privilege the call fails and the test goes on with the other kinds,
    // noting at the end that devices were not covered.
    bool haveDevice = mknod("device.txt", S_IFCHR | 0600, makedev(1, 3)) == 0; // needs root
    // Directories are admitted so that linkdir and realdir can show up; with mask 0 their absence
    // would say nothing about links.
    auto found = SearchAll("*.*", AttrDirectory);
    Names names;
    for (const auto& match : found)
        names.emplace_back(match.name);
    EXPECT_EQ(names, (Names { "LINK.TXT", "LINKDIR", "REALDIR", "TARGET.TXT" }));
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].size, 3); // the link shows its target
    // Only the directory bit is tested, so other attributes of the link's target do not matter
    // here.
    EXPECT_EQ(found[1].attrib & AttrDirectory, AttrDirectory);
    if (!haveDevice)
        GTEST_LOG_(INFO) << "no device node could be made; devices not covered";
}

TEST(DirectorySearch, FindNextAfterTheLastMatchSaysNoMoreFiles)
{
    TempDirectory dir;
    dir.MakeFile("one.txt", 1);
    DirectorySearch search;
    FindData match;
    ASSERT_TRUE(search.FindFirst("*.TXT", 0, match).ok());
    EXPECT_EQ(search.FindNext(match).error(), DosError::NoMoreFiles);
    // The same object can start another search after one has run out. A first search without a
    // match gives NoMoreFiles as well, not FileNotFound.
    EXPECT_EQ(search.FindFirst("*.DOC", 0, match).error(), DosError::NoMoreFiles);
}

TEST(DirectorySearch, ReadsTheDirectoryOnceAtFindFirst)
{
    TempDirectory dir;
    dir.MakeFile("a.txt", 1);
    dir.MakeFile("b.txt", 1);
    DirectorySearch search;
    FindData match;
    ASSERT_TRUE(search.FindFirst("*.*", 0, match).ok());
    // Made between the two calls, c.txt matches the mask but must not turn up: the search goes on
    // through the entries it read at FindFirst.
    dir.MakeFile("c.txt", 1);
    ASSERT_TRUE(search.FindNext(match).ok());
    EXPECT_STREQ(match.name, "B.TXT");
    EXPECT_EQ(search.FindNext(match).error(), DosError::NoMoreFiles);
}

}
}
