#pragma once
// The commands of the command line: each one's syntax and what runs it.
#include "ListOptions.h"
#include "resources/ResourceModule.h"
#include <string>
#include <vector>

namespace zarvo {

struct Command {
    CommandSyntax syntax;
    int (*run)(const std::vector<std::string>&, const ResourceModule&);
};

// Every command, in the order --help lists them.
const std::vector<Command>& Commands();
// The command of that name; nullptr for none.
const Command* FindCommand(const std::string& name);

}
