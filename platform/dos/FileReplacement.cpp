#include "FileReplacement.h"
#include "platform/host/HostCalls.h"
#include "platform/host/DosAttribStore.h"
#include "platform/host/HostAttributes.h"
#include "platform/host/HostErrors.h"
#include "platform/host/HostFiles.h"
#include "platform/host/UserAttributes.h"
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zarvo {

namespace {

constexpr uint64_t TransferBlock = 32768;

// The kernel refuses to copy between these two files by range; plain reads and writes still can.
bool RangeRefused(int error)
{
    return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EBADF
        || error == ETXTBSY || error == EPERM;
}

}

DosResult<FileReplacement> FileReplacement::Begin(
    const DestinationDirectory& directory, std::string_view name, NameHolds holds, const CopySource& source)
{
    FileReplacement replacement;
    replacement.m_directory = directory.Descriptor();
    replacement.m_name = std::string(name);
    replacement.m_holds = holds;
    // The owner's bits alone until owner and group are the source's; the umask may narrow them.
    TRY(replacement.CreateTemporary(source.Mode() & S_IRWXU));
    TRY(replacement.KeepOwnerAndAttributes(source));
    return replacement;
}

DosStatus FileReplacement::CreateTemporary(mode_t mode)
{
    CreatedTemporary created = TRY(CreateTemporaryFile(m_directory, m_name, mode));
    m_fd = created.fd;
    m_temporary = std::move(created.name);
    return {};
}

// As cp -p keeps them: owner and group where the caller may give them (root may), or else the
// group alone where the caller belongs to it, and then no set-ID bit; the user.* attributes; and
// last the permission bits, so that nothing is widened before the owner is right.
DosStatus FileReplacement::KeepOwnerAndAttributes(const CopySource& source)
{
    struct stat st {};
    if (host::Fstat(m_fd, &st) != 0)
        return LastHostError();
    bool ownerKept = st.st_uid == source.Owner() && st.st_gid == source.Group();
    if (!ownerKept && host::Fchown(m_fd, source.Owner(), source.Group()) == 0)
        ownerKept = true;
    if (!ownerKept && errno != EPERM && errno != EINVAL)
        return LastHostError();
    if (!ownerKept && st.st_gid != source.Group())
        (void)host::Fchown(m_fd, static_cast<uid_t>(-1), source.Group());
    DosStatus attributes = CopyUserAttributes(source.Descriptor(), m_fd);
    if (!attributes.ok() && attributes.error() == DosError::AccessDenied && !(st.st_mode & S_IWUSR)) {
        // Setting them takes the owner's write permission: lent to the owner for the moment.
        if (host::Fchmod(m_fd, (st.st_mode & S_IRWXU) | S_IWUSR) != 0)
            return LastHostError();
        attributes = CopyUserAttributes(source.Descriptor(), m_fd);
    }
    if (!attributes.ok())
        return attributes;
    const mode_t permissions = source.Mode() & 0777;
    if (host::Fchmod(m_fd, permissions) != 0)
        return LastHostError();
    m_setIdBits = ownerKept ? source.Mode() & (S_ISUID | S_ISGID | S_ISVTX) : 0;
    m_ownerMayWrite = (permissions & S_IWUSR) != 0;
    return {};
}

FileReplacement::~FileReplacement()
{
    Abandon();
}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : m_directory(std::exchange(other.m_directory, -1))
    , m_fd(std::exchange(other.m_fd, -1))
    , m_name(std::move(other.m_name))
    , m_temporary(std::exchange(other.m_temporary, std::string()))
    , m_holds(other.m_holds)
    , m_setIdBits(other.m_setIdBits)
    , m_byRange(other.m_byRange)
    , m_offset(other.m_offset)
    , m_dataEnd(other.m_dataEnd)
    , m_ownerMayWrite(other.m_ownerMayWrite)
{
}

FileReplacement& FileReplacement::operator=(FileReplacement&& other) noexcept
{
    std::swap(m_directory, other.m_directory);
    std::swap(m_fd, other.m_fd);
    std::swap(m_name, other.m_name);
    std::swap(m_temporary, other.m_temporary);
    m_holds = other.m_holds;
    m_setIdBits = other.m_setIdBits;
    m_byRange = other.m_byRange;
    m_offset = other.m_offset;
    m_dataEnd = other.m_dataEnd;
    m_ownerMayWrite = other.m_ownerMayWrite;
    return *this;
}

Result<Transferred, TransferFailure> FileReplacement::TransferFrom(const CopySource& source, uint32_t most)
{
    if (m_fd < 0)
        return TransferFailure { TransferSide::Write, DosError::InvalidHandle };
    if (source.Sparse() && m_offset >= m_dataEnd) {
        DataLeft left = TRY(SeekData(source));
        if (left == DataLeft::None)
            return Transferred { 0, true };
    }
    uint64_t end = m_offset + most;
    if (most > TransferBlock && end % TransferBlock != 0)
        most = static_cast<uint32_t>(end / TransferBlock * TransferBlock - m_offset);
    if (source.Sparse())
        most = static_cast<uint32_t>(std::min<uint64_t>(most, m_dataEnd - m_offset));
    Result<Transferred, TransferFailure> moved = TransferFailure {};
    if (m_byRange)
        moved = CopyByRange(source, most);
    if (!m_byRange)
        moved = CopyByBuffer(source, most);
    if (moved.ok())
        m_offset += moved.value().bytes;
    return moved;
}

// Finds the source's next extent of data and puts both files there, the hole between left
// unwritten; past the last one, the copy's size is the source's, so a hole at the end is kept.
Result<DataLeft, TransferFailure> FileReplacement::SeekData(const CopySource& source)
{
    const int from = source.Descriptor();
    const off_t data = host::Lseek(from, static_cast<off_t>(m_offset), SEEK_DATA);
    if (data < 0 && errno == ENXIO) {
        const off_t size = host::Lseek(from, 0, SEEK_END);
        if (size < 0)
            return TransferFailure { TransferSide::Read, LastHostError() };
        if (static_cast<uint64_t>(size) > m_offset && host::Ftruncate(m_fd, size) != 0)
            return TransferFailure { TransferSide::Write, LastHostError() };
        return DataLeft::None;
    }
    if (data < 0 && errno == EINVAL) {
        // No extents known here: the rest is copied as it reads, holes as zeros.
        m_dataEnd = UINT64_MAX;
        return DataLeft::Some;
    }
    if (data < 0)
        return TransferFailure { TransferSide::Read, LastHostError() };
    const off_t hole = host::Lseek(from, data, SEEK_HOLE);
    if (hole < 0 || host::Lseek(from, data, SEEK_SET) < 0)
        return TransferFailure { TransferSide::Read, LastHostError() };
    if (host::Lseek(m_fd, data, SEEK_SET) < 0)
        return TransferFailure { TransferSide::Write, LastHostError() };
    m_offset = static_cast<uint64_t>(data);
    m_dataEnd = static_cast<uint64_t>(hole);
    return DataLeft::Some;
}

// Leaves m_byRange false (and nothing moved) when the kernel will not copy by range, or when a
// step failed in a way only reads and writes can tell apart.
Result<Transferred, TransferFailure> FileReplacement::CopyByRange(const CopySource& source, uint32_t most)
{
    uint32_t done = 0;
    while (done < most) {
        ssize_t moved = host::CopyFileRange(source.Descriptor(), m_fd, most - done);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved < 0) {
            if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)
                return TransferFailure { TransferSide::Write, LastHostError() };
            if (done > 0 && !RangeRefused(errno))
                return Transferred { done, false }; // the next step meets the fault again
            m_byRange = false;
            return TransferFailure { TransferSide::Read, LastHostError() };
        }
        if (moved == 0)
            return Transferred { done, true };
        done += static_cast<uint32_t>(moved);
    }
    return Transferred { done, false };
}

