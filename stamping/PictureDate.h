#pragma once
// The moment a picture says it was taken, from its own record (EXIF, else XMP). The record is
// parsed by the picture reader module, loaded the first time a picture is read, so that a run
// which reads no picture never loads it. One thread at a time reads pictures.
#include "base/Result.h"
#include "messages/MessageIds.h"
#include "platform/dos/DirectorySnapshot.h"
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <span>
#include <string>

namespace zarvo {

// Where the moment's offset from UTC came from: recorded beside the date in the picture, or
// the date read as local time (this machine's zone, as TZ gives it) for want of one.
enum class PictureDateOffset { Recorded, ReadAsLocalTime };

// Which of the picture's dates gave the moment, in the order they are looked for.
enum class PictureDateTag { Original, Digitized, XmpCreate };

struct PictureDate {
    timespec moment {}; // UTC, the recorded fraction of a second in tv_nsec
    PictureDateOffset offset { PictureDateOffset::ReadAsLocalTime };
    PictureDateTag tag { PictureDateTag::Original };
};

enum class PictureDateFault {
    NoDate, // a picture the reader reads, without a date in any of the three places
    Damaged, // not a picture the reader reads, cut short, or a record it cannot parse
    Unreadable, // the file could not be opened or read
    TooLarge, // larger than MaxPictureBytes: not read
    ReaderMissing, // the picture reader module is not beside the program, or cannot be loaded
};

// The message for a file skipped for the fault ("%s" its name; for ReaderMissing, the module's
// path).
MessageId PictureDateFaultMessage(PictureDateFault fault);

// The most of a file that is read into memory to find its date.
inline constexpr int64_t MaxPictureBytes = int64_t { 256 } << 20;

// The reader module, loaded now where it is not yet: a run that reads pictures asks first, so
// that a missing module is said once, not once a file. ReaderMissing where it cannot be loaded.
Result<void, PictureDateFault> LoadPictureReader();
// Where the module is looked for: where the running program finds its files (ProgramFiles), or
// where UsePictureReaderAt put it.
std::string PictureReaderPath();
// For a test, whose program is not beside the module: the module's path from now on.
void UsePictureReaderAt(std::string path);

// The date of a picture held in memory.
Result<PictureDate, PictureDateFault> ReadPictureDate(std::span<const std::byte> bytes);

// The date of the entry's file, read whole as listed (through the snapshot), then as above.
Result<PictureDate, PictureDateFault> ReadPictureDateOf(const DirectorySnapshot& snapshot, const SnapshotEntry& entry);

}
