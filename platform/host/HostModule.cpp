#include "HostModule.h"
#include "HostCalls.h"
#include <dlfcn.h>

namespace zarvo {

DosResult<void*> LoadModuleSymbol(const std::string& path, const char* symbol)
{
    // Its symbols stay its own: the module may bring a C++ runtime other than the program's.
    void* module = host::DlOpen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr)
        return DosError::FileNotFound;
    void* address = host::DlSym(module, symbol);
    if (address == nullptr)
        return DosError::InvalidData;
    return address;
}

}
