#pragma once
// Where Zarvo keeps its own files: $XDG_CONFIG_HOME/zarvo, by default ~/.config/zarvo.
#include <string>

namespace zarvo {

// The path only; nothing is created.
std::string ZarvoConfigDirectory();
// $XDG_STATE_HOME/zarvo, by default ~/.local/state/zarvo: the change journal. The path only.
std::string ZarvoStateDirectory();

}
