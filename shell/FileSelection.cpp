#include "FileSelection.h"
#include "messages/MessageIds.h"
#include "platform/host/DosAttributes.h"
#include "platform/dos/DosNames.h"
#include <algorithm>

namespace zarvo {

namespace {

bool MatchesAny(std::string_view shownName, const std::vector<DosMask>& masks)
{
    return std::any_of(masks.begin(), masks.end(), [&](const DosMask& mask) { return mask.Matches(shownName); });
}

// A mask that reaches nothing listed did nothing the user asked for.
bool MatchesAnything(const Catalogue& catalogue, const std::string& maskText)
{
    const auto mask = DosMask::Parse(maskText);
    if (!mask)
        return false;
    const std::vector<DosMask> one { *mask };
    for (int i = 0; i < catalogue.Count(); ++i)
        if (MatchesAny(catalogue.Table[static_cast<size_t>(i)].Name, one))
            return true;
    return false;
}

// The list position showing this entry; -1 when it is not listed.
int ListedPosition(const Catalogue& catalogue, const SnapshotEntry& entry)
{
    for (int i = 0; i < catalogue.Count(); ++i)
        if (EqualsIgnoringAsciiCase(catalogue.Table[static_cast<size_t>(i)].Name, entry.ShownName()))
            return i;
    return -1;
}

}

bool IsHostNameOfAnEntry(const Catalogue& catalogue, const std::string& operand)
{
    const SnapshotEntry* entry = catalogue.Snapshot.ResolveTypedName(operand, NameFirst::Host);
    return entry && entry->hostName == operand;
}

Result<FileMasks, std::string> ReadFileMasks(const std::vector<std::string>& operands)
{
    if (operands.empty())
        return Failure { std::string("no MASK given") };
    FileMasks files;
    for (const auto& mask : operands) {
        if (mask.find_first_of(":\\/") != std::string::npos)
            return Failure { "a MASK names files in DIR, not a path: '" + mask + "'" };
        // A name is resolved as a name, never cut to 8.3 and matched. A mask the search
        // would refuse (empty, a second dot) matches nothing, as in the window.
        if (mask.find_first_of("*?") == std::string::npos) {
            files.names.push_back(mask);
            continue;
        }
        files.maskTexts.push_back(mask);
        if (auto parsedMask = DosMask::Parse(mask))
            files.masks.push_back(*parsedMask);
    }
    return files;
}

FileMasks NamesOnly(const std::vector<std::string>& names)
{
    FileMasks files;
    files.names = names;
    return files;
}

namespace {

// A name reaches its listed entry; else the user hears why not: it is hidden or a system file,
// or it names nothing listed.
void SelectNamed(const Catalogue& catalogue, const std::string& name, std::vector<bool>& chosen, Selection& selection)
{
    const SnapshotEntry* entry = catalogue.Snapshot.ResolveTypedName(name, NameFirst::Host);
    int position = entry ? ListedPosition(catalogue, *entry) : -1;
    if (position >= 0) {
        chosen[static_cast<size_t>(position)] = true;
        return;
    }
    bool hidden = entry && entry->kind == EntryKind::File && !catalogue.ViewAllFiles
        && (entry->attributes & (AttrHidden | AttrSystem));
    selection.unlisted.emplace_back(hidden ? msg::NotListedWithoutAll : msg::CannotStamp, name);
}

}

namespace {

// An operand that is exactly an entry's host name names that entry, wildcards and all: only one
// that names no entry is a mask.
FileMasks NamesAmongMasks(const Catalogue& catalogue, const FileMasks& files)
{
    FileMasks sorted;
    sorted.names = files.names;
    for (const auto& text : files.maskTexts) {
        if (IsHostNameOfAnEntry(catalogue, text)) {
            sorted.names.push_back(text);
            continue;
        }
        sorted.maskTexts.push_back(text);
        if (auto parsedMask = DosMask::Parse(text))
            sorted.masks.push_back(*parsedMask);
    }
    return sorted;
}

}

Selection SelectEntries(const Catalogue& catalogue, const FileMasks& operands)
{
    const FileMasks files = NamesAmongMasks(catalogue, operands);
    Selection selection;
    std::vector<bool> chosen(static_cast<size_t>(catalogue.Count()), false);
    for (int i = 0; i < catalogue.Count(); ++i)
        if (MatchesAny(catalogue.Table[static_cast<size_t>(i)].Name, files.masks))
            chosen[static_cast<size_t>(i)] = true;
    for (const auto& name : files.names)
        SelectNamed(catalogue, name, chosen, selection);
    for (const auto& text : files.maskTexts)
        if (!MatchesAnything(catalogue, text))
            selection.unlisted.emplace_back(msg::NoListedFile, text);
    for (int i = 0; i < catalogue.Count(); ++i)
        if (chosen[static_cast<size_t>(i)])
            selection.positions.push_back(i);
    return selection;
}

}
