#include "RefreshListing.h"
#include "FreeSpaceText.h"
#include "messages/MessageIds.h"

namespace zarvo {

DosStatus RefreshListing(Catalogue& catalogue, StatusLine& status, Messages& messages)
{
    DosStatus scanned = catalogue.ScanDirectory();
    ShowFreeSpace(status);
    if (!scanned.ok())
        messages.ShowMessage(msg::DirectoryUnreadable, catalogue.LastScan.directory);
    return scanned;
}

}
