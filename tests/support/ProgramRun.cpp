/*
 * Forks a child that sends its output to two files and becomes the program, while the parent waits
 * for its end and collects the exit status and both texts. The three runners share StartProgram
 * and Finish and differ in what the parent does in between: nothing, tracing system calls up to a
 * directory read, or polling a condition and sending a signal. A child's end can be waited for
 * only once, so a step that meets it early passes the status to Finish in `reaped`.
 */
#include "ProgramRun.h"
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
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
    // Both files are opened before chdir, so a relative scratch path counts from the test's
    // directory. A relative `binary` is resolved after it, from the new one.
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // _exit skips the exit handlers and stream buffers that fork copied from the test. The run
    // then shows status 127, just as if the program had returned it.
    if (out < 0 || err < 0 || chdir(workingDirectory.c_str()) != 0)
        _exit(127);
    dup2(out, 1);
    dup2(err, 2);
    // Removal comes first, so a variable named in both lists ends up set.
    for (const auto& name : environment.unset)
        unsetenv(name.c_str());
    for (const auto& [name, value] : environment.set)
        setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv { const_cast<char*>(binary.c_str()) };
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // Makes the parent the tracer, then stops, so that the parent can set its options before the
    // program's first instruction.
    if (traced == Traced::Yes && (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0 || raise(SIGSTOP) != 0))
        _exit(127);
    execv(binary.c_str(), argv.data());
    _exit(127);
}

// Waits for the child, unless its end was waited for already (`reaped`).
ProgramRun Finish(
    pid_t child, const std::string& outPath, const std::string& errPath, std::optional<int> reaped = std::nullopt)
{
    ProgramRun run;
    int status = reaped.value_or(0);
    // A failed fork arrives here as a negative pid and gives the default result, with status -1.
    if (!reaped && (child < 0 || waitpid(child, &status, 0) != child))
        return run;
    // An exit with 3 gives 3; an end by a signal gives -1.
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
    // readlink adds no terminating zero, so the length bounds the text. A failure gives an empty
    // string.
    return length > 0 ? std::string(target, static_cast<size_t>(length)) : std::string();
}

enum class Held { Changed, NeverListed, Untraceable };

// Steps the child from system call to system call until a read of `directory`'s entries has
// returned some; then runs `change` and lets the child go on untraced. A child that cannot be
// traced after all is killed, never left stopped.
// A child that ended meanwhile leaves its status in `reaped`.
Held HoldAtFirstListing(
    pid_t child, const std::string& directory, const std::function<void()>& change, std::optional<int>& reaped)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return Held::Untraceable;
    // The first wait should meet the child's own SIGSTOP; an end instead means that StartProgram
    // gave up.
    if (!WIFSTOPPED(status)) {
        reaped = status; // it could not ask to be traced
        return Held::Untraceable;
    }
    // The first option marks system call stops with bit 0x80, which sets them apart from an
    // ordinary SIGTRAP. The second kills the child if the test process dies.
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    bool listing = false;
    int signal = 0;
    // Each turn resumes the child to its next stop and delivers the signal held back at the last
    // one, if there was one.
    while (ptrace(PTRACE_SYSCALL, child, nullptr, signal) == 0 && waitpid(child, &status, 0) == child) {
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            reaped = status;
            return Held::NeverListed;
        }
        signal = 0;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            // SIGTRAP, as raised after execv, and SIGSTOP are taken as part of the tracing and
            // dropped. Others, such as SIGTERM, are passed on at the next resume.
            signal = WSTOPSIG(status) == SIGTRAP || WSTOPSIG(status) == SIGSTOP ? 0 : WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info {};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0) {
            // Only killed here, not waited for: `reaped` stays empty and Finish collects the end.
            kill(child, SIGKILL);
            return Held::Untraceable;
        }
        // Each entry sets `listing` anew, so the exit stop that follows is judged by its own call.
        // A result above 0 is a number of bytes; 0 is the end of the directory and a negative one
        // an error.
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY)
            listing = info.entry.nr == SYS_getdents64 && DirectoryOf(child, info.entry.args[0]) == directory;
        else if (info.op == PTRACE_SYSCALL_INFO_EXIT && listing && info.exit.rval > 0) {
            // The child is still stopped with the old entries already in its buffer, so it goes on
            // with a listing that no longer matches the directory.
            change();
            ptrace(PTRACE_DETACH, child, nullptr, 0);
            return Held::Changed;
        }
    }
    kill(child, SIGKILL);
    return Held::Untraceable;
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
    std::optional<int> reaped;
    const Held held = child > 0 ? HoldAtFirstListing(child, listedDirectory, change, reaped) : Held::Untraceable;
    ProgramRun run = Finish(child, outPath, errPath, reaped);
    // A program that never read the directory still counts as traced, with `changed` false.
    run.traced = held != Held::Untraceable;
    run.changed = held == Held::Changed;
    return run;
}

ProgramRun RunProgramSignalling(const std::string& binary, const std::vector<std::string>& args,
    const std::string& workingDirectory, const std::string& scratchDirectory, int signal,
    const std::function<bool()>& ready)
{
    const std::string outPath = scratchDirectory + "/stdout";
    const std::string errPath = scratchDirectory + "/stderr";
    pid_t child = fork();
    if (child == 0)
        StartProgram(binary, args, workingDirectory, outPath, errPath, {}, Traced::No);
    std::optional<int> reaped;
    bool signalled = false;
    // The end is checked before `ready`, and a collected end leaves the loop, so the signal cannot
    // go to a pid that is already free for reuse. WNOHANG makes waitpid return at once while the
    // program runs.
    while (child > 0 && !reaped && !signalled) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            reaped = status;
        else if (ready())
            signalled = kill(child, signal) == 0;
        else
            usleep(1000);
    }
    ProgramRun run = Finish(child, outPath, errPath, reaped);
    run.signalled = signalled;
    return run;
}

// "a\n\nb" gives "a", "" and "b"; "a\n" gives only "a", and an empty text no lines.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(from, end - from));
        // For a last line without '\n' this steps past the size, which ends the loop.
        from = end + 1;
    }
    return lines;
}

}
