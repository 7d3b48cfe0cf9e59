#pragma once
// Runs a built program as a user would, its output caught.
#include "HostFileText.h"
#include <string>
#include <utility>
#include <vector>

namespace zarvo::test {

struct ProgramRun {
    int status { -1 }; // exit status, -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Changes to the test's environment for the program: variables removed, then variables set.
struct EnvironmentChange {
    std::vector<std::string> unset;
    std::vector<std::pair<std::string, std::string>> set;
};

// Starts `binary` with `args` in `workingDirectory`; standard output and error go through files
// in `scratchDirectory`, which must exist.
ProgramRun RunProgram(const std::string& binary, const std::vector<std::string>& args,
    const std::string& workingDirectory, const std::string& scratchDirectory, const EnvironmentChange& environment = {});

// The lines of a text, each without its '\n'; a last line without one is kept.
std::vector<std::string> SplitLines(const std::string& text);

}
