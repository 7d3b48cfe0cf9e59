/*
 * Writes a new file into an open directory and gives it its name at the end. Begin creates it,
 * either directly under the name or under a random temporary one; TransferFrom then appends the
 * source step by step, and Commit closes the file and renames it if needed. KeepLastWritten and
 * SetAttributes work on the open descriptor, so they belong before Commit. A non-empty m_temporary
 * means there is still an uncommitted file, which Abandon, also run by the destructor, removes.
 */
#include "FileReplacement.h"
#include "HostCalls.h"
#include "DosAttribStore.h"
#include "FaultSeam.h"
#include "HostAttributes.h"
#include "HostErrors.h"
#include "HostFiles.h"
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zarvo {

namespace {

constexpr int TemporaryAttempts = 100;
constexpr size_t TemporaryTail = 6; // the random letters TemporaryNameFor leaves as 'X'
constexpr uint64_t TransferBlock = 32768;

mode_t NewFileMode()
{
    // The umask can be read only by setting it, so it is zero for a moment until put back. A mask
    // of 022 gives 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Used after a failed create, where "not found" speaks of the directory and not of the file being
// made.
DosError PathError()
{
    DosError error = LastHostError();
    return error == DosError::FileNotFound ? DosError::PathNotFound : error;
}

// The kernel refuses to copy between these two files by range; plain reads and writes still can.
bool RangeRefused(int error)
{
    return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EBADF
        || error == ETXTBSY || error == EPERM;
}

}

DosResult<FileReplacement> FileReplacement::Begin(const DestinationDirectory& directory, std::string_view name,
    NameHolds holds)
{
    if (DosError fault = TakeFault(DosCall::ReplacementCreate); fault != DosError::None)
        return fault;
    // The umask is asked once: asking sets it.
    static const mode_t newFileMode = NewFileMode();
    FileReplacement replacement;
    // Borrowed: this class does not close the descriptor, yet Commit and Abandon still use it, so
    // the directory must stay open until one of them has run.
    replacement.m_directory = directory.Descriptor();
    replacement.m_name = std::string(name);
    replacement.m_ownerMayWrite = (newFileMode & S_IWUSR) != 0;
    // Made under the umask, as a new file of the user's always is; never through a link.
    constexpr int Flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    // A name believed free is created directly and needs no rename later. If it has been taken
    // meanwhile, O_EXCL gives EEXIST and the temporary route below is used instead.
    if (holds == NameHolds::Nothing) {
        int fd = host::OpenAt(replacement.m_directory, replacement.m_name.c_str(), Flags, 0666);
        if (fd >= 0) {
            replacement.m_fd = fd;
            replacement.m_temporary = replacement.m_name;
            return replacement;
        }
        if (errno != EEXIST)
            return PathError();
    }
    static constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::minstd_rand pick { std::random_device {}() };
    std::string temporary = TemporaryNameFor(name);
    for (int attempt = 0; attempt < TemporaryAttempts; ++attempt) {
        // Only the tail is redrawn on each attempt, so the name from TemporaryNameFor must be at
        // least six characters long.
        for (auto it = temporary.end() - TemporaryTail; it != temporary.end(); ++it)
            *it = Letters[pick() % Letters.size()];
        int fd = host::OpenAt(replacement.m_directory, temporary.c_str(), Flags, 0666);
        if (fd >= 0) {
            replacement.m_fd = fd;
            replacement.m_temporary = temporary;
            return replacement;
        }
        if (errno != EEXIST)
            return PathError();
    }
    return DosError::FileExists;
}

FileReplacement::~FileReplacement()
{
    Abandon();
}

// The source must end up with no descriptor and an empty m_temporary, or its destructor would
// remove the file now owned here. A plain move would not promise an empty string, hence the
// exchange.
FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : m_directory(std::exchange(other.m_directory, -1))
    , m_fd(std::exchange(other.m_fd, -1))
    , m_name(std::move(other.m_name))
    , m_temporary(std::exchange(other.m_temporary, std::string()))
    , m_byRange(other.m_byRange)
    , m_offset(other.m_offset)
    , m_ownerMayWrite(other.m_ownerMayWrite)
{
}

// The file held before goes to the other object by the swap, and is abandoned when that one is
// destroyed, not at once.
FileReplacement& FileReplacement::operator=(FileReplacement&& other) noexcept
{
    std::swap(m_directory, other.m_directory);
    std::swap(m_fd, other.m_fd);
    std::swap(m_name, other.m_name);
    std::swap(m_temporary, other.m_temporary);
    m_byRange = other.m_byRange;
    m_offset = other.m_offset;
    m_ownerMayWrite = other.m_ownerMayWrite;
    return *this;
}

Result<Transferred, TransferFailure> FileReplacement::TransferFrom(const CopySource& source, uint32_t most)
{
    if (DosError fault = TakeFault(DosCall::CopyRead); fault != DosError::None)
        return TransferFailure { TransferSide::Read, fault };
    if (DosError fault = TakeFault(DosCall::CopyWrite); fault != DosError::None)
        return TransferFailure { TransferSide::Write, fault };
    if (m_fd < 0)
        return TransferFailure { TransferSide::Write, DosError::InvalidHandle };
    // Large steps are shortened to end on a block boundary, so that later ones start aligned. At
    // offset 10000 with 50000 asked for, the end of 60000 drops to 32768 and 22768 bytes are
    // moved. As the step is larger than a block, it cannot shrink to zero. A short count therefore
    // does not by itself mean the end of the source.
    uint64_t end = m_offset + most;
    if (most > TransferBlock && end % TransferBlock != 0)
        most = static_cast<uint32_t>(end / TransferBlock * TransferBlock - m_offset);
    Result<Transferred, TransferFailure> moved = TransferFailure {};
    if (m_byRange)
        moved = CopyByRange(source, most);
    // CopyByRange clears m_byRange to ask for the plain copy, whose result then replaces its
    // failure. The flag stays off for the later steps of this file.
    if (!m_byRange)
        moved = CopyByBuffer(source, most);
    if (moved.ok())
        m_offset += moved.value().bytes;
    return moved;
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
            // Reporting the progress keeps m_offset in step with the file. If the next step fails
            // on its first call, it falls back to reads and writes, which show the side at fault.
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
        // A write of zero bytes counts as a full disk; retrying it could loop forever.
        if (written <= 0)
            return TransferFailure { TransferSide::Write, written < 0 ? LastHostError() : DosError::DiskFull };
        put += static_cast<uint32_t>(written);
    }
    return Transferred { got, atEnd };
}

// Belongs after the last TransferFrom, since a later write would stamp the file with the current
// time.
DosStatus FileReplacement::KeepLastWritten(const CopySource& source)
{
    if (DosError fault = TakeFault(DosCall::ReplacementDate); fault != DosError::None)
        return fault;
    const timespec times[2] = { { 0, UTIME_OMIT }, source.Modified() };
    if (host::Futimens(m_fd, times) != 0)
        return LastHostError();
    return {};
}

DosStatus FileReplacement::SetAttributes(uint8_t attributes)
{
    if (DosError fault = TakeFault(DosCall::ReplacementAttributes); fault != DosError::None)
        return fault;
    // A new file has none stored; with its owner's write bit it is a normal file already.
    if ((attributes & StoredAttributeBits) == 0 && m_ownerMayWrite)
        return {};
    // ApplyDosAttributes works out the new write bits from the current mode, so that is fetched
    // first.
    struct stat st {};
    if (host::Fstat(m_fd, &st) != 0)
        return LastHostError();
    return ApplyDosAttributes(m_fd, st, attributes);
}

DosStatus FileReplacement::Commit()
{
    if (m_fd < 0)
        return DosError::InvalidHandle;
    if (DosError fault = TakeFault(DosCall::ReplacementCommit); fault != DosError::None)
        return fault;
    // If the close fails, m_temporary stays set and Abandon removes the file; clearing it is what
    // marks the file as committed.
    if (m_temporary == m_name) {
        // Made under its name: complete once closed.
        if (host::Close(std::exchange(m_fd, -1)) != 0)
            return LastHostError();
        m_temporary.clear();
        return {};
    }
    // Links are not followed, because the rename replaces the link itself and not its target. A
    // failed look counts as nothing to replace.
    struct stat old {};
    bool replacing = host::FstatAt(m_directory, m_name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        return DosError::AccessDenied;
    // The new contents reach the disk before the name does, so a crash leaves the old file or
    // the whole new one.
    if (replacing && host::Fsync(m_fd) != 0)
        return LastHostError();
    // The descriptor is given up before the result is known, so it is not closed twice. After a
    // failure here a second Commit returns InvalidHandle, and only Abandon is left to do.
    if (host::Close(std::exchange(m_fd, -1)) != 0)
        return LastHostError();
    if (host::RenameAt(m_directory, m_temporary.c_str(), m_directory, m_name.c_str()) != 0)
        return LastHostError();
    m_temporary.clear();
    // Syncing the directory brings the rename itself to the disk. The result is ignored because
    // the name has already changed hands.
    if (replacing)
        host::Fsync(m_directory);
    return {};
}

// Does nothing after a successful Commit or a second time. A file made directly under its final
// name is removed too, as m_temporary then holds that name.
void FileReplacement::Abandon()
{
    if (m_fd >= 0)
        host::Close(std::exchange(m_fd, -1));
    if (!m_temporary.empty() && m_directory >= 0)
        host::UnlinkAt(m_directory, m_temporary.c_str(), 0);
    m_temporary.clear();
}

}
