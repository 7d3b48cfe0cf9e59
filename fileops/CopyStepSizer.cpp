#include "CopyStepSizer.h"
#include <algorithm>

namespace zarvo {

// Doubles while well under the aim; halves again when a step took more than twice it (a slower
// disk, or a busy one), never below the first size.
void CopyStepSizer::Measured(uint32_t moved, std::chrono::nanoseconds took)
{
    if (moved < m_bytes)
        return;
    if (took < Aim)
        m_bytes = std::min(m_bytes * 2, LargestStep);
    else if (took > 2 * Aim)
        m_bytes = std::max(m_bytes / 2, FirstStep);
}

}
