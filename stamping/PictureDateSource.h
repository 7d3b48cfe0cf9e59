#pragma once
// Each file's moment from its picture's own record (ReadPictureDateOf); a file without a date,
// or one the reader cannot read, is skipped with the fault's message.
#include "DateSource.h"
#include "platform/dos/DirectorySnapshot.h"

namespace zarvo {

class PictureDateSource final : public MomentSource {
public:
    // The files are read through `listing`, where they were listed. Load the reader first
    // (LoadPictureReader), so that a missing one is said once.
    explicit PictureDateSource(const DirectorySnapshot& listing)
        : m_listing(listing)
    {
    }
    Result<timespec, StampSkip> MomentFor(const StampCandidate& file) override;

private:
    const DirectorySnapshot& m_listing;
};

}
