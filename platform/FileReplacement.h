#pragma once
// A file written under a name in a directory without touching what the name holds until the
// new file is complete: the bytes go to a temporary beside it (of the form no listing shows),
// which takes the name by a rename when committed, and is removed when abandoned.
#include "CopySource.h"
#include "DosResult.h"
#include "Result.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace zarvo {

// Which side of a transfer step failed.
enum class TransferSide { Read, Write };

struct TransferFailure {
    TransferSide side { TransferSide::Read };
    DosError error { DosError::GeneralFailure };
};

class FileReplacement {
public:
    FileReplacement() = default; // nothing open
    // The temporary in `hostDirectory` for the entry `name`; PathNotFound when the directory is
    // missing. Whatever stands under `name` now is not looked at until Commit.
    static DosResult<FileReplacement> Begin(const std::string& hostDirectory, std::string_view name);
    ~FileReplacement(); // abandons what was not committed
    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&& other) noexcept;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Moves the source's next bytes, at most `most` of them; fewer only at the end of the source.
    Result<uint32_t, TransferFailure> TransferFrom(const CopySource& source, uint32_t most);
    // The source's last-written time, exactly (the access time is left).
    DosStatus KeepLastWritten(const CopySource& source);
    // The DOS attributes, as ApplyDosAttributes gives them: NotSupported for hidden, system or
    // archive where the file system stores none, nothing changed then.
    DosStatus SetAttributes(uint8_t attributes);
    // The new file takes the name, over a file that had it; once on the disk when it replaced one,
    // so that the old contents are never lost to a crash.
    DosStatus Commit();
    // Removes the temporary; the name keeps what it had.
    void Abandon();

private:
    Result<uint32_t, TransferFailure> CopyByRange(const CopySource& source, uint32_t most);
    Result<uint32_t, TransferFailure> CopyByBuffer(const CopySource& source, uint32_t most);

    int m_directory { -1 };
    int m_fd { -1 };
    std::string m_name;
    std::string m_temporary;
    bool m_byRange { true }; // copy_file_range until the file systems refuse it
};

}
