#pragma once
// A result's error, or DosError::None for a success: for tables that expect either. Asking a
// successful result for its error stops the debug build.
#include "platform/host/DosResult.h"

namespace zarvo::test {

template <typename T> DosError OutcomeOf(const DosResult<T>& result)
{
    return result.ok() ? DosError::None : result.error();
}

}
