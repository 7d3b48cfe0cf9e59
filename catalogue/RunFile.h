#pragma once
// A double click (or Enter) on the file list: the file under the caret opened with the program
// its type is associated with.
#include "Catalogue.h"
#include "messages/Messages.h"

namespace zarvo {

// A type without a program is said (message 24, with the name as listed), and so is a program
// that cannot be started, a file gone since the scan included (message 221). An empty list, or a
// file the list no longer holds, does nothing.
void RunFile(Catalogue& catalogue, Messages& messages);

}
