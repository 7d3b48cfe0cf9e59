/*
 * Sorts errors into refusals, which have a fixed message of their own, and the rest, for which the
 * caller supplies the wording.
 */
#include "EntryRefusal.h"

namespace zarvo {

std::optional<MessageId> RefusalMessage(DosError error)
{
    switch (error) {
    case DosError::ForeignLink:
        return msg::ForeignLinkLeftAlone;
    case DosError::NotAsListed:
        return msg::NotAsListed;
    case DosError::AttributesUnknown:
        return msg::AttributesUnknown;
    case DosError::TimeNotHeld:
        return msg::TimeNotHeld;
    // The empty result is what makes ShowFailure fall back on its `otherwise` message.
    default:
        return std::nullopt;
    }
}

void ShowFailure(Messages& messages, DosError error, MessageId otherwise, std::string_view name)
{
    messages.ShowMessage(RefusalMessage(error).value_or(otherwise), name);
}

void ReportRefusedLinks(const ScanSummary& scan, Messages& messages)
{
    for (const std::string& name : scan.refusedLinks)
        messages.ShowMessage(msg::ForeignLinkLeftAlone, name);
}

}
