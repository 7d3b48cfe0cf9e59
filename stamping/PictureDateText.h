#pragma once
// The moment a picture's date texts name, as the picture reader module found them.
#include "PictureDate.h"
#include "pictures/PictureRecord.h"

namespace zarvo {

// The record's date as a moment: EXIF's "YYYY:MM:DD HH:MM:SS" with its sub-second digits and
// "+HH:MM" offset beside it, or XMP's "YYYY-MM-DDTHH:MM[:SS[.fraction]][Z|+HH:MM]". Without an
// offset the date is local time (the earlier of a repeated hour; a skipped one read with the
// offset in force the day before); a date without a time is noon. A date that is no calendar
// moment is Damaged, an undated or damaged record NoDate or Damaged.
Result<PictureDate, PictureDateFault> PictureDateFromRecord(const ZarvoPictureRecord& record);

}
