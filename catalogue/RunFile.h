#pragma once
// A double click (or Enter) on the file list: the file under the caret opened with the program
// its type is associated with.
#include "Catalogue.h"
#include "messages/Messages.h"

namespace zarvo {

// A type without a program is said (message 24, with the name as listed); every other failure,
// a file gone since the scan included, is not. An empty list does nothing.
void RunFile(Catalogue& catalogue, Messages& messages);

}
