#pragma once
// The files a command acts on, chosen once when it starts: by host name, so that its own
// deletions and renames, which hand the other entries' aliases out afresh, never move what a
// later step reaches.
#include "catalogue/CommandContext.h"
#include <string>
#include <vector>

namespace zarvo {

// The name to reach each listed entry by, in the order given: its host name where the DOS
// services read that as one name in the directory, else (a '\' in it, or a drive's "x:") the
// name the list shows.
std::vector<std::string> ChosenHostNames(const std::vector<int>& positions, const CommandContext& context);

}
