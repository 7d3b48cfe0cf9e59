#pragma once
// An entry of an open directory held by an O_PATH descriptor under the links rule: the entry
// itself where it is no link, or what a link leads to where the link belongs to the user running
// the program or to the owner of its directory (the kernel's protected-links rule, kept whatever
// the machine's setting says). What is done to it goes through the descriptor's /proc path, so it
// reaches the very file held, whatever the name holds meanwhile, and needs no permission to open.
#include "DosResult.h"
#include <sys/stat.h>
#include <sys/types.h>

namespace zarvo {

// How an entry reaches what it stands for.
enum class Reached { Directly, ThroughLink };
// What is to be found at the name: anything, or what the listing found there.
enum class Expect { AsFound, Directly, ThroughLink };

// Whether a link (its own status, not followed) in a directory of `directoryOwner` may be followed.
bool MayFollowLink(const struct stat& link, uid_t directoryOwner);
// Whether the user running the program may give the file times of its choosing: its owner, or
// root (the kernel asks no more of a time given explicitly).
bool MaySetTimesOf(const struct stat& file);

// The path under /proc/self/fd that reaches an open descriptor's file.
class DescriptorPath {
public:
    explicit DescriptorPath(int fd);
    const char* c_str() const { return m_text; }

private:
    char m_text[32];
};

class HeldEntry {
public:
    // `name` in the directory of `directoryFd`. A name that holds a link where `expect` wants none,
    // or none where it wants one: NotAsListed. A link that may not be followed: ForeignLink.
    static DosResult<HeldEntry> Hold(int directoryFd, const char* name, uid_t directoryOwner, Expect expect);

    HeldEntry() = default;
    ~HeldEntry();
    HeldEntry(HeldEntry&& other) noexcept;
    HeldEntry& operator=(HeldEntry&& other) noexcept;
    HeldEntry(const HeldEntry&) = delete;
    HeldEntry& operator=(const HeldEntry&) = delete;

    const struct stat& Status() const { return m_status; } // of the file held, never of a link
    Reached HowReached() const { return m_reached; }
    int Descriptor() const { return m_fd; } // O_PATH: for fstat and the /proc path only
    DescriptorPath Path() const { return DescriptorPath(m_fd); }

private:
    int m_fd { -1 };
    struct stat m_status {};
    Reached m_reached { Reached::Directly };
};

}
