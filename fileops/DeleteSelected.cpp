#include "DeleteSelected.h"
#include "ChosenHostNames.h"
#include "messages/MessageIds.h"
#include "platform/DosFileOps.h"

namespace zarvo {

DeleteOutcome DeleteSelected(const std::vector<int>& positions, FileOpsContext& context)
{
    context.cursor.ShowWaitCursor(); // the refresh the caller requests brings the arrow back
    DeleteOutcome outcome = DeleteOutcome::Deleted;
    const std::vector<std::string> hostNames = ChosenHostNames(positions, context);
    for (size_t i = 0; i < positions.size(); ++i) {
        if (!DeleteFileAnyAttributes(hostNames[i]).ok()) {
            context.messages.ShowMessage(msg::CannotDelete, context.table[static_cast<size_t>(positions[i])].Name);
            outcome = DeleteOutcome::SomeFailed;
        }
    }
    return outcome;
}

}
