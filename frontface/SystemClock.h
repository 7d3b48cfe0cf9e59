#pragma once
// The clock the stamp time is taken from: the host's, or a test's.
#include "platform/host/HostClock.h"

namespace zarvo {

class SystemClock {
public:
    virtual ~SystemClock() = default;
    virtual SystemDateTime Now() const = 0;
};

class HostClock final : public SystemClock {
public:
    SystemDateTime Now() const override { return ReadHostClock(); }
};

}
