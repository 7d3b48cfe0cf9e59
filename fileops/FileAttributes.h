#pragma once
// Attribute words written to the listed files, each failure reported with a message of its own.
#include "FileOpsContext.h"
#include <cstdint>
#include <string_view>
#include <vector>

namespace zarvo {

enum class AttributesWritten { Written, Failed };

// Writes `word` (read-only, hidden, system, archive) to the file. Where the file system keeps
// no stored attributes, an archive bit is dropped without a word, while a hidden or system bit
// is reported (the read-only bit is still set); any other failure is reported and leaves the
// file as it was.
AttributesWritten WriteAttributes(std::string_view name, uint8_t word, Messages& messages);

// The attributes a command line names: set these, clear those, keep every other bit.
struct AttributeChange {
    uint8_t set { 0 };
    uint8_t clear { 0 };

    bool Empty() const { return set == 0 && clear == 0; }
    uint8_t ApplyTo(uint8_t attributes) const;
};

enum class ChangeOutcome { Changed, SomeFailed };

// Gives each entry's file its own attributes with the change applied.
ChangeOutcome ChangeAttributes(const std::vector<int>& positions, AttributeChange change, FileOpsContext& context);

}
