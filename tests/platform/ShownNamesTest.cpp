#include "PlatformTestSupport.h"
#include "tests/support/DosHandles.h"
#include "platform/dos/HostDirectory.h"
#include "platform/dos/ShownNames.h"
#include "tests/support/TempDirectory.h"
#include <algorithm>
#include <dirent.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zarvo {
namespace {

using test::TempDirectory;
using NameList = std::vector<std::pair<std::string, std::string>>; // host name, shown name

// The shown names one directory of `hostNames` gets, by host name.
std::map<std::string, std::string> ShownNamesOf(std::vector<std::string> hostNames)
{
    std::sort(hostNames.begin(), hostNames.end());
    std::vector<HostEntry> entries;
    for (const auto& name : hostNames)
        entries.push_back(HostEntry { name, {}, EntryKind::File });
    GiveShownNames(entries);
    std::map<std::string, std::string> shown;
    for (const auto& entry : entries)
        shown[std::string(entry.hostName)] = std::string(entry.ShownName());
    return shown;
}

struct DirectoryCase {
    const char* label;
    NameList names;
};

class DirectoryNames : public testing::TestWithParam<DirectoryCase> {};

TEST_P(DirectoryNames, EveryEntryShowsANameOfItsOwn)
{
    std::vector<std::string> hostNames;
    std::map<std::string, std::string> expected;
    for (const auto& [host, shown] : GetParam().names) {
        hostNames.push_back(host);
        expected[host] = shown;
    }
    EXPECT_EQ(ShownNamesOf(hostNames), expected);
}

// Worked out by hand from the naming rule: Samba's alias, raised by 1 past aliases already held.
INSTANTIATE_TEST_SUITE_P(Table, DirectoryNames,
    testing::Values(
        DirectoryCase { "NoCollisionAgreesWithSamba",
            { { "longfilename.txt", "LNHQX6~C.TXT" }, { "Holiday Photo 2024.jpg", "HCRV1I~L.JPG" },
                { "x.html", "XKCW69~8" }, { "CON.txt", "CSHOFG~F.TXT" }, { "Makefile.am", "MAKEFILE.AM" } } },
        DirectoryCase { "CaseTwins", { { "ChangeLog", "CQQREM~X" }, { "changelog", "CQQREM~Y" } } },
        DirectoryCase { "LegalNameHoldsAnotherNamesAlias", { { "x.html", "XKCW69~9" }, { "XKCW69~8", "XKCW69~8" } } },
        // Byte order puts ChangeLog first; the legal name still claims the alias in the first pass.
        DirectoryCase {
            "LegalNameLaterInByteOrderStillKeepsIt", { { "ChangeLog", "CQQREM~Y" }, { "cqqrem~x", "CQQREM~X" } } },
        DirectoryCase { "NaturalHashPair",
            { { "a long name 512789.txt", "A8O0D6~1.TXT" }, { "a long name 749192.txt", "A8O0D6~2.TXT" } } },
        // The list shows names lower-cased: readme.txt is its own shown form and claims it first.
        DirectoryCase { "LegalCaseTwinsLowerCaseKeepsTheName",
            { { "README.TXT", "RGHOGC~F.TXT" }, { "readme.txt", "README.TXT" } } },
        DirectoryCase { "LegalCaseTwinsWithoutALowerCaseOneFirstKeepsIt",
            { { "README.TXT", "README.TXT" }, { "ReadMe.txt", "RGHOGC~F.TXT" } } },
        DirectoryCase { "LegalCaseTripletsAliasesInByteOrder",
            { { "README.TXT", "RGHOGC~F.TXT" }, { "ReadMe.txt", "RGHOGC~G.TXT" }, { "readme.txt", "README.TXT" } } },
        DirectoryCase { "RaisedHashCarriesIntoTheNextDigit",
            { { "CHANGELOG", "CQQREM~X" }, { "CQQREM~Y", "CQQREM~Y" }, { "ChangeLog", "CQQREM~Z" },
                { "changelog", "CQQREN~0" } } },
        // wrap_85gqeu's hash is 0x7fffffff, the last one: the next is 0.
        DirectoryCase {
            "RaisedHashWrapsAt2To31", { { "wrap_85gqeu.txt", "W00000~0.TXT" }, { "WZIK0Z~J.TXT", "WZIK0Z~J.TXT" } } }),
    [](const auto& info) { return std::string(info.param.label); });

// The listing of a host directory, read as the DOS services read it.
std::shared_ptr<const HostListing> ReadListing(const std::string& path)
{
    DIR* directory = opendir(path.c_str());
    EXPECT_NE(directory, nullptr) << path;
    if (!directory)
        return nullptr;
    auto listing = HostListing::Read(directory);
    closedir(directory);
    EXPECT_TRUE(listing.ok()) << path;
    return listing.ok() ? listing.value() : nullptr;
}

// Every shown name is unique and a typed shown name reaches its own entry and no other.
void ExpectNamesOfTheirOwn(const std::string& path, size_t hostEntries)
{
    SCOPED_TRACE(path);
    auto listing = ReadListing(path);
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->Entries().size(), hostEntries);
    std::set<std::string> seen;
    for (const HostEntry& entry : listing->Entries()) {
        EXPECT_TRUE(seen.insert(std::string(entry.ShownName())).second) << entry.ShownName();
        const HostEntry* resolved = listing->ResolveTypedName(entry.ShownName());
        ASSERT_NE(resolved, nullptr) << entry.ShownName();
        EXPECT_EQ(resolved->hostName, entry.hostName) << entry.ShownName();
    }
}

