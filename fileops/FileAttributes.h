#pragma once
// Attribute words written to the listed files, each failure reported with a message of its own.
#include "catalogue/CommandContext.h"
#include "frontface/DryRunReport.h"
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace zarvo {

enum class AttributesWritten { Written, Failed };

// Writes `word` (read-only, hidden, system, archive) to the listed file, reached through the
// snapshot by its shown name; the bits in `keep` stay as the file has them. Where the file system
// keeps no stored attributes, an archive bit is dropped without a word, while a hidden or system
// bit is reported (the read-only bit is still set); a link is refused, and any other failure is
// reported and leaves the file as it was.
AttributesWritten WriteAttributes(const FileEntry& listed, uint8_t word, CommandContext& context, uint8_t keep = 0);

// The attributes a command line names: set these, clear those, keep every other bit.
struct AttributeChange {
    uint8_t set { 0 };
    uint8_t clear { 0 };

    bool Empty() const { return set == 0 && clear == 0; }
    uint8_t ApplyTo(uint8_t attributes) const;
};

enum class ChangeOutcome {
    Changed,
    SomeFailed,
    NotRecorded, // the change journal could not record the run (said): nothing written
};

// Gives each entry's file its own attributes with the change applied. Hidden cannot be cleared
// from a name that begins with a dot: that is said, and the rest of the change is made.
// With `dryRun`, each file whose attributes would be written is said there, old and new, and
// none is written.
ChangeOutcome ChangeAttributes(
    const std::vector<int>& positions, AttributeChange change, CommandContext& context, DryRunReport* dryRun = nullptr);

// Writes to each entry at `positions` the word `wordOf` gives it, the bits in `keep` as the file
// has them, as one run of `command` in the change journal; `beforeEach` comes first for each
// file (a note about it). A file the journal could not record is not written, and said so.
ChangeOutcome WriteAttributeRun(std::string_view command, const std::vector<int>& positions, uint8_t keep,
    const std::function<uint8_t(const FileEntry&)>& wordOf, CommandContext& context,
    const std::function<ChangeOutcome(const SnapshotEntry&)>& beforeEach = {});

}
