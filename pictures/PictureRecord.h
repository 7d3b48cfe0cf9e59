#pragma once
/* What the picture reader module gives of a picture: the texts of its date, as recorded. Plain C,
   so that nothing of either side's runtime (exceptions, the standard library's types) crosses
   between the program and the module, which may be built against another one. */
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The entry's name carries the record's layout, renamed whenever the layout changes: a module
   of another layout lacks it, and is not used. */
#define ZARVO_PICTURE_READER_ENTRY "zarvo_read_picture_record_1"

enum ZarvoPictureOutcome {
    ZARVO_PICTURE_DATED = 0, /* date holds the first date found, its parts beside it */
    ZARVO_PICTURE_UNDATED = 1, /* read, but none of the three dates is there */
    ZARVO_PICTURE_DAMAGED = 2, /* not a picture the reader knows, or one it cannot parse */
};

enum ZarvoPictureSource {
    ZARVO_PICTURE_ORIGINAL = 0, /* Exif.Photo.DateTimeOriginal */
    ZARVO_PICTURE_DIGITIZED = 1, /* Exif.Photo.DateTimeDigitized */
    ZARVO_PICTURE_XMP_CREATE = 2 /* Xmp.xmp.CreateDate */
};

/* Each text ends in a NUL; one too long for its field is cut short there (and then does not
   parse as a date). */
struct ZarvoPictureRecord {
    int32_t outcome; /* enum ZarvoPictureOutcome */
    int32_t source; /* enum ZarvoPictureSource */
    char date[64]; /* "YYYY:MM:DD HH:MM:SS" from EXIF, ISO 8601 from XMP */
    char subSeconds[32]; /* EXIF's digits of the fraction of a second, or "" */
    char offset[16]; /* EXIF's "+HH:MM", or "" (XMP's is inside its date) */
};

/* Reads the picture in `bytes` (never kept past the call) into `record`; never throws. */
typedef void (*ZarvoReadPictureRecord)(const unsigned char* bytes, size_t size, struct ZarvoPictureRecord* record);

#ifdef __cplusplus
}
#endif
