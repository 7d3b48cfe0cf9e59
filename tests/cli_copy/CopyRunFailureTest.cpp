// The command line's answers to a copy run whose host calls fail: a file that cannot be read is
// left with a line giving the system's reason, the run goes on with the rest, and a move deletes
// exactly the sources it copied.
#include "platform/host/HostFaults.h"
#include "shell/ConsoleCopyDialog.h"
#include "shell/ConsoleMessageBoxes.h"
#include "tests/support/CopyRig.h"
#include "tests/support/CaughtStream.h"
#include <cerrno>

namespace zarvo::test {
namespace {

struct ReadFailureCase {
    const char* name;
    FileOpMode mode;
    int error;
    const char* reason; // the system's words for it, never those of another error of its class
    std::vector<std::string> sourcesLeft;
};

class CommandLineReadFailureTest : public CopyRig, public testing::WithParamInterface<ReadFailureCase> {
protected:
    CaughtStream caught;
    ConsoleMessageBoxes consoleBoxes { QuestionPolicy::DeclineQuestions, caught.Stream() };
    Messages consoleMessages { strings, consoleBoxes };
    ConsoleCopyDialog console { consoleMessages, consoleBoxes, ReplacePolicy::Keep, caught.Stream() };
};

TEST_P(CommandLineReadFailureTest, SkipsTheFileWithTheReasonAndGoesOn)
{
    Make("a.txt", 10, 'a');
    Make("b.bin", SeveralStepsBytes, 'b');
    Make("c.txt", 10, 'c');
    const std::string a = Contents(dir.HostPath("a.txt"));
    const std::string c = Contents(dir.HostPath("c.txt"));
    dir.MakeDirectory("out");
    Select({ "a.txt", "b.bin", "c.txt" });
    // Bytes go by read and write (no copy by range); the fourth read is b.bin's second step:
    // a.txt takes two (its bytes, then the end), b.bin's first step one.
    // A move copies here as it does across file systems, where its bytes are read.
    ArmHostFault({ CallBit(HostCall::Read), 4, GetParam().error, FaultForm::Error,
        CallBit(HostCall::CopyFileRange) | CallBit(HostCall::MoveEntry), ENOSYS });
    FileOpOutcome outcome = Run(GetParam().mode, { "out" }, console);
    HostFaultRecord record = DisarmHostFaults();
    console.ReportNotCopied();
    EXPECT_TRUE(record.fired);
    EXPECT_EQ(outcome, FileOpOutcome::Partial);
    EXPECT_EQ(caught.Lines(),
        (std::vector<std::string> {
            "zarvo: 123:d:\\work\\b.bin:" + std::string(GetParam().reason), "zarvo: 126:1:3" }));
    EXPECT_EQ(Contents(dir.HostPath("out/a.txt")), a);
    EXPECT_EQ(Contents(dir.HostPath("out/c.txt")), c); // after the failure
    EXPECT_FALSE(Exists(dir.HostPath("out/b.bin")));
    EXPECT_TRUE(Temporaries(dir.HostPath("out")).empty());
    std::vector<std::string> left;
    for (const char* name : { "a.txt", "b.bin", "c.txt" })
        if (Exists(dir.HostPath(name)))
            left.push_back(name);
    EXPECT_EQ(left, GetParam().sourcesLeft);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandLineReadFailureTest,
    testing::Values(ReadFailureCase { "Copy", ModeCopy, EIO, "Input/output error", { "a.txt", "b.bin", "c.txt" } },
        ReadFailureCase { "Move", ModeMove, EIO, "Input/output error", { "b.bin" } },
        ReadFailureCase { "StaleHandle", ModeCopy, ESTALE, "Stale file handle", { "a.txt", "b.bin", "c.txt" } }),
    [](const auto& info) { return std::string(info.param.name); });

class CommandLineDateTest : public CommandLineReadFailureTest {};

// The copy is kept with today's date, and the line says why its own date could not be set.
TEST_F(CommandLineDateTest, ADateThatCannotBeSetIsSaidWithTheReason)
{
    Make("a.txt", 10, 'a');
    dir.MakeDirectory("out");
    Select({ "a.txt" });
    ArmHostFault({ CallBit(HostCall::Futimens), 1, EPERM, FaultForm::Error });
    FileOpOutcome outcome = Run(ModeCopy, { "out" }, console);
    EXPECT_TRUE(DisarmHostFaults().fired);
    EXPECT_EQ(outcome, FileOpOutcome::Partial);
    EXPECT_EQ(caught.Lines(), (std::vector<std::string> { "zarvo: 127:d:\\work\\out\\a.txt:Operation not permitted" }));
    EXPECT_TRUE(Exists(dir.HostPath("out/a.txt")));
}

}
}
