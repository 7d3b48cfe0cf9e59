#pragma once
// How many bytes the next step of a copy moves: as many as the kernel moves in about 10 ms, so
// that a Cancel and the gauge are answered within a step while each call still moves much.
#include <chrono>
#include <cstdint>

namespace zarvo {

class CopyStepSizer {
public:
    static constexpr uint32_t FirstStep = 1u << 20;
    static constexpr uint32_t LargestStep = 64u << 20;
    static constexpr std::chrono::milliseconds Aim { 10 };

    uint32_t Bytes() const { return m_bytes; }
    // A step moved `moved` bytes of the Bytes() it was given in `took`. One cut short by the end
    // of a file or of its data says nothing of the pace and leaves the size.
    void Measured(uint32_t moved, std::chrono::nanoseconds took);

private:
    uint32_t m_bytes { FirstStep };
};

}
