/*
 * Turns errno values into the smaller set of DOS error codes. Several host errors share one DOS
 * code, so the original errno cannot be recovered from the result, and a value not named here
 * becomes GeneralFailure.
 */
#include "HostErrors.h"
#include <cerrno>

namespace zarvo {

DosError DosErrorFromErrno(int error)
{
    switch (error) {
    case 0: return DosError::GeneralFailure; // a failure without a reason is still a failure
    case ENOENT: return DosError::FileNotFound;
    case ENOTDIR:
    case ELOOP: return DosError::PathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
    case ENOTEMPTY: return DosError::AccessDenied;
    case EROFS: return DosError::WriteProtected;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return DosError::DiskFull;
    case EEXIST: return DosError::FileExists;
    case ENAMETOOLONG: return DosError::NameTooLong;
    case EBADF: return DosError::InvalidHandle;
    case EMFILE:
    case ENFILE: return DosError::TooManyOpenFiles;
    case ENOMEM: return DosError::NotEnoughMemory;
    case EINVAL: return DosError::InvalidParameter;
    case ENOTSUP:
    case EXDEV:
    case ENOSYS: return DosError::NotSupported;
    case ENODEV:
    case ENXIO: return DosError::InvalidDrive;
    default: return DosError::GeneralFailure;
    }
}

// Reads errno as it stands, so it must be called right after the failed call, before a close or
// other cleanup can overwrite it.
DosError LastHostError()
{
    return DosErrorFromErrno(errno);
}

}
