#pragma once
// The directory a copy run writes into, opened once for the whole run: every file's question
// (what stands under its name, how much room there is) and every replacement goes through it,
// never through a path looked up again per file.
#include "platform/host/DosResult.h"
#include "HostFileInfo.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace zarvo {

class DestinationDirectory {
public:
    DestinationDirectory() = default; // nothing open
    // PathNotFound when it is missing or no directory.
    static DosResult<DestinationDirectory> Open(const std::string& hostPath);
    ~DestinationDirectory();
    DestinationDirectory(DestinationDirectory&& other) noexcept;
    DestinationDirectory& operator=(DestinationDirectory&& other) noexcept;
    DestinationDirectory(const DestinationDirectory&) = delete;
    DestinationDirectory& operator=(const DestinationDirectory&) = delete;

    // What the name holds, links followed: FileNotFound when nothing (or a dangling link).
    DosResult<HostFileInfo> InfoOf(std::string_view name) const;
    // The bytes a new file may take on the file system that holds the directory (64-bit; the
    // drives of a map may span several file systems, so a drive letter is not enough).
    DosResult<uint64_t> FreeSpace() const;

    int Descriptor() const { return m_fd; }
    const std::string& HostPath() const { return m_path; }

private:
    int m_fd { -1 };
    std::string m_path;
};

}
