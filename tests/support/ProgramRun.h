#pragma once
// Runs a built program as a user would, its output caught.
#include "HostFileText.h"
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zarvo::test {

struct ProgramRun {
    int status { -1 }; // exit status, -1 when it did not exit normally
    std::string out;
    std::string err;
    // RunProgramChangingItsListing: whether the machine let the program be traced, and whether
    // the change was made while it ran.
    bool traced { false };
    bool changed { false };
    // RunProgramSignalling: whether the signal was sent while the program ran.
    bool signalled { false };
};

// Changes to the test's environment for the program: variables removed, then variables set.
struct EnvironmentChange {
    std::vector<std::string> unset;
    std::vector<std::pair<std::string, std::string>> set;
};

// Starts `binary` with `args` in `workingDirectory`; standard output and error go through files
// in `scratchDirectory`, which must exist.
ProgramRun RunProgram(const std::string& binary, const std::vector<std::string>& args,
    const std::string& workingDirectory, const std::string& scratchDirectory,
    const EnvironmentChange& environment = {});

// As RunProgram, but the program is held (traced) just after its first read of the entries of
// `listedDirectory` (a host path as the kernel names it) has returned some, while `change` runs:
// the directory changes between the program's read and what it does with what it read.
ProgramRun RunProgramChangingItsListing(const std::string& binary, const std::vector<std::string>& args,
    const std::string& workingDirectory, const std::string& scratchDirectory, const std::string& listedDirectory,
    const std::function<void()>& change);

// As RunProgram, but `signal` is sent to the program as soon as `ready` (asked again and again
// while the program runs) says so; a program that ends first is not signalled.
ProgramRun RunProgramSignalling(const std::string& binary, const std::vector<std::string>& args,
    const std::string& workingDirectory, const std::string& scratchDirectory, int signal,
    const std::function<bool()>& ready);

// The lines of a text, each without its '\n'; a last line without one is kept.
std::vector<std::string> SplitLines(const std::string& text);

}
