/*
 * Reads a file to its end through POSIX calls, giving either its bytes or the system's reason for
 * failing; the optional form drops the reason.
 */
#include "ModuleFiles.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarvo::resources {

FileBytes ReadFileBytes(const std::string& path)
{
    FileBytes result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.problem = std::strerror(errno);
        return result;
    }
    struct stat status {};
    // The size is only a hint that saves reallocations; the loop below reads until end of file
    // whatever fstat reported.
    if (::fstat(fd, &status) == 0 && status.st_size > 0)
        result.bytes.reserve(static_cast<size_t>(status.st_size));
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        // A signal interrupted the read before any data came, so it is simply repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.problem = std::strerror(errno);
            // Bytes read before the error are dropped, so a failed read never passes on part of a
            // file.
            result.bytes.clear();
            break;
        }
        result.bytes.insert(result.bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    return result;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path)
{
    FileBytes result = ReadFileBytes(path);
    if (!result.ok())
        return std::nullopt;
    return std::move(result.bytes);
}

}
