#include "MovedSources.h"
#include "catalogue/EntryRefusal.h"
#include "catalogue/Formatting.h"
#include "messages/MessageIds.h"
#include "platform/dos/SourceDeletion.h"

namespace zarvo {

namespace {

DosResult<SourceDeletion> DeleteOne(const CopiedSource& source, const CommandContext& context, DryRunReport* dryRun)
{
    const char* name = context.table[static_cast<size_t>(source.position)].Name;
    const SnapshotEntry* entry = context.snapshot.FindShownName(name);
    if (!entry)
        return DosError::FileNotFound;
    // What is stored could not be read: it might have kept the file from being moved.
    if (entry->store == StoreRead::Closed)
        return DosError::AttributesUnknown;
    if (dryRun) {
        // Nothing was copied: the source is still the file it was.
        TRY(context.snapshot.MayDelete(*entry));
        return SourceDeletion::Deleted;
    }
    return DeleteIfUnchanged(context.snapshot, *entry, source.version);
}

}

MovedSourcesOutcome DeleteMovedSources(
    const std::vector<CopiedSource>& copied, CommandContext& context, DryRunReport* dryRun)
{
    if (copied.empty())
        return MovedSourcesOutcome::AllDeleted;
    context.cursor.ShowWaitCursor(); // the refresh the caller requests brings the arrow back
    bool changed = false;
    bool refused = false;
    for (const CopiedSource& source : copied) {
        if (source.by == MovedBy::Rename)
            continue; // moved whole: no source is left
        const char* name = context.table[static_cast<size_t>(source.position)].Name;
        auto deleted = DeleteOne(source, context, dryRun);
        if (!deleted.ok()) {
            ShowFailure(context.messages, deleted.error(), msg::CannotDelete, name);
            refused = true;
        } else if (deleted.value() == SourceDeletion::KeptChanged) {
            context.messages.ShowMessage(msg::MovedSourceChanged, name);
            changed = true;
        }
    }
    if (refused) {
        std::string shown = context.curDir;
        context.messages.ShowMessage(msg::MovedSourceKept, AbbreviatePath(40, 4, shown));
    }
    return changed || refused ? MovedSourcesOutcome::SomeKept : MovedSourcesOutcome::AllDeleted;
}

}
