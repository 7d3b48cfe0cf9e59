#pragma once
// What zarvo-window is asked on its command line: to open, in a directory or where it starts,
// or only to print its help or its version; anything else is bad usage, said in one line.
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

enum class WindowAsk { Open, Help, Version, BadUsage };

struct WindowCommandLine {
    WindowAsk ask { WindowAsk::Open };
    std::optional<std::string> directory; // Open: the directory to open in, as given
    std::string fault; // BadUsage: the line that says what is wrong
};

// `args`: the arguments after the program's name.
WindowCommandLine ParseWindowCommandLine(const std::vector<std::string>& args);
std::string WindowHelpText();

// The exit statuses of zarvo-window besides the window's own 0.
enum WindowExit { CannotStart = 1, BadUsage = 2, NoDisplay = 3 };

}
