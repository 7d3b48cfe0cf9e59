#pragma once
// A Samba server of the test's own: smbd on 127.0.0.1 on a spare port, sharing one directory as
// "share", with its configuration, password database, locks, state and cache in a directory of
// the test's. It runs as the test's user, whom its guests are. It is stopped when the object goes, and also when the
// test process dies first (the kernel sends it SIGTERM then).
#include "tests/support/ProgramRun.h"
#include <string>
#include <sys/types.h>

namespace zarvo::test {

class SambaServer {
public:
    // `root`: a directory for the server's own files, made if missing; `share`: the shared one.
    SambaServer(std::string root, std::string share);
    ~SambaServer();
    SambaServer(const SambaServer&) = delete;
    SambaServer& operator=(const SambaServer&) = delete;

    // Empty when the server answers on its port; otherwise, in one line, why it cannot run here.
    std::string Start();
    // smbclient on the share running one command (`-c`), in `directory` of the share when given.
    ProgramRun Client(
        const std::string& command, const std::string& directory = "", const EnvironmentChange& environment = {}) const;
    // The server's version as `smbd --version` gives it ("4.17.12-Debian").
    const std::string& Version() const { return m_version; }

private:
    std::string TryPort(int port);
    void WriteConfiguration(int port) const;
    bool WaitUntilListening(int port);
    void Stop();
    std::string ConfigPath() const { return m_root + "/smb.conf"; }

    std::string m_root;
    std::string m_share;
    std::string m_user;
    std::string m_smbd;
    std::string m_smbclient;
    std::string m_version;
    int m_port { 0 };
    pid_t m_pid { -1 };
};

}
