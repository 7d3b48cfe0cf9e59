// The picture reader over any bytes, in this process: it never throws, fails or writes past the
// record, every text it gives ends within its field, and a date it gives reads as a moment or a
// fault. An input that begins with '#' is a record's texts instead ("#date\nsub-seconds\noffset"),
// read as EXIF's: a moment read with its offset names, in UTC plus that offset, the date and time
// the text gives.
#include "FuzzSupport.h"
#include "stamping/PictureDateText.h"
#include <cstring>
#include <ctime>

using namespace zarvo;
using zarvo::fuzz::Split;
using zarvo::fuzz::Text;

extern "C" void zarvo_read_picture_record_1(const unsigned char* bytes, size_t size, ZarvoPictureRecord* record);

namespace {

template <size_t N> bool Ends(const char (&field)[N])
{
    return std::memchr(field, '\0', N) != nullptr;
}

template <size_t N> void Put(char (&field)[N], const std::string& text)
{
    std::strncpy(field, text.c_str(), N - 1);
    field[N - 1] = '\0';
}

void CheckMoment(const Result<PictureDate, PictureDateFault>& date)
{
    if (date.ok())
        FUZZ_REQUIRE(date.value().moment.tv_nsec >= 0 && date.value().moment.tv_nsec < 1'000'000'000);
}

void ReadPicture(const uint8_t* data, size_t size)
{
    ZarvoPictureRecord record;
    std::memset(&record, 0x5A, sizeof record);
    zarvo_read_picture_record_1(data, size, &record);
    FUZZ_REQUIRE(record.outcome >= ZARVO_PICTURE_DATED && record.outcome <= ZARVO_PICTURE_DAMAGED);
    FUZZ_REQUIRE(Ends(record.date) && Ends(record.subSeconds) && Ends(record.offset));
    if (record.outcome == ZARVO_PICTURE_DATED)
        FUZZ_REQUIRE(record.date[0] != '\0');
    CheckMoment(PictureDateFromRecord(record));
}

// The moment, moved by the offset and read in UTC, shows the text's date and time.
void ReadTexts(std::string_view texts)
{
    const auto parts = Split(texts, '\n', 3);
    ZarvoPictureRecord record {};
    record.outcome = ZARVO_PICTURE_DATED;
    record.source = ZARVO_PICTURE_ORIGINAL;
    Put(record.date, parts[0]);
    Put(record.subSeconds, parts.size() > 1 ? parts[1] : "");
    Put(record.offset, parts.size() > 2 ? parts[2] : "");
    const auto date = PictureDateFromRecord(record);
    CheckMoment(date);
    // Only "YYYY:MM:DD HH:MM:SS" alone, whose offset is the record's.
    const bool plain = std::strlen(record.date) == 19 && record.date[13] == ':' && record.date[16] == ':';
    if (!date.ok() || date.value().offset != PictureDateOffset::Recorded || !plain)
        return;
    const int sign = record.offset[0] == '-' ? -1 : 1;
    const int offset = sign * (std::atoi(record.offset + 1) * 3600 + std::atoi(record.offset + 4) * 60);
    const time_t shown = date.value().moment.tv_sec + offset;
    tm fields {};
    FUZZ_REQUIRE(gmtime_r(&shown, &fields) != nullptr);
    char text[32];
    std::snprintf(text, sizeof text, "%04d:%02d:%02d %02d:%02d:%02d", fields.tm_year + 1900, fields.tm_mon + 1,
        fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec);
    std::string given(record.date, 19);
    given[4] = given[7] = ':'; // either separator names the same date
    given[10] = ' ';
    FUZZ_REQUIRE(given == text);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0 && data[0] == '#')
        ReadTexts(Text(data + 1, size - 1));
    else
        ReadPicture(data, size);
    return 0;
}
