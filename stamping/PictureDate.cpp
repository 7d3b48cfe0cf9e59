#include "PictureDate.h"

namespace zarvo {

MessageId PictureDateFaultMessage(PictureDateFault fault)
{
    switch (fault) {
    case PictureDateFault::NoDate:
        return msg::PictureWithoutDate;
    case PictureDateFault::Damaged:
        return msg::PictureDamaged;
    case PictureDateFault::Unreadable:
        return msg::PictureUnreadable;
    case PictureDateFault::TooLarge:
        return msg::PictureTooLarge;
    case PictureDateFault::ReaderMissing:
        break;
    }
    return msg::PictureReaderMissing;
}

// Until the reader module is built, no picture's date can be read.
Result<PictureDate, PictureDateFault> ReadPictureDate(std::span<const std::byte>)
{
    return PictureDateFault::ReaderMissing;
}

Result<PictureDate, PictureDateFault> ReadPictureDateOf(const DirectorySnapshot&, const SnapshotEntry&)
{
    return PictureDateFault::ReaderMissing;
}

}
