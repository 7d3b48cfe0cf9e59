#pragma once
// The window's refresh of its listing, after a change of directory, a file operation or an edit
// of the pattern.
#include "Catalogue.h"
#include "frontface/StatusLine.h"
#include "messages/Messages.h"

namespace zarvo {

// Scans the current directory again and shows the free space of its own file system (field 152),
// which a change of directory or a file operation may have changed. A directory that cannot be
// read whole is said (message 26) and lists nothing: the window has nothing more to do about it.
// `listed` as for ScanDirectory.
void RefreshListing(Catalogue& catalogue, StatusLine& status, Messages& messages,
    std::optional<DirectorySnapshot> listed = std::nullopt);

}
