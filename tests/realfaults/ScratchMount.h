#pragma once
// A file system mounted over a directory of one test, in a mount namespace of the test process
// alone, so that no mount outlives the process however it ends; unmounted when it goes.
#include <string>

namespace zarvo::test {

enum class MountKind {
    SmallTmpfs, // a 1 MiB tmpfs: a disk that fills
    ReadOnlyBind, // the directory itself again, read-only
    ParentAgain, // the directory that holds it, again: a directory inside itself
};

class ScratchMount {
public:
    // `path` is made when missing.
    ScratchMount(MountKind kind, const std::string& path);
    ~ScratchMount();
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool Mounted() const { return m_mounted; }
    // Why the machine refused the mount, in one line.
    const std::string& Refusal() const { return m_refusal; }

private:
    std::string m_path;
    bool m_mounted { false };
    std::string m_refusal;
};

// Where the machine refuses the mount, the test says so in one line and stops.
#define SKIP_UNLESS_MOUNTED(mount)                                                                                     \
    if (!(mount).Mounted())                                                                                            \
    GTEST_SKIP() << (mount).Refusal()

// Fills the file system of `directory` to its last byte with a file `name` there.
void FillFileSystem(const std::string& directory, const std::string& name);

}
