#include "FileAttributes.h"
#include "messages/MessageIds.h"
#include "platform/DosAttribStore.h"
#include "platform/DosFileOps.h"

namespace zarvo {

namespace {

constexpr uint8_t NeedsStore = AttrHidden | AttrSystem | AttrArchive;

}

AttributesWritten WriteAttributes(std::string_view name, uint8_t word, Messages& messages)
{
    word &= StoredAttributeBits;
    DosStatus written = SetFileAttributes(name, word);
    if (!written.ok() && written.error() == DosError::NotSupported && (word & NeedsStore)) {
        // Only read-only can be kept without a store.
        written = SetFileAttributes(name, word & AttrReadOnly);
        if (written.ok() && (word & (AttrHidden | AttrSystem))) {
            messages.ShowMessage(msg::AttributeNotStorable, name);
            return AttributesWritten::Failed;
        }
    }
    if (!written.ok()) {
        messages.ShowMessage(msg::CannotSetAttributes, name);
        return AttributesWritten::Failed;
    }
    return AttributesWritten::Written;
}

uint8_t AttributeChange::ApplyTo(uint8_t attributes) const
{
    return static_cast<uint8_t>(((attributes & ~clear) | set) & StoredAttributeBits);
}

ChangeOutcome ChangeAttributes(const std::vector<int>& positions, AttributeChange change, FileOpsContext& context)
{
    context.cursor.ShowWaitCursor();
    ChangeOutcome outcome = ChangeOutcome::Changed;
    for (int position : positions) {
        const FileEntry& entry = context.table[static_cast<size_t>(position)];
        uint8_t word = change.ApplyTo(static_cast<uint8_t>(entry.Attrib));
        if (WriteAttributes(entry.Name, word, context.messages) == AttributesWritten::Failed)
            outcome = ChangeOutcome::SomeFailed;
    }
    context.refresh.RequestRefresh();
    return outcome;
}

}
