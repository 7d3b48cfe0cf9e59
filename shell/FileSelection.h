#pragma once
// The files a command-line command acts on: the listed entries that its masks and names reach,
// as the file list would have them selected.
#include "catalogue/Catalogue.h"
#include "messages/ResourceStrings.h"
#include "platform/dos/DosMask.h"
#include "base/Result.h"
#include <string>
#include <utility>
#include <vector>

namespace zarvo {

// The operands as typed: masks with wildcards, and names without, each of which names one file.
// A "mask" that is exactly an entry's host name is a name too; SelectEntries decides that
// against the listing.
struct FileMasks {
    std::vector<DosMask> masks;
    std::vector<std::string> names;
    std::vector<std::string> maskTexts; // every mask as typed, a refused one too
};

// True when the operand is exactly the host name of an entry of the listed directory.
bool IsHostNameOfAnEntry(const Catalogue& catalogue, const std::string& operand);

// The operands taken apart; a path among them, or none at all, is the fault line.
Result<FileMasks, std::string> ReadFileMasks(const std::vector<std::string>& operands);

// Names read from a list (--files-from): each a name only, never a mask, whatever it holds.
FileMasks NamesOnly(const std::vector<std::string>& names);

// The listed entries that the masks and names reach, each once and in list order, and what
// the user must hear about the rest.
struct Selection {
    std::vector<int> positions;
    // Names, and masks, that reach no listed file: each one's message and the text as typed.
    std::vector<std::pair<MessageId, std::string>> unlisted;
};

Selection SelectEntries(const Catalogue& catalogue, const FileMasks& files);

}
