/*
 * Translates errno values to DOS errors and back into readable text. LastHostError saves errno for
 * the calling thread and returns its DOS error; ReasonOf later uses that saved number to recover
 * the detail the many-to-one mapping loses. LastHostError therefore has to run right after the
 * failed call, before another call can change errno.
 */
#include "HostErrors.h"
#include <cerrno>
#include <cctype>
#include <cstring>

namespace zarvo {

DosError DosErrorFromErrno(int error)
{
    switch (error) {
    case 0:
        return DosError::GeneralFailure; // a failure without a reason is still a failure
    case ENOENT:
        return DosError::FileNotFound;
    case ENOTDIR:
    case ELOOP:
        return DosError::PathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
    case ENOTEMPTY:
        return DosError::AccessDenied;
    case EROFS:
        return DosError::WriteProtected;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DosError::DiskFull;
    case EEXIST:
        return DosError::FileExists;
    case ENAMETOOLONG:
        return DosError::NameTooLong;
    case EBADF:
        return DosError::InvalidHandle;
    case EMFILE:
    case ENFILE:
        return DosError::TooManyOpenFiles;
    case ENOMEM:
        return DosError::NotEnoughMemory;
    case EINVAL:
        return DosError::InvalidParameter;
    // On Linux ENOTSUP and EOPNOTSUPP are the same number, so this label covers both; a second
    // label for the other would not compile.
    case ENOTSUP:
    case EXDEV:
    case ENOSYS:
        return DosError::NotSupported;
    case ENODEV:
    case ENXIO:
        return DosError::InvalidDrive;
    default:
        return DosError::GeneralFailure;
    }
}

namespace {

// Per thread, as errno is.
thread_local int lastHostErrno = 0;

// The errno a DOS error most often comes from; 0 for the errors no host call gives.
int TypicalErrno(DosError error)
{
    switch (error) {
    case DosError::FileNotFound:
        return ENOENT;
    case DosError::PathNotFound:
        return ENOTDIR;
    case DosError::TooManyOpenFiles:
        return EMFILE;
    case DosError::AccessDenied:
        return EACCES;
    case DosError::InvalidHandle:
        return EBADF;
    case DosError::NotEnoughMemory:
        return ENOMEM;
    case DosError::InvalidDrive:
        return ENODEV;
    case DosError::WriteProtected:
        return EROFS;
    case DosError::GeneralFailure:
        return EIO;
    case DosError::DiskFull:
        return ENOSPC;
    case DosError::NotSupported:
        return EOPNOTSUPP;
    case DosError::FileExists:
        return EEXIST;
    case DosError::InvalidParameter:
        return EINVAL;
    case DosError::NameTooLong:
        return ENAMETOOLONG;
    default:
        return 0;
    }
}

}

DosError LastHostError()
{
    lastHostErrno = errno;
    return DosErrorFromErrno(lastHostErrno);
}

std::string ReasonOf(DosError error)
{
    // The saved errno counts only if it still maps to the error asked about. After EPERM,
    // AccessDenied is worded from EPERM, not from the typical EACCES; asking for DiskFull instead
    // falls back to ENOSPC. A saved 0 is skipped, so GeneralFailure then reads as EIO.
    int number = lastHostErrno != 0 && DosErrorFromErrno(lastHostErrno) == error ? lastHostErrno : TypicalErrno(error);
    if (number == 0) {
        std::string text = DosErrorText(error);
        // The cast matters because toupper is undefined for negative char values other than EOF.
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        return text;
    }
    // The English words, whatever the locale, and safe in any thread.
    const char* words = strerrordesc_np(number);
    // The lookup gives nullptr for a number it does not know, hence the fallback.
    return words ? words : DosErrorText(error);
}

}
