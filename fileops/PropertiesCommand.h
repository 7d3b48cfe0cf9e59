#pragma once
// Properties...: the selected entries' attributes shown in the properties dialog; OK writes the
// one word its boxes describe to every selected file.
#include "catalogue/CommandContext.h"
#include "PropertiesDialog.h"
#include <string>

namespace zarvo {

enum class PropertiesOutcome { NothingSelected, Cancelled, Written, SomeFailed };

// `selectedBytesText` is the selection's total as the status line shows it.
PropertiesOutcome PropertiesCommand(
    CommandContext& context, PropertiesDialog& dialog, const std::string& selectedBytesText);

}
