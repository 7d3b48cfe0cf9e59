// Writes the completion scripts of bash, zsh and fish for the commands as they are built.
#include "CommandTable.h"
#include "CompletionWords.h"
#include "platform/host/HostFiles.h"
#include "platform/host/DosResult.h"
#include <cstdio>
#include <string>
#include <string_view>

namespace {

using namespace zarvo;

std::string Script(std::string_view shell, const std::vector<CompletedCommand>& commands)
{
    if (shell == "bash")
        return BashCompletionScript(commands);
    if (shell == "zsh")
        return ZshCompletionScript(commands);
    if (shell == "fish")
        return FishCompletionScript(commands);
    return "";
}

}

// zarvo_completions SHELL FILE...: each FILE gets SHELL's script (bash, zsh or fish), in pairs.
int main(int argc, char** argv)
{
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: zarvo_completions bash|zsh|fish FILE [SHELL FILE]...\n");
        return 2;
    }
    std::vector<CommandSyntax> syntaxes;
    for (const auto& command : Commands())
        syntaxes.push_back(command.syntax);
    const auto commands = CompletedCommands(syntaxes);
    int status = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string script = Script(argv[i], commands);
        if (script.empty()) {
            std::fprintf(stderr, "zarvo_completions: no shell '%s' (bash, zsh or fish)\n", argv[i]);
            return 2;
        }
        if (const DosStatus written = ReplaceFileAtomically(argv[i + 1], script); !written.ok()) {
            const std::string fault = DosFailureText("cannot write " + std::string(argv[i + 1]), written.error());
            std::fprintf(stderr, "zarvo_completions: %s\n", fault.c_str());
            status = 1;
        }
    }
    return status;
}
