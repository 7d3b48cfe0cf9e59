#include "HostAttributes.h"
#include "HostCalls.h"
#include "DosAttribStore.h"
#include "DosAttributes.h"
#include "HostErrors.h"
#include "HostPaths.h"

namespace zarvo {

namespace {

constexpr mode_t WriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

}

DosResult<uint8_t> DosAttributesOf(const char* hostPath, std::string_view hostName, const struct stat& st)
{
    const auto stored = ReadStoredAttributes(hostPath);
    if (!stored.ok() && stored.error() != DosError::AccessDenied)
        return stored.error();
    uint8_t attributes = stored.ok() ? stored.value().value_or(0) : 0;
    if (!(st.st_mode & S_IWUSR))
        attributes |= AttrReadOnly;
    if (!hostName.empty() && hostName[0] == '.')
        attributes |= AttrHidden;
    if (S_ISDIR(st.st_mode))
        attributes |= AttrDirectory;
    return attributes;
}

DosResult<bool> IsDosReadOnly(const std::string& hostPath, const struct stat& st)
{
    return (TRY(DosAttributesOf(hostPath.c_str(), HostBaseName(hostPath), st)) & AttrReadOnly) != 0;
}

DosStatus ApplyDosAttributes(int fd, const struct stat& st, uint8_t attributes)
{
    attributes &= StoredAttributeBits;
    bool directory = S_ISDIR(st.st_mode);
    mode_t mode = st.st_mode & 07777;
    // A directory keeps its write bits: DOS read-only never stopped files being made in one.
    mode_t wanted = directory ? mode : attributes & AttrReadOnly ? mode & ~WriteBits : mode | S_IWUSR;
    // The owner may need write permission for the store; give it for the moment.
    bool lentWrite = !(mode & S_IWUSR);
    if (lentWrite && host::Fchmod(fd, mode | S_IWUSR) != 0)
        return LastHostError();
    auto giveBack = [&](DosError error) {
        if (lentWrite)
            (void)host::Fchmod(fd, mode);
        return DosStatus(error);
    };
    // What is stored now, put back should the mode fail to follow the store: a failure leaves the
    // file as it was. A store closed to its user is written without (it cannot be read back).
    auto previous = ReadStoredBytes(fd);
    if (!previous.ok() && previous.error() != DosError::AccessDenied)
        return giveBack(previous.error());
    DosStatus stored = WriteStoredAttributes(fd, attributes);
    bool needsStore = (attributes & (AttrHidden | AttrSystem | AttrArchive)) != 0;
    if (!stored.ok() && (stored.error() != DosError::NotSupported || needsStore))
        return giveBack(stored.error());
    if ((wanted != mode || lentWrite) && host::Fchmod(fd, wanted) != 0) {
        DosError error = LastHostError();
        if (previous.ok() && stored.ok())
            (void)PutBackStoredBytes(fd, previous.value());
        return giveBack(error);
    }
    return {};
}

}
