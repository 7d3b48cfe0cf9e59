/*
 * Supplies date and time through an interface, so code that needs the time can be given a clock
 * other than the host's.
 */
#pragma once

namespace zarvo {

struct SystemDateTime {
    int year { 1980 };
    int month { 1 };
    int day { 1 };
    int hour { 0 };
    int minute { 0 };
    int second { 0 };
    int hundredths { 0 };
};

class SystemClock {
public:
    virtual ~SystemClock() = default;
    virtual SystemDateTime Now() const = 0;
};

// The host's local clock.
class HostClock final : public SystemClock {
public:
    SystemDateTime Now() const override;
};

}
