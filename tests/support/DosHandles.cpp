#include "DosHandles.h"
#include "platform/host/HostCalls.h"
#include "platform/host/DosAttributes.h"
#include "platform/dos/DosPathResolution.h"
#include "platform/host/HostAttributes.h"
#include "platform/host/HostErrors.h"
#include "platform/host/RegularFile.h"
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zarvo {

namespace {

// DOS numbered its first free handle 5, after the standard devices; 0 never names a file here.
constexpr DosHandle FirstHandle = 5;

// A file is opened without blocking (it might have turned into a pipe); the mode is put back
// before its first read or write only, as setting a date never needs it.
enum class Blocking { AsOpened, RestoreBeforeData };

struct Slot {
    int fd { -1 }; // -1: free
    Blocking blocking { Blocking::AsOpened };
    // The last-written time as the open read it: the handle answers with it, as a DOS handle
    // kept its date, until data or a date is written through it.
    std::optional<time_t> modified;
};

std::vector<Slot>& HandleTable()
{
    static std::vector<Slot> slots;
    return slots;
}

DosHandle AddHandle(int fd, Blocking blocking, std::optional<time_t> modified = std::nullopt)
{
    auto& table = HandleTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].fd < 0) {
            table[i] = Slot { fd, blocking, modified };
            return FirstHandle + static_cast<DosHandle>(i);
        }
    table.push_back(Slot { fd, blocking, modified });
    return FirstHandle + static_cast<DosHandle>(table.size() - 1);
}

Slot* SlotOf(DosHandle handle)
{
    auto& table = HandleTable();
    if (handle < FirstHandle || static_cast<size_t>(handle - FirstHandle) >= table.size())
        return nullptr;
    Slot& slot = table[handle - FirstHandle];
    return slot.fd < 0 ? nullptr : &slot;
}

int DescriptorOf(DosHandle handle)
{
    Slot* slot = SlotOf(handle);
    return slot ? slot->fd : -1;
}

enum class Transfer { Read, Write };

// The descriptor for reading or writing data, blocking as a file handle always did.
int DataDescriptorOf(DosHandle handle, Transfer transfer)
{
    Slot* slot = SlotOf(handle);
    if (!slot)
        return -1;
    if (slot->blocking == Blocking::RestoreBeforeData) {
        // The status flags are all clear but this one, so there is nothing to read back first.
        (void)host::SetStatusFlags(slot->fd, 0);
        slot->blocking = Blocking::AsOpened;
    }
    if (transfer == Transfer::Write)
        slot->modified.reset();
    return slot->fd;
}

int OpenFlags(OpenAccess access)
{
    switch (access) {
    case OpenAccess::Read:
        return O_RDONLY;
    case OpenAccess::Write:
        return O_WRONLY;
    case OpenAccess::ReadWrite:
        return O_RDWR;
    }
    return O_RDONLY;
}

struct OpenedFile {
    int fd;
    time_t modified;
};

// A regular file, opened without blocking; it stays non-blocking until the handle first moves data.
DosResult<OpenedFile> OpenRegularFile(const char* path, int flags)
{
    auto opened = OpenRegularFileAt(AT_FDCWD, path, flags, DosError::AccessDenied);
    if (!opened.ok())
        return opened.error();
    return OpenedFile { opened.value().fd, opened.value().status.st_mtime };
}

// A valid handle opened the other way round: DOS calls that a denied access.
DosError HandleIoError()
{
    return errno == EBADF ? DosError::AccessDenied : LastHostError();
}

DosError ErrorOfMissing(const ResolvedDosPath& path)
{
    return path.exists ? DosError::AccessDenied : DosError::FileNotFound;
}

// A new file is made under the typed name; an existing one is reused, then truncated, so that a
// refused attribute store leaves it whole.
struct CreatedFile {
    int fd;
    bool isNew;
    Blocking blocking;
};

DosResult<CreatedFile> OpenForCreate(const ResolvedDosPath& path)
{
    if (!path.exists) {
        int fd = host::Open(path.hostPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0)
            return CreatedFile { fd, true, Blocking::AsOpened };
        if (errno != EEXIST)
            return LastHostError();
    }
    struct stat st {};
    if (host::Stat(path.hostPath.c_str(), &st) != 0)
        return LastHostError();
    if (!S_ISREG(st.st_mode) || TRY(IsDosReadOnly(path.hostPath, st)))
        return DosError::AccessDenied;
    auto opened = OpenRegularFile(path.hostPath.c_str(), O_RDWR);
    if (!opened.ok())
        return opened.error();
    return CreatedFile { opened.value().fd, false, Blocking::RestoreBeforeData };
}

}

