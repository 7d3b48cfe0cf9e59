#pragma once
// Where Zarvo keeps its own files: $XDG_CONFIG_HOME/zarvo, by default ~/.config/zarvo.
#include <string>

namespace zarvo {

// The path only; nothing is created.
std::string ZarvoConfigDirectory();

}
