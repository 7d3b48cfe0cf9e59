#pragma once
// How host failures (errno) read as DOS error codes.
#include "DosResult.h"

namespace zarvo {

DosError DosErrorFromErrno(int error);
// The DOS error of the last failed host call.
DosError LastHostError();

}
