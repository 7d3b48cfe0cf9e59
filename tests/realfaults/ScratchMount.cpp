/*
 * Mounts a small tmpfs, a read-only bind or a directory inside itself for one test, and can fill a
 * file system to the end. The constructor first has the process enter a private mount namespace,
 * which is tried once, and then mounts. A refusal is kept as text for the test to show, not
 * thrown. The destructor unmounts only what was really mounted.
 */
#include "ScratchMount.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zarvo::test {

namespace {

// Reads errno, so it must run straight after the call that failed.
std::string Refused(const char* what)
{
    return std::string("this machine refuses to mount ") + what + " (" + std::strerror(errno)
        + "; it needs CAP_SYS_ADMIN): the test is skipped";
}

// Once per process: mounts made from here on are seen by this process and its children only.
// Empty when they are; else why not.
const std::string& PrivateMountsRefusal()
{
    // A new namespace takes over the propagation of the old one, so without MS_PRIVATE on the
    // whole tree mounts could still spread to the host.
    static const std::string refusal
        = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        ? std::string()
        : Refused("in a mount namespace of its own");
    return refusal;
}

}

ScratchMount::ScratchMount(MountKind kind, const std::string& path)
    : m_path(path)
{
    mkdir(path.c_str(), 0755); // the tmpfs's mount point; a bind's directory is there already
    if (!PrivateMountsRefusal().empty()) {
        m_refusal = PrivateMountsRefusal();
        return;
    }
    if (kind == MountKind::SmallTmpfs) {
        m_mounted = mount("tmpfs", path.c_str(), "tmpfs", 0, "size=1m,mode=0755") == 0;
        if (!m_mounted)
            m_refusal = Refused("a tmpfs");
        return;
    }
    if (kind == MountKind::ParentAgain) {
        const std::string parent = path.substr(0, path.find_last_of('/'));
        m_mounted = mount(parent.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (!m_mounted)
            m_refusal = Refused("a bind");
        return;
    }
    // The first bind call ignores MS_RDONLY, so read-only takes a second one. If that fails, the
    // writable bind is taken off again and the object counts as not mounted.
    m_mounted = mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0;
    if (m_mounted && mount(nullptr, path.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        m_refusal = Refused("a read-only bind");
        umount2(path.c_str(), MNT_DETACH);
        m_mounted = false;
    } else if (!m_mounted) {
        m_refusal = Refused("a bind");
    }
}

ScratchMount::~ScratchMount()
{
    if (m_mounted)
        umount2(m_path.c_str(), MNT_DETACH);
}

void FillFileSystem(const std::string& directory, const std::string& name)
{
    int fd = open((directory + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const std::vector<char> block(4096, 'f');
    // A short write still counts as progress; the loop ends when write returns 0 or -1.
    while (write(fd, block.data(), block.size()) > 0) {}
    // The last partial page, byte by byte.
    while (write(fd, block.data(), 1) > 0) {}
    close(fd);
}

}
