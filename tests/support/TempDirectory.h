#pragma once
// A fresh host directory made current (drive map and all) for one test, removed afterwards.
// XDG_CONFIG_HOME and XDG_STATE_HOME point inside it, so the Windows directory, the drive map
// and the change journal are the test's own.
#include "platform/host/DosAttributes.h"
#include "platform/dos/DosDateTime.h"
#include <cstdint>
#include <string>

namespace zarvo::test {

class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& Path() const { return m_path; } // host path of the working directory
    std::string ConfigPath() const { return m_root + "/config"; }
    std::string StatePath() const { return m_root + "/state"; } // made by the first journaled run
    std::string HostPath(const std::string& name) const { return m_path + "/" + name; }

    // Creates `name` (host name as typed) with `size` bytes, then sets its date and time and its
    // attributes through the DOS services. Fails the test on any error.
    void MakeFile(const std::string& name, int64_t size, DosDateTime when = { 0, PackDosDate(1996, 7, 4) },
        uint8_t attributes = 0) const;
    // Creates `name` with `size` bytes, a block of data at the start of each mebibyte and holes
    // between: cheap to make however large, and still one step of a copy per block, since a copy
    // keeps the holes.
    void MakeSpreadFile(const std::string& name, int64_t size) const;
    void MakeDirectory(const std::string& name) const;
    // Modification time of a host file, in whole seconds and nanoseconds.
    int64_t ModifiedSeconds(const std::string& name) const;
    long ModifiedNanoseconds(const std::string& name) const;

private:
    std::string m_root;
    std::string m_path;
    std::string m_oldWorkingDirectory;
};

}
