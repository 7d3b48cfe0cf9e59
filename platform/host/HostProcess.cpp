/*
 * Finds the process's directories by asking the kernel first and working on text only where that
 * is enough or the kernel has no answer. AbsoluteHostPath builds on WorkingHostDirectory, and
 * ExecutableDirectory falls back from /proc to argv0 and a PATH search.
 */
#include "HostProcess.h"
#include "HostCalls.h"
#include "HostErrors.h"
#include "HostPaths.h"
#include <climits>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace zarvo {

namespace {

using HostString = std::unique_ptr<char, decltype(&std::free)>;

std::string DirectoryOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // The root keeps its slash: "/prog" gives "/", where cutting at the slash would give an empty
    // string.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ExecutableFromArgv0(const char* argv0)
{
    const std::string name = argv0 ? argv0 : "";
    if (name.empty() || name.find('/') != std::string::npos)
        return name;
    // A name not found in PATH is returned bare, and DirectoryOf then turns it into ".".
    return ProgramOnPath(name).value_or(name);
}

}

DosResult<std::string> WorkingHostDirectory()
{
    // The returned buffer is freed with free on each way out, once its text has been copied into a
    // string.
    HostString cwd(host::GetCwd(), &std::free);
    if (!cwd)
        return LastHostError();
    return std::string(cwd.get());
}

DosResult<std::string> RealHostPath(std::string_view path)
{
    // An empty path is refused here, while AbsoluteHostPath takes it as the working directory.
    if (path.empty())
        return DosError::PathNotFound;
    HostString real(host::RealPath(std::string(path).c_str()), &std::free);
    if (!real)
        return LastHostError();
    return std::string(real.get());
}

DosResult<std::string> AbsoluteHostPath(std::string_view path)
{
    if (!path.empty() && path[0] == '/')
        return std::string(path);
    auto cwd = WorkingHostDirectory();
    if (!cwd.ok())
        return cwd.error();
    return path.empty() ? cwd.value() : JoinHostPath(cwd.value(), path);
}

std::optional<std::string> ProgramOnPath(const std::string& name)
{
    if (name.find('/') != std::string::npos)
        return host::Access(name.c_str(), X_OK) == 0 ? std::optional(name) : std::nullopt;
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    for (;;) {
        const size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        // An empty entry in PATH means the working directory: "/bin::/usr/bin" tries "./name"
        // second. An unset PATH leaves one empty entry, so only "./name" is tried.
        const std::string candidate = (dir.empty() ? std::string(".") : std::string(dir)) + "/" + name;
        if (host::Access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (colon == std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(colon + 1);
    }
}

std::string ExecutableDirectory(const char* argv0)
{
    char buffer[PATH_MAX];
    const ssize_t length = host::ReadLink("/proc/self/exe", buffer, sizeof buffer - 1);
    // The returned length bounds the text, so no terminator is needed in the buffer.
    if (length > 0)
        return DirectoryOf(std::string(buffer, static_cast<size_t>(length)));
    return DirectoryOf(ExecutableFromArgv0(argv0));
}

}
