/*
 * Starts programs in three ways: in place of this process, as a child whose output is collected,
 * or as a detached grandchild. The last two hang on a close-on-exec pipe. RunForOutput reads the
 * program's output from it until its end or a deadline; StartDetached reads either an error number
 * or nothing, which tells whether the exec worked. In both, the parent must close its own write
 * end before reading, or the end would never come.
 */
#include "HostSpawn.h"
#include "HostCalls.h"
#include "HostErrors.h"
#include "HostProcess.h"
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zarvo {

namespace {

constexpr size_t OutputLimit = 64 * 1024;
constexpr std::chrono::milliseconds RunLimit { 10'000 };

// The vector execv takes; it points into `args`, which must outlive it.
std::vector<char*> ArgumentVector(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    // The null pointer marks the end of the vector for exec.
    argv.push_back(nullptr);
    return argv;
}

// A pipe whose ends close on exec and with it.
class Pipe {
public:
    Pipe() = default;
    ~Pipe()
    {
        CloseWriteEnd();
        if (m_read >= 0)
            host::Close(m_read);
    }
    // A copy would own the same descriptors, and the second destructor would close them again.
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    DosStatus Open()
    {
        int fds[2];
        // The flag is set as the pipe is made, so no exec in another thread can inherit the ends
        // in between.
        if (pipe2(fds, O_CLOEXEC) != 0)
            return LastHostError();
        m_read = fds[0];
        m_write = fds[1];
        return {};
    }
    int ReadEnd() const { return m_read; }
    int WriteEnd() const { return m_write; }
    void CloseWriteEnd()
    {
        if (m_write >= 0)
            host::Close(m_write);
        // The mark keeps the destructor from closing a number that may by then belong to another
        // file.
        m_write = -1;
    }

private:
    int m_read { -1 };
    int m_write { -1 };
};

int WaitForExit(pid_t pid)
{
    int status = 0;
    // A signal handler running in this process can interrupt the wait; without the retry the child
    // would stay unreaped.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return status;
}

// Reads `fd` to its end, or until the deadline passes: false then.
bool ReadUntilEnd(int fd, std::string& kept, std::chrono::steady_clock::time_point deadline)
{
    char buffer[4096];
    for (;;) {
        // Worked out anew each round, so neither interruptions nor a steady trickle of output
        // extends the deadline.
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd wanted { fd, POLLIN, 0 };
        const int ready = poll(&wanted, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t got = host::Read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // End of file and a read error both finish the reading; RunForOutput then judges by the
        // exit status.
        if (got <= 0)
            return true;
        // Output beyond the limit is still read but dropped, so the program does not block on a
        // full pipe. With 65,000 bytes kept and 4096 read, 536 more are added and later reads add
        // none.
        kept.append(buffer, std::min(static_cast<size_t>(got), OutputLimit - std::min(kept.size(), OutputLimit)));
    }
}

// In the first child, after fork: only calls that are safe there. Starts the program in a
// grandchild and ends, so that init adopts the program; a failed start is written to `report`.
[[noreturn]] void StartGrandchild(const char* path, char* const* argv, int report)
{
    // The new session detaches the program from this terminal. The grandchild is not the session's
    // leader, so it does not gain a controlling terminal by opening one.
    setsid();
    const pid_t grandchild = fork();
    if (grandchild != 0) {
        if (grandchild < 0) {
            const int error = errno;
            (void)!write(report, &error, sizeof error);
        }
        // Plain exit would run the exit handlers and flush the stdio buffers copied from the
        // parent a second time.
        _exit(0);
    }
    const int input = open("/dev/null", O_RDONLY);
    // If standard input was closed, open returns 0 itself: it is already in place, and closing it
    // would undo the work.
    if (input >= 0 && input != STDIN_FILENO) {
        dup2(input, STDIN_FILENO);
        close(input);
    }
    // On success this does not return, and the exec closes `report`, which the waiting parent sees
    // as an end without data.
    execv(path, argv);
    const int error = errno;
    (void)!write(report, &error, sizeof error);
    _exit(127);
}

}

// The program is taken as a path; unlike the two functions below, PATH is not searched.
DosStatus ReplaceProcess(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<char*> argv = ArgumentVector(args);
    execv(program.c_str(), argv.data());
    return LastHostError();
}

DosResult<std::string> RunForOutput(const std::string& program, const std::vector<std::string>& args)
{
    Pipe pipe;
    TRY(pipe.Open());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicate on standard output does not close on exec, while the pipe's own two ends do.
    posix_spawn_file_actions_adddup2(&actions, pipe.WriteEnd(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = ArgumentVector(args);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (spawned != 0)
        return DosErrorFromErrno(spawned);
    pipe.CloseWriteEnd();
    std::string output;
    const bool ended = ReadUntilEnd(pipe.ReadEnd(), output, std::chrono::steady_clock::now() + RunLimit);
    // The kill must come before the wait, which would otherwise last as long as the program does.
    if (!ended)
        kill(pid, SIGKILL);
    const int status = WaitForExit(pid);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return DosError::GeneralFailure;
    return output;
}

DosStatus StartDetached(const std::string& program, const std::vector<std::string>& args)
{
    // The search, like the argument vector below, is done before the fork: it allocates memory,
    // which the child of a threaded process may not do safely.
    const auto path = ProgramOnPath(program);
    if (!path)
        return DosError::FileNotFound;
    Pipe pipe;
    TRY(pipe.Open());
    std::vector<char*> argv = ArgumentVector(args);
    const pid_t child = fork();
    if (child < 0)
        return LastHostError();
    if (child == 0)
        StartGrandchild(path->c_str(), argv.data(), pipe.WriteEnd());
    pipe.CloseWriteEnd();
    (void)WaitForExit(child);
    // The report's end comes with the program's start (the descriptor closes on exec) or with an
    // error number in front of it.
    int error = 0;
    ssize_t got;
    while ((got = host::Read(pipe.ReadEnd(), &error, sizeof error)) < 0 && errno == EINTR) {}
    // Only a whole number counts as a report of failure; an empty read means the program was
    // started.
    if (got == static_cast<ssize_t>(sizeof error))
        return DosErrorFromErrno(error);
    return {};
}

}
