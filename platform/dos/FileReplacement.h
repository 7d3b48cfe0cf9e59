#pragma once
// A file written under a name in a directory without touching what the name holds until the
// new file is complete: the bytes go to a temporary beside it (of the form no listing shows),
// which takes the name by a rename when committed, and is removed when abandoned. A name that
// held nothing is taken only while it still holds nothing, so nothing half-made ever stands
// under a real name and a file that turned up meanwhile is never replaced.
//
// The temporary is made with its source's permission bits (never wider), its owner and group
// where the caller may give them (as root), and its user.* extended attributes, all before any
// byte is written: no moment exists when more users may read it than may read the source.
#include "CopySource.h"
#include "DestinationDirectory.h"
#include "platform/host/DosResult.h"
#include "base/Result.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace zarvo {

// Which side of a transfer step failed.
enum class TransferSide { Read, Write };

struct Transferred {
    uint32_t bytes { 0 };
    bool atEnd { false }; // the source has no more bytes
};

// Whether a sparse source has bytes beyond the hole it is at.
enum class DataLeft { Some, None };

// What the caller saw under the name; a file that turns up meanwhile is still never touched.
enum class NameHolds { Nothing, AFile };

struct TransferFailure {
    TransferSide side { TransferSide::Read };
    DosError error { DosError::GeneralFailure };
};

class FileReplacement {
public:
    FileReplacement() = default; // nothing open
    // The temporary in the directory (which must outlive the replacement) for the entry `name`,
    // the copy of `source`. Whatever stands under `name` now is not looked at until Commit.
    static DosResult<FileReplacement> Begin(
        const DestinationDirectory& directory, std::string_view name, NameHolds holds, const CopySource& source);
    ~FileReplacement(); // abandons what was not committed
    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&& other) noexcept;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Moves the source's next bytes, at most `most` of them. A step longer than a block ends on a
    // block boundary of the file, so that the kernel moves whole pages. A sparse source's holes
    // are passed over on both sides, so the copy has the same holes and the same size.
    Result<Transferred, TransferFailure> TransferFrom(const CopySource& source, uint32_t most);
    // The source's last-written time, exactly (the access time is left).
    DosStatus KeepLastWritten(const CopySource& source);
    // The DOS attributes, as ApplyDosAttributes gives them: NotSupported for hidden, system or
    // archive where the file system stores none, nothing changed then.
    DosStatus SetAttributes(uint8_t attributes);
    // The new file takes the name, over a file that had it; once on the disk when it replaced one,
    // so that the old contents are never lost to a crash. Where the name held nothing and a file
    // took it meanwhile: FileExists, that file kept (Abandon then removes the temporary).
    DosStatus Commit();
    // The temporary's own name in the directory; empty once committed or abandoned.
    const std::string& TemporaryName() const { return m_temporary; }
    // Removes the temporary; the name keeps what it had.
    void Abandon();

private:
    Result<Transferred, TransferFailure> CopyByRange(const CopySource& source, uint32_t most);
    Result<Transferred, TransferFailure> CopyByBuffer(const CopySource& source, uint32_t most);
    Result<DataLeft, TransferFailure> SeekData(const CopySource& source);
    DosStatus CreateTemporary(mode_t mode);
    DosStatus KeepOwnerAndAttributes(const CopySource& source);
    DosStatus KeepSetIdBits();
    DosStatus TakeFreeName();

    int m_directory { -1 }; // the destination's, borrowed
    int m_fd { -1 };
    std::string m_name;
    std::string m_temporary; // the name written, until committed
    NameHolds m_holds { NameHolds::AFile };
    mode_t m_setIdBits { 0 }; // set-user-ID, set-group-ID and sticky, given last (a write clears them)
    bool m_byRange { true }; // copy_file_range until the file systems refuse it
    uint64_t m_offset { 0 }; // bytes moved so far
    uint64_t m_dataEnd { 0 }; // a sparse source: where its extent at m_offset ends
    bool m_ownerMayWrite { true }; // the temporary's mode as made
};

}
