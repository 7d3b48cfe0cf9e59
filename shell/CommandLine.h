#pragma once
// The command-line front ends: the same logic as the window, with the window's texts printed.
#include "ListOptions.h"
#include "resources/ResourceModule.h"
#include <string>
#include <vector>

namespace zarvo {

// Each returns the exit status: 0 all went well, 1 a file or a check failed, 2 bad usage.
int RunListCommand(const std::vector<std::string>& args, const ResourceModule& module);
int RunStampCommand(const std::vector<std::string>& args, const ResourceModule& module);
int RunBackupCommand(const std::vector<std::string>& args, const ResourceModule& module);
int RunRestoreCommand(const std::vector<std::string>& args, const ResourceModule& module);
int RunCopyCommand(const std::vector<std::string>& args, const ResourceModule& module);
int RunMoveCommand(const std::vector<std::string>& args, const ResourceModule& module);
int RunDeleteCommand(const std::vector<std::string>& args, const ResourceModule& module);
int RunRenameCommand(const std::vector<std::string>& args, const ResourceModule& module);
int RunAttribCommand(const std::vector<std::string>& args, const ResourceModule& module);
int RunUndoCommand(const std::vector<std::string>& args, const ResourceModule& module);

// What each command takes, for its parser and its --help.
CommandSyntax ListSyntax();
CommandSyntax StampSyntax();
CommandSyntax BackupSyntax();
CommandSyntax RestoreSyntax();
CommandSyntax CopySyntax();
CommandSyntax MoveSyntax();
CommandSyntax DeleteSyntax();
CommandSyntax RenameSyntax();
CommandSyntax AttribSyntax();
CommandSyntax UndoSyntax();

}
