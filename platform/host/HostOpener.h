#pragma once
// Opening a file with the program the desktop associates with its type, as a file manager's
// double click does: xdg-mime names the type and its program, xdg-open starts it.
#include <string>

namespace zarvo {

enum class OpenOutcome {
    Started,
    NoAssociatedProgram, // the file's type has none, or is none xdg-mime knows
    NotStarted, // xdg-mime or xdg-open could not be run, or failed
};

// `hostPath` must be absolute: a path that begins with '/' is never taken for an option or a
// URL, whatever its name.
OpenOutcome OpenWithAssociatedProgram(const std::string& hostPath);

}
