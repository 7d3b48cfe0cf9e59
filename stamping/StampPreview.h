#pragma once
// A stamp from a date source that the user sees first: the plan of the selected files shown in
// the change preview, each with its old and new time or why it is left, and applied only when
// the user confirms it.
#include "StampPlan.h"
#include "catalogue/Formatting.h"
#include "frontface/ChangePreview.h"
#include <string_view>
#include <vector>

namespace zarvo {

// One row a planned file, in the plan's order: its name in `names`, the times the run sets as
// it has them and as it would have them, and for a skipped file its reason.
std::vector<PreviewRow> PreviewRowsOf(const StampPlan& plan, NameForm names, const Messages& messages);

// NotRecorded: the change journal could not record the run (said), so nothing was stamped.
enum class PreviewedStamp { NothingSelected, ScanFailed, Cancelled, NotRecorded, Stamped, SomeFailed };

// Plans the modification times of the selected files from `source`, shows the plan under
// `title`, and on Apply sets them; each file that fails is said, and the list is refreshed.
// Cancel leaves every file as it was.
PreviewedStamp PreviewAndStamp(
    std::string_view title, DateSource& source, CommandContext& context, ChangePreview& preview);

}
