/*
 * Rescans the catalogue, renews the free space field and then tells the user of a scan that
 * failed.
 */
#include "RefreshListing.h"
#include "FreeSpaceText.h"
#include "messages/MessageIds.h"
#include <utility>

namespace zarvo {

void RefreshListing(
    Catalogue& catalogue, StatusLine& status, Messages& messages, std::optional<DirectorySnapshot> listed)
{
    const DosStatus scanned = catalogue.ScanDirectory(std::move(listed));
    ShowFreeSpace(status);
    // Read after the scan, which fills LastScan. A refused pattern also takes the totals field; an
    // unreadable directory only brings the message.
    if (const std::string& refused = catalogue.LastScan.refusedPattern; !refused.empty())
        status.SetFieldText(StatusField::Totals, messages.ShowText(msg::PatternTooLong, refused));
    else if (!scanned.ok())
        messages.ShowMessage(msg::DirectoryUnreadable, catalogue.LastScan.directory);
}

}
