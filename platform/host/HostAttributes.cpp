#include "HostAttributes.h"
#include "HostCalls.h"
#include "DosAttributes.h"
#include "HeldEntry.h"
#include "HostErrors.h"
#include "HostPaths.h"

namespace zarvo {

namespace {

constexpr mode_t WriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t OwnerReadWrite = S_IRUSR | S_IWUSR;

// The mode the attributes ask for. Write comes back only to a file that has none for its owner,
// so clearing read-only never widens a writable file.
mode_t WantedMode(mode_t mode, bool directory, uint8_t attributes)
{
    if (directory) // keeps its write bits: DOS read-only never stopped files being made in one
        return mode;
    if (attributes & AttrReadOnly)
        return mode & ~WriteBits;
    if (mode & S_IWUSR)
        return mode;
    mode_t given = S_IWUSR;
    if (mode & S_IRGRP)
        given |= S_IWGRP;
    if (mode & S_IROTH)
        given |= S_IWOTH;
    return mode | (given & ~(host::CurrentUmask() & (S_IWGRP | S_IWOTH)));
}

}

DosResult<DosAttributeReading> ReadDosAttributes(
    const char* hostPath, std::string_view hostName, const struct stat& st, PathLinks links)
{
    const auto stored = ReadStoredAttributes(hostPath, links);
    if (!stored.ok() && stored.error() != DosError::AccessDenied)
        return stored.error();
    DosAttributeReading reading;
    reading.store = stored.ok() ? StoreRead::Read : StoreRead::Closed;
    reading.attributes = stored.ok() ? stored.value().value_or(0) : 0;
    if (!(st.st_mode & S_IWUSR))
        reading.attributes |= AttrReadOnly;
    if (!hostName.empty() && hostName[0] == '.')
        reading.attributes |= AttrHidden;
    if (S_ISDIR(st.st_mode))
        reading.attributes |= AttrDirectory;
    return reading;
}

DosResult<uint8_t> DosAttributesOf(const char* hostPath, std::string_view hostName, const struct stat& st)
{
    return TRY(ReadDosAttributes(hostPath, hostName, st)).attributes;
}

DosResult<bool> IsDosReadOnly(const std::string& hostPath, const struct stat& st)
{
    return (TRY(DosAttributesOf(hostPath.c_str(), HostBaseName(hostPath), st)) & AttrReadOnly) != 0;
}

DosStatus ApplyDosAttributes(int fd, const struct stat& st, uint8_t attributes, uint8_t keep)
{
    const DescriptorPath path(fd);
    mode_t mode = st.st_mode & 07777;
    // The owner may need read and write permission for the store; give them for the moment.
    bool lent = (mode & OwnerReadWrite) != OwnerReadWrite;
    if (lent && host::Chmod(path.c_str(), mode | OwnerReadWrite) != 0)
        return LastHostError();
    auto giveBack = [&](DosError error) {
        if (lent)
            (void)host::Chmod(path.c_str(), mode);
        return DosStatus(error);
    };
    // What is stored now, put back should the mode fail to follow the store: a failure leaves the
    // file as it was. A store that cannot be read could hold anything: it is not written over.
    auto previous = ReadStoredBytes(fd);
    if (!previous.ok())
        return giveBack(previous.error() == DosError::AccessDenied ? DosError::AttributesUnknown : previous.error());
    keep &= StoredAttributeBits;
    if (keep != 0) {
        uint8_t now = previous.value() ? ParseDosAttrib(*previous.value()).value_or(0) : 0;
        if (!(mode & S_IWUSR))
            now |= AttrReadOnly;
        attributes = static_cast<uint8_t>((attributes & ~keep) | (now & keep));
    }
    attributes &= StoredAttributeBits;
    const mode_t wanted = WantedMode(mode, S_ISDIR(st.st_mode), attributes);
    DosStatus stored = WriteStoredAttributes(fd, attributes);
    bool needsStore = (attributes & (AttrHidden | AttrSystem | AttrArchive)) != 0;
    if (!stored.ok() && (stored.error() != DosError::NotSupported || needsStore))
        return giveBack(stored.error());
    if ((wanted != mode || lent) && host::Chmod(path.c_str(), wanted) != 0) {
        DosError error = LastHostError();
        if (stored.ok())
            (void)PutBackStoredBytes(fd, previous.value());
        return giveBack(error);
    }
    return {};
}

}
