// The picture reader module: finds a picture's date with exiv2, on bytes already in memory.
// Loaded by the program only when a picture's date is asked for; nothing but the plain record
// of PictureRecord.h leaves it, and no exception.
#include "PictureRecord.h"
#include <algorithm>
#include <cstring>
#include <exiv2/exiv2.hpp>
#include <string>

namespace {

struct DateKeys {
    ZarvoPictureSource source;
    const char* date;
    const char* subSeconds;
    const char* offset;
};

// In the order they are looked for.
constexpr DateKeys ExifDates[] = {
    { ZARVO_PICTURE_ORIGINAL, "Exif.Photo.DateTimeOriginal", "Exif.Photo.SubSecTimeOriginal",
        "Exif.Photo.OffsetTimeOriginal" },
    { ZARVO_PICTURE_DIGITIZED, "Exif.Photo.DateTimeDigitized", "Exif.Photo.SubSecTimeDigitized",
        "Exif.Photo.OffsetTimeDigitized" },
};
constexpr const char* XmpCreateDate = "Xmp.xmp.CreateDate";

template <size_t N> void Put(char (&field)[N], const std::string& text)
{
    const size_t length = std::min(text.size(), N - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

// Cameras without a clock write the date as blanks or zeros: no date at all.
bool Blank(const std::string& date)
{
    return std::none_of(date.begin(), date.end(), [](char c) { return c >= '1' && c <= '9'; });
}

template <typename Data, typename Key> std::string TextOf(const Data& data, const char* key)
{
    const auto found = data.findKey(Key(key));
    return found == data.end() ? std::string() : found->toString();
}

bool FindExifDate(const Exiv2::ExifData& exif, ZarvoPictureRecord& record)
{
    for (const DateKeys& keys : ExifDates) {
        const std::string date = TextOf<Exiv2::ExifData, Exiv2::ExifKey>(exif, keys.date);
        if (Blank(date))
            continue;
        record.source = keys.source;
        Put(record.date, date);
        Put(record.subSeconds, TextOf<Exiv2::ExifData, Exiv2::ExifKey>(exif, keys.subSeconds));
        Put(record.offset, TextOf<Exiv2::ExifData, Exiv2::ExifKey>(exif, keys.offset));
        return true;
    }
    return false;
}

bool FindXmpDate(const Exiv2::XmpData& xmp, ZarvoPictureRecord& record)
{
    const std::string date = TextOf<Exiv2::XmpData, Exiv2::XmpKey>(xmp, XmpCreateDate);
    if (Blank(date))
        return false;
    record.source = ZARVO_PICTURE_XMP_CREATE;
    Put(record.date, date);
    return true;
}

ZarvoPictureOutcome Read(const unsigned char* bytes, size_t size, ZarvoPictureRecord& record)
{
    // The HEIF family (HEIC, AVIF, CR3) is read only where asked for.
    static const bool once = (Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute), Exiv2::LogMsg::setHandler(nullptr),
        Exiv2::enableBMFF(true), true);
    (void)once;
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(bytes, static_cast<long>(size));
    if (image.get() == nullptr)
        return ZARVO_PICTURE_DAMAGED;
    image->readMetadata();
    if (FindExifDate(image->exifData(), record) || FindXmpDate(image->xmpData(), record))
        return ZARVO_PICTURE_DATED;
    return ZARVO_PICTURE_UNDATED;
}

}

// Named as ZARVO_PICTURE_READER_ENTRY.
extern "C" __attribute__((visibility("default"))) void zarvo_read_picture_record_1(
    const unsigned char* bytes, size_t size, ZarvoPictureRecord* record)
{
    *record = ZarvoPictureRecord {};
    try {
        record->outcome = Read(bytes, size, *record);
    } catch (...) {
        *record = ZarvoPictureRecord {};
        record->outcome = ZARVO_PICTURE_DAMAGED;
    }
}

// The entry point's type is the one the program expects.
static_assert(std::is_same_v<decltype(&zarvo_read_picture_record_1), ZarvoReadPictureRecord>);
