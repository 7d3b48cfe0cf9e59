// Times two commands as whole processes in interleaved pairs (A B, then B A, ...), so that a
// machine that speeds up or slows down meanwhile weighs on both alike. Prints the median wall
// time of each in seconds: "A B".
// Usage: pair_timer RUNS [--warmup PAIRS] [--before SHELL_LINE] -- COMMAND_A... -- COMMAND_B...
// --before runs the line with /bin/sh, untimed, before every run of either command (to put back
// what a move took away, say); PAIRS (3 unless given) are run first and not counted.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using Command = std::vector<char*>;

// Wall time of one run, output thrown away; negative when the command fails.
double RunOnce(const Command& command)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int spawned = posix_spawnp(&child, command[0], &actions, nullptr, command.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs the line with /bin/sh, output thrown away; false when it fails.
bool Prepare(const char* line)
{
    if (!line)
        return true;
    char sh[] = "/bin/sh", dashC[] = "-c";
    Command command { sh, dashC, const_cast<char*>(line), nullptr };
    return RunOnce(command) >= 0;
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

}

int main(int argc, char** argv)
{
    std::vector<Command> commands;
    int warmup = 3;
    const char* before = nullptr;
    for (int i = 2; i < argc; ++i) {
        if (commands.empty() && i + 1 < argc && std::strcmp(argv[i], "--warmup") == 0)
            warmup = std::atoi(argv[++i]);
        else if (commands.empty() && i + 1 < argc && std::strcmp(argv[i], "--before") == 0)
            before = argv[++i];
        else if (std::strcmp(argv[i], "--") == 0)
            commands.emplace_back();
        else if (!commands.empty())
            commands.back().push_back(argv[i]);
    }
    int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    if (runs < 1 || warmup < 0 || commands.size() != 2 || commands[0].empty() || commands[1].empty()) {
        std::fprintf(
            stderr, "usage: pair_timer RUNS [--warmup PAIRS] [--before SHELL_LINE] -- COMMAND_A... -- COMMAND_B...\n");
        return 2;
    }
    for (auto& command : commands)
        command.push_back(nullptr);
    std::vector<double> times[2];
    for (int run = -warmup; run < runs; ++run) {
        for (int k = 0; k < 2; ++k) {
            int which = (run & 1) ? 1 - k : k;
            if (!Prepare(before)) {
                std::fprintf(stderr, "pair_timer: the line to run before each command failed\n");
                return 1;
            }
            double took = RunOnce(commands[which]);
            if (took < 0) {
                std::fprintf(stderr, "pair_timer: command %c failed\n", which ? 'B' : 'A');
                return 1;
            }
            if (run >= 0)
                times[which].push_back(took);
        }
    }
    std::printf("%.6f %.6f\n", Median(times[0]), Median(times[1]));
    return 0;
}
