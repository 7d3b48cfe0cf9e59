#include "ProgramRun.h"
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zarvo::test {

namespace {

enum class Traced { No, Yes };

// The child's side: output to the files, the environment changed, then the program.
[[noreturn]] void StartProgram(const std::string& binary, const std::vector<std::string>& args,
    const std::string& workingDirectory, const std::string& outPath, const std::string& errPath,
    const EnvironmentChange& environment, Traced traced)
{
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || chdir(workingDirectory.c_str()) != 0)
        _exit(127);
    dup2(out, 1);
    dup2(err, 2);
    for (const auto& name : environment.unset)
        unsetenv(name.c_str());
    for (const auto& [name, value] : environment.set)
        setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv { const_cast<char*>(binary.c_str()) };
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    if (traced == Traced::Yes && (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0 || raise(SIGSTOP) != 0))
        _exit(127);
    execv(binary.c_str(), argv.data());
    _exit(127);
}

ProgramRun Finish(pid_t child, const std::string& outPath, const std::string& errPath)
{
    ProgramRun run;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadHostFile(outPath);
    run.err = ReadHostFile(errPath);
    return run;
}

// The directory a descriptor of the child is open on.
std::string DirectoryOf(pid_t child, uint64_t fd)
{
    const std::string link = "/proc/" + std::to_string(child) + "/fd/" + std::to_string(fd);
    char target[PATH_MAX];
    ssize_t length = readlink(link.c_str(), target, sizeof target);
    return length > 0 ? std::string(target, static_cast<size_t>(length)) : std::string();
}

// Steps the child from system call to system call until a read of `directory`'s entries has
// returned some; then runs `change` and lets the child go on untraced. False when the child
// ended first or could not be traced.
bool HoldAtFirstListing(pid_t child, const std::string& directory, const std::function<void()>& change)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
        return false;
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    bool listing = false;
    int signal = 0;
    while (ptrace(PTRACE_SYSCALL, child, nullptr, signal) == 0 && waitpid(child, &status, 0) == child) {
        if (WIFEXITED(status) || WIFSIGNALED(status))
            return false;
        signal = 0;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status) == SIGTRAP || WSTOPSIG(status) == SIGSTOP ? 0 : WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info {};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0)
            return false;
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY)
            listing = info.entry.nr == SYS_getdents64 && DirectoryOf(child, info.entry.args[0]) == directory;
        else if (info.op == PTRACE_SYSCALL_INFO_EXIT && listing && info.exit.rval > 0) {
            change();
            ptrace(PTRACE_DETACH, child, nullptr, 0);
            return true;
        }
    }
    return false;
}

}

ProgramRun RunProgram(const std::string& binary, const std::vector<std::string>& args,
    const std::string& workingDirectory, const std::string& scratchDirectory, const EnvironmentChange& environment)
{
    const std::string outPath = scratchDirectory + "/stdout";
    const std::string errPath = scratchDirectory + "/stderr";
    pid_t child = fork();
    if (child == 0)
        StartProgram(binary, args, workingDirectory, outPath, errPath, environment, Traced::No);
    return Finish(child, outPath, errPath);
}

ProgramRun RunProgramChangingItsListing(const std::string& binary, const std::vector<std::string>& args,
    const std::string& workingDirectory, const std::string& scratchDirectory, const std::string& listedDirectory,
    const std::function<void()>& change)
{
    const std::string outPath = scratchDirectory + "/stdout";
    const std::string errPath = scratchDirectory + "/stderr";
    pid_t child = fork();
    if (child == 0)
        StartProgram(binary, args, workingDirectory, outPath, errPath, {}, Traced::Yes);
    const bool changed = child > 0 && HoldAtFirstListing(child, listedDirectory, change);
    ProgramRun run = Finish(child, outPath, errPath);
    run.changed = changed;
    return run;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

}