Result<Transferred, TransferFailure> FileReplacement::CopyByBuffer(const CopySource& source, uint32_t most)
{
    static thread_local std::vector<char> buffer;
    buffer.resize(most);
    uint32_t got = 0;
    bool atEnd = false;
    while (got < most) {
        ssize_t read = host::Read(source.Descriptor(), buffer.data() + got, most - got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return TransferFailure { TransferSide::Read, LastHostError() };
        if (read == 0) {
            atEnd = true;
            break;
        }
        got += static_cast<uint32_t>(read);
    }
    uint32_t put = 0;
    while (put < got) {
        ssize_t written = host::Write(m_fd, buffer.data() + put, got - put);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return TransferFailure { TransferSide::Write, written < 0 ? LastHostError() : DosError::DiskFull };
        put += static_cast<uint32_t>(written);
    }
    return Transferred { got, atEnd };
}

DosStatus FileReplacement::KeepLastWritten(const CopySource& source)
{
    const timespec times[2] = { { 0, UTIME_OMIT }, source.Modified() };
    if (host::Futimens(m_fd, times) != 0)
        return LastHostError();
    return {};
}

DosStatus FileReplacement::SetAttributes(uint8_t attributes)
{
    // The copy stores what its source stored, from which the attributes were read: with its
    // owner's write bit and none of them to give, it is what the entry shows already.
    if ((attributes & StoredAttributeBits) == 0 && m_ownerMayWrite)
        return {};
    struct stat st {};
    if (host::Fstat(m_fd, &st) != 0)
        return LastHostError();
    return ApplyDosAttributes(m_fd, st, attributes);
}

DosStatus FileReplacement::Commit()
{
    if (m_fd < 0)
        return DosError::InvalidHandle;
    TRY(KeepSetIdBits());
    struct stat old {};
    bool replacing
        = m_holds == NameHolds::AFile && host::FstatAt(m_directory, m_name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        return DosError::AccessDenied;
    // The new contents reach the disk before the name does, so a crash leaves the old file or
    // the whole new one.
    if (replacing && host::Fsync(m_fd) != 0)
        return LastHostError();
    if (host::Close(std::exchange(m_fd, -1)) != 0)
        return LastHostError();
    if (m_holds == NameHolds::Nothing)
        TRY(TakeFreeName());
    else if (host::RenameAt(m_directory, m_temporary.c_str(), m_directory, m_name.c_str()) != 0)
        return LastHostError();
    m_temporary.clear();
    if (replacing)
        host::Fsync(m_directory);
    return {};
}

// A write by anyone but root clears them, so they come after the last byte.
DosStatus FileReplacement::KeepSetIdBits()
{
    if (m_setIdBits == 0)
        return {};
    struct stat st {};
    if (host::Fstat(m_fd, &st) != 0 || host::Fchmod(m_fd, (st.st_mode & 0777) | m_setIdBits) != 0)
        return LastHostError();
    return {};
}

// renameat2 where the file system has it, else a hard link (which refuses a name in use too)
// and the temporary's removal.
DosStatus FileReplacement::TakeFreeName()
{
    if (host::RenameNoReplaceAt(m_directory, m_temporary.c_str(), m_directory, m_name.c_str()) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return LastHostError();
    if (host::LinkAt(m_directory, m_temporary.c_str(), m_directory, m_name.c_str()) != 0)
        return LastHostError();
    if (host::UnlinkAt(m_directory, m_temporary.c_str(), 0) != 0)
        return LastHostError(); // complete under its name; Abandon tries the temporary again
    return {};
}

void FileReplacement::Abandon()
{
    if (m_fd >= 0)
        host::Close(std::exchange(m_fd, -1));
    if (!m_temporary.empty() && m_directory >= 0)
        host::UnlinkAt(m_directory, m_temporary.c_str(), 0);
    m_temporary.clear();
}

}
