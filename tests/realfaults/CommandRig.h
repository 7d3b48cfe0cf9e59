#pragma once
// The built program run on the files of a test directory, as root's user or as user 65534.
#include "TreeState.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace zarvo::test {

// A command the host refuses: it must fail (exit 1), say so, and change nothing.
struct RefusalCase {
    const char* name;
    const char* workingDirectory; // relative to the test's
    std::vector<std::string> args; // "@name" stands for the test's directory `name`
    const char* told; // a part of what standard error says
    std::vector<std::string> kept; // directories left as they were
};

inline void PrintTo(const RefusalCase& refusal, std::ostream* out)
{
    *out << refusal.name;
}

enum class RunAs { TestUser, Nobody };

class CommandRig : public testing::Test {
protected:
    // In `workingDirectory` (relative to the test's), as the test's own user.
    ProgramRun Zarvo(const std::vector<std::string>& args, const std::string& workingDirectory = ".") const;
    // The same as user 65534; the test's directories above it are opened up for that user.
    ProgramRun ZarvoAsNobody(const std::vector<std::string>& args, const std::string& workingDirectory = ".") const;
    // A file of `size` bytes `seed` at `name` below the test's directory.
    void Write(const std::string& name, size_t size, char seed = 'a') const;
    // The directory `name` with a.txt and b.txt of `seed` and a backup of their dates, b.txt
    // dated since (2001-01-01), so that a restore has a date to put back.
    void MakeBackedUpDirectory(const std::string& name, char seed) const;
    // The arguments with each "@name" made the host path of the test's directory `name`.
    std::vector<std::string> WithPaths(std::vector<std::string> args) const;
    // The state of each directory (relative to the test's), in order.
    std::vector<TreeState> Capture(const std::vector<std::string>& directories) const;
    // Runs the case's command and checks that it was refused as the case says.
    void ExpectRefused(const RefusalCase& refusal, RunAs user) const;

    TempDirectory dir;
};

}
