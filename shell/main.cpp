#include "CommandLine.h"
#include "resources/ResourceModule.h"
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const char* const Usage = "usage: zarvo list|stamp|backup|restore [OPTIONS...] (see README.md)\n";

}

int main(int argc, char** argv)
{
    using namespace zarvo;
    // Nothing happens before the module is loaded: every text the program shows lives there.
    auto module = ResourceModule::Load(argv[0]);
    if (!module.ok()) {
        std::fprintf(stderr, "zarvo: %s\n", module.failure().c_str());
        return 1;
    }
    std::vector<std::string> args(argv + 1, argv + argc);
    using Command = int (*)(const std::vector<std::string>&, const ResourceModule&);
    static const std::map<std::string, Command> commands {
        { "list", RunListCommand },
        { "stamp", RunStampCommand },
        { "backup", RunBackupCommand },
        { "restore", RunRestoreCommand },
    };
    if (args.empty() || !commands.contains(args[0])) {
        std::fputs(Usage, stderr);
        return 2;
    }
    auto command = commands.at(args[0]);
    args.erase(args.begin());
    return command(args, module.value());
}
