/*
 * Gathers facts about the host from uname, /proc/meminfo and the environment. ReadMemoryFigures
 * only fetches the text and hands it to ParseMemoryFigures, which works on any string. Failed
 * system calls come back as errors, but text that cannot be parsed leaves zeros.
 */
#include "HostSystem.h"
#include "HostCalls.h"
#include "HostErrors.h"
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace zarvo {

namespace {

// The leading decimal number of `text`, and `text` moved past it.
int TakeNumber(std::string_view& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // With no number in front, the result is 0 and `text` stays where it was.
    if (error != std::errc())
        return 0;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

}

DosResult<KernelIdentity> RunningKernel()
{
    utsname names {};
    if (uname(&names) != 0)
        return LastHostError();
    std::string_view release = names.release;
    KernelIdentity kernel;
    kernel.major = TakeNumber(release);
    // For "5.10.0" the first call leaves ".10.0"; past the dot the second gives 10, and the rest
    // is ignored. Without a dot the minor number stays 0.
    if (release.starts_with('.')) {
        release.remove_prefix(1);
        kernel.minor = TakeNumber(release);
    }
    kernel.machine = names.machine;
    return kernel;
}

MemoryFigures ParseMemoryFigures(std::string_view meminfo)
{
    MemoryFigures figures;
    // Pairs each field name with the member it fills, so another figure needs a member and a row
    // here.
    const std::pair<std::string_view, uint64_t MemoryFigures::*> fields[] = {
        { "MemTotal", &MemoryFigures::memTotal },
        { "MemAvailable", &MemoryFigures::memAvailable },
        { "SwapFree", &MemoryFigures::swapFree },
        { "CommitLimit", &MemoryFigures::commitLimit },
        { "Committed_AS", &MemoryFigures::committed },
    };
    while (!meminfo.empty()) {
        // A last line without a newline makes find return npos, which is cut to the size. For 11
        // remaining characters, end is 11 and the removal below is limited to 11, not 12, so the
        // loop ends.
        const size_t end = std::min(meminfo.find('\n'), meminfo.size());
        std::string_view line = meminfo.substr(0, end);
        meminfo.remove_prefix(std::min(end + 1, meminfo.size()));
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string_view name = line.substr(0, colon);
        std::string_view value = line.substr(colon + 1);
        while (value.starts_with(' ') || value.starts_with('\t'))
            value.remove_prefix(1);
        for (const auto& [field, member] : fields) {
            // Names must match whole. The conversion stops at the space before "kB"; a value that
            // is no number or does not fit leaves the member unchanged.
            if (name == field)
                std::from_chars(value.data(), value.data() + value.size(), figures.*member);
        }
    }
    return figures;
}

DosResult<MemoryFigures> ReadMemoryFigures()
{
    // /proc files report no size: read until the end.
    const int fd = host::Open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return LastHostError();
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = host::Read(fd, buffer, sizeof buffer);
        if (got < 0) {
            // The error is taken before Close, which could overwrite errno.
            const DosError error = LastHostError();
            host::Close(fd);
            return error;
        }
        // A read may deliver only part of the text, so only an empty one ends the loop.
        if (got == 0)
            break;
        text.append(buffer, static_cast<size_t>(got));
    }
    host::Close(fd);
    return ParseMemoryFigures(text);
}

bool DisplayAvailable()
{
    return VariableSet("DISPLAY") || VariableSet("WAYLAND_DISPLAY");
}

bool VariableSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

}
