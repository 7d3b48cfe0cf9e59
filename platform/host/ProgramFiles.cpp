/*
 * Locates the program's companion files from the directory of the running executable. Find tries
 * two layouts and lets the resource module decide between them; the object it returns then builds
 * each path by joining a name to one of three directories. The other files are not checked, so
 * their users must cope with a missing one.
 */
#include "ProgramFiles.h"
#include "HostCalls.h"
#include "HostPaths.h"
#include "HostProcess.h"
#include <unistd.h>

namespace zarvo {

namespace {

// The build sets both to the directories it installs into, below the prefix.
constexpr std::string_view InstalledDataDirectory = ZARVO_INSTALLED_DATA_DIR;
constexpr std::string_view InstalledModuleDirectory = ZARVO_INSTALLED_MODULE_DIR;

constexpr std::string_view ResourceModuleName = "zarvo1.rcc";

// Resolved, so that its parent is the prefix: /proc gives it so, argv0 need not.
std::string ResolvedProgramDirectory(const char* argv0)
{
    const std::string directory = ExecutableDirectory(argv0);
    auto resolved = RealHostPath(directory);
    // If the directory cannot be resolved, it is used as found.
    return resolved.ok() ? resolved.value() : directory;
}

bool Exists(const std::string& path)
{
    // Tests existence only; the file may still be unreadable.
    return host::Access(path.c_str(), F_OK) == 0;
}

}

ProgramFiles::ProgramFiles(std::string programs, std::string data, std::string modules)
    : m_programs(std::move(programs))
    , m_data(std::move(data))
    , m_modules(std::move(modules))
{
}

ProgramFiles::FindResult ProgramFiles::Find(const char* argv0)
{
    const std::string programs = ResolvedProgramDirectory(argv0);
    // With programs in "/usr/bin" the prefix is "/usr", and the install directories are joined
    // below that.
    const std::string prefix = ParentHostPath(programs);
    ProgramFiles installed(
        programs, JoinHostPath(prefix, InstalledDataDirectory), JoinHostPath(prefix, InstalledModuleDirectory));
    // The installed layout is tried first, so it wins when both places hold the module.
    if (Exists(installed.ResourceModule()))
        return installed;
    // One directory serves for all three kinds of file.
    ProgramFiles beside(programs, programs, programs);
    if (Exists(beside.ResourceModule()))
        return beside;
    return Failure { "cannot find the resource module: neither " + installed.ResourceModule() + " nor "
        + beside.ResourceModule() + " exists" };
}

std::string ProgramFiles::ResourceModule() const
{
    return JoinHostPath(m_data, ResourceModuleName);
}

std::string ProgramFiles::HelpDocument() const
{
    return JoinHostPath(m_data, "zarvo.html");
}

std::string ProgramFiles::PictureReader() const
{
    return JoinHostPath(m_modules, "zarvo-exif.so");
}

std::string ProgramFiles::Program(std::string_view name) const
{
    return JoinHostPath(m_programs, name);
}

}
