#include "SystemSummary.h"
#include "messages/MessageIds.h"
#include <cstdio>

namespace zarvo {

namespace {

// The names are read into a ten-character buffer: nine characters at most.
constexpr size_t NameLimit = 9;
constexpr size_t SummaryLimit = 199; // a 200-character buffer and its terminator

int PercentOf(uint64_t part, uint64_t whole)
{
    return whole == 0 ? 0 : static_cast<int>(part * 100 / whole);
}

}

uint16_t HostFlags(const std::string& machine)
{
    uint16_t flags = winflags::ProtectedMode | winflags::Enhanced;
    const bool x86
        = machine == "x86_64" || machine == "i386" || machine == "i486" || machine == "i586" || machine == "i686";
    if (x86)
        flags |= winflags::Cpu486;
    return flags;
}

SystemFigures FiguresOf(const KernelIdentity& kernel, const MemoryFigures& memory)
{
    SystemFigures figures;
    figures.versionMajor = kernel.major;
    figures.versionMinor = kernel.minor;
    figures.flags = HostFlags(kernel.machine);
    // USER heap: the share of the physical memory still available, MemAvailable * 100 / MemTotal.
    figures.userFreePercent = PercentOf(memory.memAvailable, memory.memTotal);
    // GDI heap: the share of the commit limit not yet committed,
    // (CommitLimit - Committed_AS) * 100 / CommitLimit; none once the commitments pass the limit.
    const uint64_t uncommitted = memory.committed < memory.commitLimit ? memory.commitLimit - memory.committed : 0;
    figures.gdiFreePercent = PercentOf(uncommitted, memory.commitLimit);
    // Free memory, virtual memory included as the old count did: MemAvailable + SwapFree, which
    // the kernel already gives in KiB (the bytes shifted right by 10).
    figures.freeKb = memory.memAvailable + memory.swapFree;
    return figures;
}

SystemFigures CurrentSystemFigures()
{
    const auto kernel = RunningKernel();
    const auto memory = ReadMemoryFigures();
    return FiguresOf(kernel.ok() ? kernel.value() : KernelIdentity {}, memory.ok() ? memory.value() : MemoryFigures {});
}

MessageId ModeName(uint16_t flags)
{
    if (flags & winflags::Enhanced)
        return msg::ModeEnhanced;
    if (flags & winflags::Standard)
        return msg::ModeStandard;
    if (flags & winflags::ProtectedMode)
        return msg::ModeProtected;
    return msg::ModeReal;
}

MessageId ProcessorName(uint16_t flags)
{
    if (flags & winflags::Cpu286)
        return msg::Processor80286;
    if (flags & winflags::Cpu386)
        return msg::Processor80386;
    if (flags & winflags::Cpu486)
        return msg::Processor80486;
    return msg::ProcessorOther;
}

std::string SystemSummaryText(const SystemFigures& figures, const ResourceStrings& strings)
{
    const std::string mode = strings.LoadString(ModeName(figures.flags)).substr(0, NameLimit);
    const std::string processor = strings.LoadString(ProcessorName(figures.flags)).substr(0, NameLimit);
    char text[SummaryLimit + 1];
    std::snprintf(text, sizeof text,
        "Win Version:  %d.%d\nWin Mode:  %s\nCPU Type:  %s\nUSER Heap:  %d%% Free\nGDI Heap:  %d%% Free\nMemory:  %llu "
        "KB Free",
        figures.versionMajor, figures.versionMinor, mode.c_str(), processor.c_str(), figures.userFreePercent,
        figures.gdiFreePercent, static_cast<unsigned long long>(figures.freeKb));
    return text;
}

}
