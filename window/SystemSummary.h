#pragma once
// The About box's summary of the system, worked out without the toolkit: the host's figures
// turned into the old system's (version, mode and processor flags, free heap and memory), then
// the text.
#include "messages/ResourceStrings.h"
#include "platform/host/HostSystem.h"
#include <cstdint>
#include <string>

namespace zarvo {

// The old system's flags for the mode and the processor.
namespace winflags {
constexpr uint16_t ProtectedMode = 0x01;
constexpr uint16_t Cpu286 = 0x02;
constexpr uint16_t Cpu386 = 0x04;
constexpr uint16_t Cpu486 = 0x08;
constexpr uint16_t Standard = 0x10;
constexpr uint16_t Enhanced = 0x20;
}

struct SystemFigures {
    int versionMajor { 0 };
    int versionMinor { 0 };
    uint16_t flags { 0 };
    int userFreePercent { 0 };
    int gdiFreePercent { 0 };
    uint64_t freeKb { 0 };
    bool operator==(const SystemFigures&) const = default;
};

// The flags of this host: protected mode with paged virtual memory, so enhanced too; a 486 or
// later on x86 and x86-64, no processor flag elsewhere.
uint16_t HostFlags(const std::string& machine);
SystemFigures FiguresOf(const KernelIdentity& kernel, const MemoryFigures& memory);
// The figures of this machine now; a figure the host cannot give is 0.
SystemFigures CurrentSystemFigures();

// The names of the mode and of the processor as the flags give them, in the order they are tested.
MessageId ModeName(uint16_t flags);
MessageId ProcessorName(uint16_t flags);

// The six lines of the summary ("Win Version:  6.1\nWin Mode:  Enhanced\n...").
std::string SystemSummaryText(const SystemFigures& figures, const ResourceStrings& strings);

}
