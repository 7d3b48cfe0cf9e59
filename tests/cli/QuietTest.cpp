// --quiet keeps back the lines that say what went well, never one that says what failed.
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDirectory.h"
#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(Quiet, SilencesTheSuccessLinesOnly)
{
    test::TempDirectory dir;
    dir.MakeFile("a.txt", 3);
    auto zarvo = [&](const std::vector<std::string>& args) {
        return test::RunProgram(ZARVO_BINARY, args, dir.Path(), dir.Path() + "/..");
    };
    const std::string saved = "zarvo: The dates and times of the listed files were saved in zarvo.log.\n";
    // A question answered by --yes is no line of success: it stays.
    const std::string asked = "zarvo: \"zarvo.log\" already exists. Replace it?\n";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const Case cases[] = {
        { "without --quiet", { "backup" }, 0, saved },
        { "--quiet", { "backup", "--yes", "--quiet" }, 0, asked },
        { "-q among short options", { "backup", "-yq" }, 0, asked },
        { "a failure is still told", { "backup", "-q" }, 1,
            asked + "zarvo: Nothing was written: --yes replaces the backup zarvo.log.\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = zarvo(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
}

}
}
