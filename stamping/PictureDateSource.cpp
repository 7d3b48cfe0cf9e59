#include "PictureDateSource.h"
#include "PictureDate.h"

namespace zarvo {

Result<timespec, StampSkip> PictureDateSource::MomentFor(const StampCandidate& file)
{
    const Result<PictureDate, PictureDateFault> date = ReadPictureDateOf(m_listing, *file.entry);
    if (!date.ok())
        return StampSkip { PictureDateFaultMessage(date.error()), file.hostName };
    return date.value().moment;
}

}
