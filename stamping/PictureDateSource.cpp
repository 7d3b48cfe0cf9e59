#include "PictureDateSource.h"
#include "PictureDate.h"

namespace zarvo {

Result<timespec, StampSkip> PictureDateSource::MomentFor(const StampCandidate& file)
{
    if (file.entry == nullptr)
        return StampSkip { msg::CannotStamp, file.hostName };
    const auto date = ReadPictureDateOf(m_snapshot, *file.entry);
    if (!date.ok()) {
        const PictureDateFault fault = date.error();
        return StampSkip { PictureDateFaultMessage(fault),
            fault == PictureDateFault::ReaderMissing ? PictureReaderPath() : file.hostName };
    }
    return date.value().moment;
}

}
