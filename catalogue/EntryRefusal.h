#pragma once
// The words for an entry a command left alone for what it is, not for a failure of the host: a
// link of another user's, a name that holds something else than was listed, stored attributes
// that cannot be read.
#include "ScanSummary.h"
#include "messages/MessageIds.h"
#include "messages/Messages.h"
#include "platform/host/DosResult.h"
#include <optional>

namespace zarvo {

// The message for such an error; nullopt for any other, which the command words itself.
std::optional<MessageId> RefusalMessage(DosError error);

// Shows the refusal's message for the name where the error is one, else `otherwise`.
void ShowFailure(Messages& messages, DosError error, MessageId otherwise, std::string_view name);

// One message for each link the scan left alone.
void ReportRefusedLinks(const ScanSummary& scan, Messages& messages);

}
