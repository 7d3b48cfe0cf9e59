#include "CommandRig.h"
#include "tests/support/HostFileText.h"
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

namespace zarvo::test {

ProgramRun CommandRig::Zarvo(const std::vector<std::string>& args, const std::string& workingDirectory) const
{
    return RunProgram(ZARVO_BINARY, args, dir.HostPath(workingDirectory), dir.HostPath(".."));
}

ProgramRun CommandRig::ZarvoAsNobody(const std::vector<std::string>& args, const std::string& workingDirectory) const
{
    EXPECT_EQ(chmod(dir.HostPath("..").c_str(), 0755), 0);
    // The user's change journal in a state directory of its own.
    const std::string state = dir.HostPath("../nobody-state");
    mkdir(state.c_str(), 0700);
    EXPECT_EQ(chown(state.c_str(), 65534, 65534), 0);
    std::vector<std::string> command { "--reuid=65534", "--regid=65534", "--clear-groups", ZARVO_BINARY };
    command.insert(command.end(), args.begin(), args.end());
    return RunProgram("/usr/bin/setpriv", command, dir.HostPath(workingDirectory), dir.HostPath(".."),
        { {}, { { "XDG_STATE_HOME", state } } });
}

void CommandRig::Write(const std::string& name, size_t size, char seed) const
{
    WriteHostFile(dir.HostPath(name), std::string(size, seed));
}

void CommandRig::MakeBackedUpDirectory(const std::string& name, char seed) const
{
    dir.MakeDirectory(name);
    Write(name + "/a.txt", 10, seed);
    Write(name + "/b.txt", 10, seed);
    ProgramRun backup = Zarvo({ "backup" }, name);
    ASSERT_EQ(backup.status, 0) << backup.err;
    const timespec times[2] = { { 0, UTIME_OMIT }, { 978307200, 0 } };
    ASSERT_EQ(utimensat(AT_FDCWD, dir.HostPath(name + "/b.txt").c_str(), times, 0), 0);
}

}

namespace zarvo::test {

std::vector<std::string> CommandRig::WithPaths(std::vector<std::string> args) const
{
    for (std::string& arg : args)
        if (arg.starts_with("@"))
            arg = dir.HostPath(arg.substr(1));
    return args;
}

std::vector<TreeState> CommandRig::Capture(const std::vector<std::string>& directories) const
{
    std::vector<TreeState> states;
    for (const std::string& name : directories)
        states.push_back(CaptureTree(dir.HostPath(name)));
    return states;
}

void CommandRig::ExpectRefused(const RefusalCase& refusal, RunAs user) const
{
    const std::vector<TreeState> before = Capture(refusal.kept);
    const std::vector<std::string> args = WithPaths(refusal.args);

    ProgramRun run
        = user == RunAs::Nobody ? ZarvoAsNobody(args, refusal.workingDirectory) : Zarvo(args, refusal.workingDirectory);

    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find(refusal.told), std::string::npos) << run.err;
    EXPECT_EQ(Capture(refusal.kept), before);
}

}
