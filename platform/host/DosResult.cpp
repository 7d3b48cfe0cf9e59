#include "DosResult.h"

namespace zarvo {

const char* DosErrorText(DosError error)
{
    switch (error) {
    case DosError::None:
        return "no error";
    case DosError::InvalidFunction:
        return "invalid function";
    case DosError::FileNotFound:
        return "file not found";
    case DosError::PathNotFound:
        return "path not found";
    case DosError::TooManyOpenFiles:
        return "too many open files";
    case DosError::AccessDenied:
        return "access denied";
    case DosError::InvalidHandle:
        return "invalid handle";
    case DosError::NotEnoughMemory:
        return "not enough memory";
    case DosError::InvalidData:
        return "invalid data";
    case DosError::InvalidDrive:
        return "invalid drive";
    case DosError::NoMoreFiles:
        return "no more files";
    case DosError::WriteProtected:
        return "write-protected";
    case DosError::GeneralFailure:
        return "general failure";
    case DosError::DiskFull:
        return "disk full";
    case DosError::NotSupported:
        return "not supported by the file system";
    case DosError::FileExists:
        return "file exists";
    case DosError::InvalidParameter:
        return "invalid parameter";
    case DosError::NameTooLong:
        return "name too long";
    case DosError::NotPlainFile:
        return "not a plain file";
    case DosError::ForeignLink:
        return "a link of another user's";
    case DosError::NotAsListed:
        return "not the file that was listed";
    case DosError::AttributesUnknown:
        return "its stored attributes cannot be read";
    case DosError::TimeNotHeld:
        return "the file system cannot hold that time";
    }
    return "unknown error";
}

std::string DosFailureText(std::string_view what, DosError error)
{
    return std::string(what) + ": " + DosErrorText(error);
}

}
