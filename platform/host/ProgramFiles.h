#pragma once
// Where the programs find their own files. Installed, PREFIX/bin/zarvo finds its resource module
// and help document in PREFIX/share/zarvo and its picture reader in PREFIX/lib/zarvo; in the build
// tree they all lie beside the programs. The place that holds the resource module holds the rest.
#include "base/Result.h"
#include <string>
#include <string_view>

namespace zarvo {

class ProgramFiles {
public:
    using FindResult = Result<ProgramFiles, std::string>;

    // From the running executable's resolved path (argv0 as the shell found it where /proc cannot
    // tell): the installed place first, then beside the program; where neither holds the resource
    // module, one line naming both places looked in.
    static FindResult Find(const char* argv0);

    std::string ResourceModule() const;
    std::string HelpDocument() const;
    std::string PictureReader() const;
    // Another program of Zarvo (zarvo-window), in the running program's own directory.
    std::string Program(std::string_view name) const;

    // A result holds one before its value is set: one that finds nothing.
    ProgramFiles() = default;

private:
    ProgramFiles(std::string programs, std::string data, std::string modules);

    std::string m_programs;
    std::string m_data;
    std::string m_modules;
};

}
