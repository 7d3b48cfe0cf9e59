#include "DeleteSelected.h"
#include "messages/MessageIds.h"
#include "platform/DosFileOps.h"

namespace zarvo {

DeleteOutcome DeleteSelected(const std::vector<int>& positions, FileOpsContext& context)
{
    context.cursor.ShowWaitCursor(); // the refresh the caller requests brings the arrow back
    DeleteOutcome outcome = DeleteOutcome::Deleted;
    for (int position : positions) {
        const char* name = context.table[static_cast<size_t>(position)].Name;
        if (!DeleteFileAnyAttributes(name).ok()) {
            context.messages.ShowMessage(msg::CannotDelete, name);
            outcome = DeleteOutcome::SomeFailed;
        }
    }
    return outcome;
}

}
