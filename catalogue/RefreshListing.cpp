#include "RefreshListing.h"
#include "FreeSpaceText.h"
#include "messages/MessageIds.h"

namespace zarvo {

void RefreshListing(Catalogue& catalogue, StatusLine& status, Messages& messages)
{
    const DosStatus scanned = catalogue.ScanDirectory();
    ShowFreeSpace(status);
    if (const std::string& refused = catalogue.LastScan.refusedPattern; !refused.empty())
        status.SetFieldText(StatusField::Totals, messages.ShowText(msg::PatternTooLong, refused));
    else if (!scanned.ok())
        messages.ShowMessage(msg::DirectoryUnreadable, catalogue.LastScan.directory);
}

}
