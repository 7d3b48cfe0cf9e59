#include "FileAttributes.h"
#include "catalogue/EntryRefusal.h"
#include "messages/MessageIds.h"
#include "platform/host/DosAttribStore.h"
#include <cstring>

namespace zarvo {

namespace {

constexpr uint8_t NeedsStore = AttrHidden | AttrSystem | AttrArchive;

std::string_view ShownName(const FileEntry& listed)
{
    return { listed.Name, strnlen(listed.Name, sizeof listed.Name) };
}

AttributesWritten Refused(DosError error, std::string_view name, CommandContext& context)
{
    ShowFailure(context.messages, error, error == DosError::NotPlainFile ? msg::LinkAttributesRefused : msg::CannotSetAttributes,
        name);
    return AttributesWritten::Failed;
}

// What WriteAttributes would meet before it writes, reported as it reports it; else the change said.
AttributesWritten WouldWriteAttributes(const FileEntry& listed, uint8_t word, CommandContext& context,
    DryRunReport& dryRun)
{
    const std::string_view name = ShownName(listed);
    const SnapshotEntry* entry = context.snapshot.FindShownName(name);
    const DosStatus writable = entry ? context.snapshot.MaySetAttributes(*entry) : DosStatus(DosError::FileNotFound);
    if (!writable.ok())
        return Refused(writable.error(), name, context);
    dryRun.WouldSetAttributes(entry->hostName, static_cast<uint8_t>(listed.Attrib & StoredAttributeBits), word);
    return AttributesWritten::Written;
}

}

AttributesWritten WriteAttributes(const FileEntry& listed, uint8_t word, CommandContext& context, uint8_t keep)
{
    const std::string_view name = ShownName(listed);
    word &= StoredAttributeBits;
    const SnapshotEntry* entry = context.snapshot.FindShownName(name);
    auto write = [&](uint8_t bits) {
        return entry ? context.snapshot.SetAttributes(*entry, bits, keep) : DosStatus(DosError::FileNotFound);
    };
    DosStatus written = write(word);
    if (!written.ok() && written.error() == DosError::NotSupported && (word & NeedsStore)) {
        // Only read-only can be kept without a store.
        written = write(word & AttrReadOnly);
        if (written.ok() && (word & (AttrHidden | AttrSystem))) {
            context.messages.ShowMessage(msg::AttributeNotStorable, name);
            return AttributesWritten::Failed;
        }
    }
    if (!written.ok())
        return Refused(written.error(), name, context);
    return AttributesWritten::Written;
}

uint8_t AttributeChange::ApplyTo(uint8_t attributes) const
{
    return static_cast<uint8_t>(((attributes & ~clear) | set) & StoredAttributeBits);
}

ChangeOutcome ChangeAttributes(const std::vector<int>& positions, AttributeChange change, CommandContext& context,
    DryRunReport* dryRun)
{
    context.cursor.ShowWaitCursor();
    ChangeOutcome outcome = ChangeOutcome::Changed;
    // What the change does not name is kept as the file has it when it is written.
    const uint8_t keep = static_cast<uint8_t>(StoredAttributeBits & ~(change.set | change.clear));
    for (int position : positions) {
        const FileEntry& listed = context.table[static_cast<size_t>(position)];
        const SnapshotEntry* entry = context.snapshot.FindShownName(ShownName(listed));
        if (entry && (change.clear & AttrHidden) && entry->hostName.starts_with('.')) {
            context.messages.ShowMessage(msg::HiddenByName, entry->hostName); // the name with its dot
            outcome = ChangeOutcome::SomeFailed;
        }
        uint8_t word = change.ApplyTo(static_cast<uint8_t>(listed.Attrib));
        const AttributesWritten written
            = dryRun ? WouldWriteAttributes(listed, word, context, *dryRun) : WriteAttributes(listed, word, context, keep);
        if (written == AttributesWritten::Failed)
            outcome = ChangeOutcome::SomeFailed;
    }
    context.refresh.RequestRefresh();
    return outcome;
}

}
