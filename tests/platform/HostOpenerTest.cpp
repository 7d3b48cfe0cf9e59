// Opening a file with its associated program, over fake xdg-mime and xdg-open that record what
// they were given: every name reaches them as one argument, taken literally.
#include "platform/host/HostOpener.h"
#include "platform/host/HostSpawn.h"
#include "tests/support/FakeXdgUtils.h"
#include "tests/support/TempDirectory.h"
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace zarvo {
namespace {

using Call = test::FakeXdgUtils::Call;

class HostOpenerTest : public testing::Test {
protected:
    test::TempDirectory dir;
    test::FakeXdgUtils xdg;
};

struct NameRow {
    // Names the test, because gtest does not accept the blanks, dashes and quotes of the file
    // names themselves.
    const char* title;
    const char* name;
};

// Takes WithParamInterface, not TestWithParam, because HostOpenerTest already brings in
// testing::Test and a second copy of that base would be ambiguous.
class HostOpenerNames : public HostOpenerTest, public testing::WithParamInterface<NameRow> {};

TEST_P(HostOpenerNames, TheHostPathIsOneArgumentOfEveryCall)
{
    const std::string name = GetParam().name;
    dir.MakeFile(name, 10);
    const std::string path = dir.HostPath(name);
    EXPECT_EQ(OpenWithAssociatedProgram(path), OpenOutcome::Started);
    // The opener runs detached and may not have recorded its call when Started comes back, so the
    // test waits for it.
    EXPECT_EQ(xdg.WaitForOpen(), (std::vector<Call> { { path } }));
    // First the type of the file is asked for, then the program for that type. The path goes only
    // into the first query; the second gets the answer, text/plain.
    EXPECT_EQ(xdg.Calls("xdg-mime"),
        (std::vector<Call> { { "query", "filetype", path }, { "query", "default", "text/plain" } }));
    // Nothing of the name was run.
    EXPECT_FALSE(std::filesystem::exists(dir.HostPath("ran")));
    // Only the file made above is there. Had a shell seen a name such as $(touch ran).txt, the
    // touch would have added an entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(Names, HostOpenerNames,
    testing::Values(NameRow { "Blanks", "Holiday Photo 2024.jpg" }, NameRow { "LeadingDash", "-rf" },
        NameRow { "LeadingDashes", "--help.txt" }, NameRow { "Semicolon", "a;touch ran;.txt" },
        NameRow { "CommandSubstitution", "$(touch ran).txt" }, NameRow { "Backquotes", "`touch ran`" },
        NameRow { "Quotes", "it's \"here\".txt" }),
    [](const testing::TestParamInfo<NameRow>& info) { return std::string(info.param.title); });

struct OutcomeRow {
    const char* title;
    const char* filetype; // xdg-mime's answer; nullptr: it fails
    const char* program;
    const char* removed; // a program taken away, or ""
    OpenOutcome outcome;
    // Shows how far the opener got: 0 when xdg-mime cannot be run, 1 when it stops at the file
    // type, 2 when it also asked for the program.
    size_t mimeCalls;
};

class HostOpenerOutcomes : public HostOpenerTest, public testing::WithParamInterface<OutcomeRow> {};

TEST_P(HostOpenerOutcomes, OnlyATypeWithAProgramIsOpened)
{
    const OutcomeRow& row = GetParam();
    if (row.filetype)
        xdg.Answer(row.filetype, row.program);
    else
        xdg.FailFiletype();
    // An empty string means that both programs stay in place.
    if (*row.removed)
        xdg.Remove(row.removed);
    dir.MakeFile("notes.txt", 10);
    EXPECT_EQ(OpenWithAssociatedProgram(dir.HostPath("notes.txt")), row.outcome);
    EXPECT_EQ(xdg.Calls("xdg-mime").size(), row.mimeCalls);
    // Waits only when the viewer was started. Otherwise there is no call to wait for, and the
    // record must simply be empty.
    EXPECT_EQ(row.outcome == OpenOutcome::Started ? xdg.WaitForOpen().size() : xdg.Calls("xdg-open").size(),
        row.outcome == OpenOutcome::Started ? 1u : 0u);
}

// A type with a charset still finds its program. An empty type or one starting with a dash ends
// after one query, so it is never passed on as an option. A missing xdg-open is noticed only after
// both queries, hence 2 calls with NotStarted.
INSTANTIATE_TEST_SUITE_P(Answers, HostOpenerOutcomes,
    testing::Values(OutcomeRow { "TypeWithProgram", "text/plain", "viewer.desktop", "", OpenOutcome::Started, 2 },
        OutcomeRow { "TypeWithCharset", "text/plain; charset=us-ascii", "viewer.desktop", "", OpenOutcome::Started, 2 },
        OutcomeRow { "NoProgram", "application/x-zarvo", "", "", OpenOutcome::NoAssociatedProgram, 2 },
        OutcomeRow { "NoType", "", "viewer.desktop", "", OpenOutcome::NoAssociatedProgram, 1 },
        OutcomeRow { "TypeLikeAnOption", "--version", "viewer.desktop", "", OpenOutcome::NoAssociatedProgram, 1 },
        OutcomeRow { "FiletypeFails", nullptr, "", "", OpenOutcome::NotStarted, 1 },
        OutcomeRow { "NoXdgMime", "text/plain", "viewer.desktop", "xdg-mime", OpenOutcome::NotStarted, 0 },
        OutcomeRow { "NoXdgOpen", "text/plain", "viewer.desktop", "xdg-open", OpenOutcome::NotStarted, 2 }),
    [](const testing::TestParamInfo<OutcomeRow>& info) { return std::string(info.param.title); });

TEST_F(HostOpenerTest, ARelativePathIsNeverHandedOn)
{
    dir.MakeFile("-rf", 10);
    // The file exists in the working directory, so the refusal is for the relative path. Passed on
    // as it stands, the name would read as an option.
    EXPECT_EQ(OpenWithAssociatedProgram("-rf"), OpenOutcome::NotStarted);
    EXPECT_TRUE(xdg.Calls("xdg-mime").empty());
    EXPECT_TRUE(xdg.Calls("xdg-open").empty());
}

// The viewer runs in a session of its own, is nobody's child here, and leaves no child behind.
TEST_F(HostOpenerTest, TheViewerIsStartedDetached)
{
    dir.MakeFile("notes.txt", 10);
    ASSERT_EQ(OpenWithAssociatedProgram(dir.HostPath("notes.txt")), OpenOutcome::Started);
    // The opener must have run before its recorded process state can be read below.
    ASSERT_EQ(xdg.WaitForOpen().size(), 1u);
    errno = 0;
    // With WNOHANG a running child would give 0 and a finished, uncollected one its pid. Only a
    // process without children gets -1 with ECHILD.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    // /proc/<pid>/stat: pid (comm) state ppid pgrp session ...
    const std::string stat = xdg.OpenerStat();
    // The command name may itself contain blanks or brackets, so the fields are counted from the
    // last closing bracket. Adding 2 skips it and the blank: from "12 (sh) S 1 12 12" this leaves
    // "S 1 12 12".
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    char state = 0;
    long parent = 0, group = 0, session = 0;
    fields >> state >> parent >> group >> session;
    EXPECT_NE(parent, static_cast<long>(getpid())) << stat;
    // A different session means that the viewer is not tied to the terminal session of the program
    // that started it.
    EXPECT_NE(session, static_cast<long>(getsid(0))) << stat;
}

TEST(HostSpawnTest, OutputIsWhatTheProgramWroteAndAFailedExitFails)
{
    // The first element is the program's own name. printf repeats its format while arguments
    // remain, giving "a b|" and then "$(x)|", so each argument arrived whole and no shell expanded
    // the second.
    const auto echoed = RunForOutput("printf", { "printf", "%s|", "a b", "$(x)" });
    ASSERT_TRUE(echoed.ok());
    EXPECT_EQ(echoed.value(), "a b|$(x)|");
    // The program runs but exits with a failure status, which counts as an error even though there
    // is nothing wrong with its output.
    EXPECT_FALSE(RunForOutput("false", { "false" }).ok());
    EXPECT_FALSE(RunForOutput("zarvo-no-such-program", { "zarvo-no-such-program" }).ok());
    // Although the program is detached, a failure to start it still gets back to the caller, with
    // its cause.
    EXPECT_EQ(StartDetached("zarvo-no-such-program", { "zarvo-no-such-program" }).error(), DosError::FileNotFound);
}

}
}
