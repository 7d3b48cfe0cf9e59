#pragma once
// Each file's moment from its picture's own record: the moment it was taken, exactly.
#include "DateSource.h"
#include "platform/dos/DirectorySnapshot.h"

namespace zarvo {

// The files are read whole (up to MaxPictureBytes) from the directory they were listed in. A
// file without a date, or one the reader cannot parse, is skipped with the fault's message.
// The run loads the reader first (LoadPictureReader): without it no file is planned.
class PictureDateSource final : public MomentSource {
public:
    explicit PictureDateSource(const DirectorySnapshot& snapshot)
        : m_snapshot(snapshot)
    {
    }
    Result<timespec, StampSkip> MomentFor(const StampCandidate& file) override;

private:
    const DirectorySnapshot& m_snapshot;
};

}
