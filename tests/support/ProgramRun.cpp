#include "ProgramRun.h"
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zarvo::test {

ProgramRun RunProgram(const std::string& binary, const std::vector<std::string>& args,
    const std::string& workingDirectory, const std::string& scratchDirectory, const EnvironmentChange& environment)
{
    const std::string outPath = scratchDirectory + "/stdout";
    const std::string errPath = scratchDirectory + "/stderr";
    pid_t child = fork();
    if (child == 0) {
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
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    ProgramRun run;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadHostFile(outPath);
    run.err = ReadHostFile(errPath);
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
