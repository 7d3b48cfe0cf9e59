/*
 * Replaces the process through execv, whose argument pointers borrow from `args` and must end with
 * a null; PATH is not searched.
 */
#include "HostSpawn.h"
#include "HostErrors.h"
#include <unistd.h>

namespace zarvo {

DosStatus ReplaceProcess(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    return LastHostError();
}

}
