#include "CommandHelp.h"
#include "CommandLine.h"
#include "CommandTable.h"
#include "platform/host/HostProcess.h"
#include "platform/host/ProgramFiles.h"
#include "platform/host/HostSpawn.h"
#include "platform/host/HostSystem.h"
#include "resources/ResourceModule.h"
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace zarvo;

int ProgramFault(const std::string& fault)
{
    return ReportUsageFault("zarvo: " + fault + " (try zarvo --help)");
}

// "zarvo help" and "zarvo help COMMAND".
int Help(const std::vector<std::string>& args)
{
    if (args.size() == 1) {
        std::vector<CommandSyntax> syntaxes;
        for (const auto& command : Commands())
            syntaxes.push_back(command.syntax);
        return PrintHelp(ProgramHelp(syntaxes));
    }
    const Command* command = args.size() == 2 ? FindCommand(args[1]) : nullptr;
    if (!command)
        return ProgramFault(args.size() == 2 ? "unknown command '" + args[1] + "'" : "help takes one COMMAND");
    return PrintHelp(CommandHelp(command->syntax));
}

// Without a command: the window, from the directory of this program; without a display, the
// listing of the working directory.
int StartWindow(const ProgramFiles& files, const ResourceModule& module)
{
    if (!DisplayAvailable()) {
        std::fprintf(
            stderr, "zarvo: no display (DISPLAY and WAYLAND_DISPLAY are unset): listing the working directory\n");
        return RunListCommand({}, module);
    }
    const std::string window = files.Program("zarvo-window");
    const auto started = ReplaceProcess(window, { window });
    std::fprintf(stderr, "zarvo: %s\n", DosFailureText("cannot start " + window, started.error()).c_str());
    return 1;
}

}

int main(int argc, char** argv)
{
    // Nothing happens before the module is loaded: every text the program shows lives there.
    const auto files = ProgramFiles::Find(argv[0]);
    if (!files.ok()) {
        std::fprintf(stderr, "zarvo: %s\n", files.error().c_str());
        return 1;
    }
    auto module = ResourceModule::Load(files.value());
    if (!module.ok()) {
        std::fprintf(stderr, "zarvo: %s\n", module.error().c_str());
        return 1;
    }
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return StartWindow(files.value(), module.value());
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help")
        return Help(args);
    if (args[0] == "--version")
        return PrintHelp(VersionText(module.value()));
    const Command* command = FindCommand(args[0]);
    if (!command)
        return ProgramFault((args[0].starts_with("-") ? "unknown option '" : "unknown command '") + args[0] + "'");
    args.erase(args.begin());
    return command->run(args, module.value());
}
