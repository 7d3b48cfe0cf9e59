#pragma once
// Result of a DOS file service: a value, or the DOS error code that stands for the failure.
#include "base/Result.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace zarvo {

enum class DosError : uint16_t {
    None = 0,
    InvalidFunction = 1,
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidHandle = 6,
    NotEnoughMemory = 8,
    InvalidData = 13,
    InvalidDrive = 15,
    NoMoreFiles = 18,
    WriteProtected = 19,
    GeneralFailure = 31,
    DiskFull = 39,
    NotSupported = 50,
    FileExists = 80,
    InvalidParameter = 87,
    NameTooLong = 206,
    // Not a regular file (a link, a pipe, a device), or read-only, where one is to be replaced or read.
    NotPlainFile = 1920,
    // A link that belongs neither to the user running the program nor to its directory's owner:
    // never followed.
    ForeignLink = 1921,
    // The name holds something else than what was listed there (a link where a file was).
    NotAsListed = 1922,
    // The stored attributes cannot be read (not even by the file's owner): nothing is changed
    // on their word.
    AttributesUnknown = 1923,
    // A time the file system cannot hold: it would have kept another one.
    TimeNotHeld = 1924,
};

// A short English text for an error, for messages that name the reason.
const char* DosErrorText(DosError error);

template <typename T> using DosResult = Result<T, DosError>;

using DosStatus = DosResult<void>;

// What could not be done and why, in one line: "cannot read the current directory: access denied".
std::string DosFailureText(std::string_view what, DosError error);

// A service's result with its failure in those words, so that TRY passes it up to a caller that
// speaks in texts.
template <typename T> Result<T, std::string> Described(DosResult<T> result, std::string_view what)
{
    if (!result.ok())
        return Failure { DosFailureText(what, result.error()) };
    if constexpr (std::is_void_v<T>)
        return {};
    else
        return result.release_value();
}

}
