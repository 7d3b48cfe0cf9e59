// 8.3 names, aliases and name resolution. The input is host names, one after a NUL each. Each
// alias is stable, a legal 8.3 name of the alias form, and the one its two steps give; a legal
// name shows upper-cased. In a directory of those names (made for real on the scratch drive)
// every entry shows a legal name of its own, the listing names them as the two passes over the
// names do, and the shown name, in either case, and the DOS path through it reach that entry.
// The names joined as one DOS path resolve inside the drive, if at all.
#include "FuzzSupport.h"
#include "ScratchDrive.h"
#include "platform/dos/DosDrives.h"
#include "platform/dos/DosPathResolution.h"
#include "platform/dos/DosNames.h"
#include "platform/dos/HostDirectory.h"
#include "platform/host/HostFiles.h"
#include "platform/dos/ShownNames.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

using namespace zarvo;

namespace {

namespace fs = std::filesystem;

bool IsAliasChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-' || c == '$' || c == '~';
}

bool IsBase36Digit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
}

std::string LowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

void CheckAlias(const std::string& name)
{
    const std::string alias = DosAlias(name);
    FUZZ_REQUIRE(alias == DosAlias(name));
    FUZZ_REQUIRE(alias == DosAliasName(name).View());
    FUZZ_REQUIRE(alias == DosAliasWithHash(name, DosAliasHash(name)).View());
    FUZZ_REQUIRE(DosAliasHash(name) <= 0x7fffffffu);
    FUZZ_REQUIRE(IsLegalDosName(alias));
    FUZZ_REQUIRE(alias.size() == 8 || (alias.size() >= 10 && alias.size() <= 12 && alias[8] == '.'));
    FUZZ_REQUIRE(IsAliasChar(alias[0]) && alias[6] == '~');
    for (int i : { 1, 2, 3, 4, 5, 7 })
        FUZZ_REQUIRE(IsBase36Digit(alias[i]));
    for (size_t i = 9; i < alias.size(); ++i)
        FUZZ_REQUIRE(IsAliasChar(alias[i]));
    const std::string shown = ShownDosName(name);
    FUZZ_REQUIRE(IsLegalDosName(shown));
    FUZZ_REQUIRE(shown == (IsLegalDosName(name) ? UpperAscii(name) : alias));
}

bool IsHostName(const std::string& name)
{
    return !name.empty() && name.size() <= 255 && name != "." && name != ".." && name.find('/') == std::string::npos
        && !IsTemporaryName(name);
}

// The two passes over the names in byte order, as the listing must give them.
std::vector<HostEntry> NamedInMemory(const std::set<std::string>& names)
{
    std::vector<HostEntry> entries;
    for (const std::string& name : names) {
        HostEntry entry;
        entry.hostName = name;
        entries.push_back(entry);
    }
    GiveShownNames(entries);
    return entries;
}

void CheckDirectory(const std::set<std::string>& names)
{
    const std::string directory = fuzz::ScratchDrive::Get().Work() + "/names";
    fs::remove_all(directory);
    fs::create_directory(directory);
    for (const std::string& name : names)
        std::ofstream(directory + "/" + name).put('x');

    const auto listing = ListHostDirectory(directory);
    FUZZ_REQUIRE(listing.ok());
    const auto& entries = listing.value()->Entries();
    const auto expected = NamedInMemory(names);
    FUZZ_REQUIRE(entries.size() == expected.size());
    std::set<std::string_view> shownNames;
    for (size_t i = 0; i < entries.size(); ++i) {
        const HostEntry& entry = entries[i];
        FUZZ_REQUIRE(entry.hostName == expected[i].hostName);
        FUZZ_REQUIRE(entry.ShownName() == expected[i].ShownName());
        FUZZ_REQUIRE(IsLegalDosName(entry.ShownName()));
        FUZZ_REQUIRE(shownNames.insert(entry.ShownName()).second);
        const std::string shown(entry.ShownName());
        // The shown name as typed upper-cased reaches it unless that is another entry's host name.
        if (listing.value()->FindHostName(shown) == nullptr)
            FUZZ_REQUIRE(listing.value()->ResolveTypedName(shown) == &entry);
        FUZZ_REQUIRE(listing.value()->ResolveTypedName(LowerAscii(shown)) == &entry);
        FUZZ_REQUIRE(listing.value()->FindHostName(entry.hostName) == &entry);
        const auto hostPath = HostPathOf("d:\\work\\names\\" + LowerAscii(shown));
        FUZZ_REQUIRE(hostPath.ok() && hostPath.value() == directory + "/" + std::string(entry.hostName));
    }
    // A host name reaches its own entry.
    for (const HostEntry& entry : entries)
        FUZZ_REQUIRE(listing.value()->ResolveTypedName(entry.hostName) == &entry);
}

// Any DOS path, absolute or relative to d:\work, resolves inside the drive or not at all.
void CheckPathStaysOnDrive(const std::string& dosPath)
{
    const std::string drive = fs::path(fuzz::ScratchDrive::Get().Work()).parent_path().string();
    const auto resolved = ResolveDosPath(dosPath);
    if (!resolved.ok())
        return;
    const std::string& host = resolved.value().hostPath;
    FUZZ_REQUIRE(host == drive || host.starts_with(drive + "/"));
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::set<std::string> names;
    for (const std::string& name : fuzz::Split(fuzz::Text(data, size), '\0', 12)) {
        CheckAlias(name);
        if (IsHostName(name))
            names.insert(name);
    }
    CheckDirectory(names);
    // The names as one path: d: is the only drive, so a path of another names nothing.
    std::string dosPath(fuzz::Text(data, size));
    std::replace(dosPath.begin(), dosPath.end(), '\0', '\\');
    if (dosPath.size() >= 2 && dosPath[1] == ':')
        dosPath[0] = 'd';
    CheckPathStaysOnDrive(dosPath);
    return 0;
}
