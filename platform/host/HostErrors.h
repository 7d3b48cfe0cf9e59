#pragma once
// How host failures (errno) read as DOS error codes, and in the system's own words.
#include "DosResult.h"
#include <string>

namespace zarvo {

DosError DosErrorFromErrno(int error);
// The DOS error of the last failed host call; its errno is kept for ReasonOf.
DosError LastHostError();
// The system's words for a failure that answered `error`: those of the host call that failed
// last (through LastHostError) where its errno reads as this error, else those of the errno that
// stands for it ("Permission denied", "No space left on device").
std::string ReasonOf(DosError error);

}