// The kernel headers' netfilter directory holds several pairs of names that differ in case only.
TEST(ShownNamesOnARealTree, KernelNetfilterHeaders)
{
    namespace fs = std::filesystem;
    const fs::path source = "/usr/include/linux/netfilter";
    std::error_code error;
    // The C library's headers need the kernel's, so a machine that builds this has them.
    ASSERT_TRUE(fs::is_directory(source, error)) << source << " is missing (it comes with linux-libc-dev)";
    TempDirectory dir;
    const fs::path copy = dir.HostPath("netfilter");
    fs::copy(source, copy, fs::copy_options::recursive, error);
    ASSERT_FALSE(error) << error.message();

    std::vector<fs::path> directories { copy };
    for (const auto& entry : fs::recursive_directory_iterator(copy))
        if (entry.is_directory())
            directories.push_back(entry.path());
    for (const auto& directory : directories) {
        size_t entries = static_cast<size_t>(std::distance(fs::directory_iterator(directory), {}));
        ExpectNamesOfTheirOwn(directory, entries);
    }

    // The case twins, as worked out by hand.
    auto listing = ReadListing(copy);
    ASSERT_TRUE(listing);
    const NameList twins { { "xt_CONNMARK.h", "X5R9SG~X.H" }, { "xt_connmark.h", "X5R9SG~Y.H" },
        { "xt_MARK.h", "X09LSX~B.H" }, { "xt_mark.h", "XT_MARK.H" }, { "xt_TCPMSS.h", "XYDV94~G.H" },
        { "xt_tcpmss.h", "XYDV94~H.H" } };
    for (const auto& [host, shown] : twins) {
        const HostEntry* entry = listing->FindHostName(host);
        ASSERT_NE(entry, nullptr) << host << " is missing from " << source;
        EXPECT_EQ(entry->ShownName(), shown) << host;
    }
}

// A mask search shows each twin under its own name, and each name opens its own file.
TEST(ShownNamesThroughTheServices, EachTwinIsReachedByItsOwnName)
{
    TempDirectory dir;
    dir.MakeFile("ChangeLog", 1);
    dir.MakeFile("changelog", 2);

    EXPECT_EQ(test::SearchNames("*.*", 0), (std::vector<std::string> { "CQQREM~X", "CQQREM~Y" }));
    for (const auto& [shown, size] : { std::pair<const char*, uint32_t> { "CQQREM~X", 1 }, { "cqqrem~y", 2 } }) {
        auto handle = OpenFile(shown, OpenAccess::Read);
        ASSERT_TRUE(handle.ok()) << shown;
        char buffer[8];
        auto read = ReadFile(handle.value(), buffer, sizeof buffer);
        EXPECT_TRUE(read.ok() && read.value() == size) << shown;
        EXPECT_TRUE(CloseFile(handle.value()).ok());
    }
}

}
}
