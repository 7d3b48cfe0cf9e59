#include "DeleteSelected.h"
#include "catalogue/EntryRefusal.h"
#include "messages/MessageIds.h"
#include <cstring>
#include <string>

namespace zarvo {

DeleteOutcome DeleteSelected(const std::vector<int>& positions, CommandContext& context, DryRunReport* dryRun)
{
    context.cursor.ShowWaitCursor(); // the refresh the caller requests brings the arrow back
    DeleteOutcome outcome = DeleteOutcome::Deleted;
    for (int position : positions) {
        const FileEntry& listed = context.table[static_cast<size_t>(position)];
        // The file as the list shows it: by its shown name in the directory it was listed from.
        const SnapshotEntry* entry
            = context.snapshot.FindShownName({ listed.Name, strnlen(listed.Name, sizeof listed.Name) });
        // Kept before the delete: the snapshot drops the entry with the file.
        const std::string hostName = entry ? std::string(entry->hostName) : std::string();
        const DosStatus deleted = !entry ? DosStatus(DosError::FileNotFound)
            : dryRun                     ? context.snapshot.MayDelete(*entry)
                                         : context.snapshot.Delete(*entry);
        if (deleted.ok() && dryRun)
            dryRun->WouldDelete(entry->hostName);
        else if (deleted.ok() && context.done)
            context.done->Deleted(hostName);
        if (!deleted.ok()) {
            ShowFailure(context.messages, deleted.error(), msg::CannotDelete, listed.Name);
            outcome = DeleteOutcome::SomeFailed;
        }
    }
    return outcome;
}

}
