#pragma once
// Shared modules the program loads only when a command needs what they hold.
#include "DosResult.h"
#include <string>

namespace zarvo {

// The address of `symbol` in the module at `path`, loaded now (all its symbols bound) and never
// unloaded. FileNotFound where the module cannot be loaded (missing, not a module of this
// machine, or lacking a library of its own), InvalidData where it lacks the symbol.
DosResult<void*> LoadModuleSymbol(const std::string& path, const char* symbol);

}
