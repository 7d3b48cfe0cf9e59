/*
 * Follows the caret from its row to the table entry, then the snapshot entry and its host path,
 * and shows a message only when that path or the opening fails.
 */
#include "RunFile.h"
#include "messages/MessageIds.h"
#include "platform/host/HostOpener.h"
#include <cstring>

namespace zarvo {

void RunFile(Catalogue& catalogue, Messages& messages)
{
    const int caret = catalogue.List().CaretIndex();
    if (caret < 0 || caret >= catalogue.Count() || caret >= catalogue.Table.Count())
        return;
    const FileEntry& entry = catalogue.Table[static_cast<size_t>(caret)];
    // strnlen stops at the array's end, so a name that fills the field with no terminator is read
    // within bounds.
    const std::string name(entry.Name, strnlen(entry.Name, sizeof entry.Name));
    // The file the line shows, by its host name in the directory it was listed from.
    const SnapshotEntry* file = catalogue.Snapshot.FindShownName(name);
    if (!file)
        return;
    const auto hostPath = catalogue.Snapshot.HostPathOf(*file);
    // A path that cannot be built counts as NotStarted, sharing that message.
    const OpenOutcome opened = hostPath.ok() ? OpenWithAssociatedProgram(hostPath.value()) : OpenOutcome::NotStarted;
    if (opened == OpenOutcome::NoAssociatedProgram)
        messages.ShowMessage(msg::NoAssociatedProgram, name);
    else if (opened == OpenOutcome::NotStarted)
        messages.ShowMessage(msg::ProgramNotStarted, name);
}

}
