#include "CommandTable.h"
#include "CommandLine.h"

namespace zarvo {

const std::vector<Command>& Commands()
{
    static const std::vector<Command> commands {
        { ListSyntax(), RunListCommand },
        { StampSyntax(), RunStampCommand },
        { BackupSyntax(), RunBackupCommand },
        { RestoreSyntax(), RunRestoreCommand },
        { CopySyntax(), RunCopyCommand },
        { MoveSyntax(), RunMoveCommand },
        { DeleteSyntax(), RunDeleteCommand },
        { RenameSyntax(), RunRenameCommand },
        { AttribSyntax(), RunAttribCommand },
        { UndoSyntax(), RunUndoCommand },
    };
    return commands;
}

const Command* FindCommand(const std::string& name)
{
    for (const auto& command : Commands())
        if (command.syntax.name == name)
            return &command;
    return nullptr;
}

}