DosResult<DosHandle> OpenFile(std::string_view name, OpenAccess access)
{
    auto resolved = ResolveDosPath(name);
    if (!resolved.ok())
        return resolved.error();
    const ResolvedDosPath& path = resolved.value();
    if (!path.exists || path.kind != EntryKind::File)
        return ErrorOfMissing(path);
    const char* hostPath = path.HostCallPath();
    if (access != OpenAccess::Read) {
        // The DOS read-only attribute refuses writing, whoever asks.
        struct stat st {};
        if (host::Stat(hostPath, &st) != 0)
            return LastHostError();
        if (TRY(IsDosReadOnly(hostPath, st)))
            return DosError::AccessDenied;
    }
    auto opened = OpenRegularFile(hostPath, OpenFlags(access));
    if (!opened.ok())
        return opened.error();
    return AddHandle(opened.value().fd, Blocking::RestoreBeforeData, opened.value().modified);
}

DosResult<DosHandle> CreateFile(std::string_view name, uint8_t attributes)
{
    if (attributes & (AttrVolumeLabel | AttrDirectory))
        return DosError::InvalidParameter;
    auto resolved = ResolveDosPath(name);
    if (!resolved.ok())
        return resolved.error();
    const ResolvedDosPath& path = resolved.value();
    if (path.typedName.empty() || (path.exists && path.kind != EntryKind::File))
        return DosError::AccessDenied;
    auto created = OpenForCreate(path);
    if (!created.ok())
        return created.error();
    auto [fd, isNew, blocking] = created.value();
    auto fail = [&, fd = fd, isNew = isNew](DosError error) -> DosResult<DosHandle> {
        host::Close(fd);
        if (isNew)
            host::Unlink(path.hostPath.c_str());
        return error;
    };
    struct stat st {};
    if (host::Fstat(fd, &st) != 0)
        return fail(LastHostError());
    if (DosStatus applied = ApplyDosAttributes(fd, st, attributes); !applied.ok())
        return fail(applied.error());
    if (!isNew && host::Ftruncate(fd, 0) != 0)
        return fail(LastHostError());
    return AddHandle(fd, blocking);
}

DosResult<uint32_t> ReadFile(DosHandle handle, void* buffer, uint32_t count)
{
    int fd = DataDescriptorOf(handle, Transfer::Read);
    if (fd < 0)
        return DosError::InvalidHandle;
    auto* bytes = static_cast<char*>(buffer);
    uint32_t done = 0;
    while (done < count) {
        ssize_t got = host::Read(fd, bytes + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return HandleIoError();
        if (got == 0)
            break; // end of file
        done += static_cast<uint32_t>(got);
    }
    return done;
}

DosResult<uint32_t> WriteFile(DosHandle handle, const void* buffer, uint32_t count)
{
    int fd = DataDescriptorOf(handle, Transfer::Write);
    if (fd < 0)
        return DosError::InvalidHandle;
    const auto* bytes = static_cast<const char*>(buffer);
    uint32_t done = 0;
    while (done < count) {
        ssize_t put = host::Write(fd, bytes + done, count - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return HandleIoError(); // what was written stays written
        done += static_cast<uint32_t>(put);
    }
    return done;
}

DosResult<DosDateTime> GetFileDateTime(DosHandle handle)
{
    Slot* slot = SlotOf(handle);
    if (!slot)
        return DosError::InvalidHandle;
    if (slot->modified)
        return DosDateTimeFromHostTime(*slot->modified);
    struct stat st {};
    if (host::Fstat(slot->fd, &st) != 0)
        return LastHostError();
    return DosDateTimeFromHostTime(st.st_mtime);
}

DosStatus SetFileDateTime(DosHandle handle, DosDateTime words)
{
    Slot* slot = SlotOf(handle);
    if (!slot)
        return DosError::InvalidHandle;
    auto moment = HostTimeFromDosDateTime(words);
    if (!moment.ok())
        return moment.error();
    slot->modified.reset(); // the host may keep the time to its own grain
    // The last-written time only; the access time is left as it is.
    const timespec times[2] = { { 0, UTIME_OMIT }, { moment.value(), 0 } };
    if (host::Futimens(slot->fd, times) != 0)
        return LastHostError();
    return {};
}

DosStatus CloseFile(DosHandle handle)
{
    int fd = DescriptorOf(handle);
    if (fd < 0)
        return DosError::InvalidHandle;
    HandleTable()[handle - FirstHandle] = Slot {};
    // The handle is gone either way; a late write error still reaches the caller.
    if (host::Close(fd) != 0 && errno != EINTR)
        return LastHostError();
    return {};
}

}
