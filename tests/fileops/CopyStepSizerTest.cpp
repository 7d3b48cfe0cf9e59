/*
 * Feeds a step sizer a series of measured steps and checks the size it chooses next. The size
 * starts at 1 MiB, doubles after a fast step up to 64 MiB, halves after a slow one but not below
 * the start, and ignores a step that moved less than it was given.
 */
#include "fileops/CopyStepSizer.h"
#include <gtest/gtest.h>
#include <vector>

namespace zarvo::test {
namespace {

using namespace std::chrono_literals;
constexpr uint32_t MiB = 1u << 20;

// A measured step: the bytes it moved, or every byte it was given (0), and how long it took.
struct Measure {
    uint32_t moved;
    std::chrono::nanoseconds took;
};

struct SizerCase {
    const char* name;
    std::vector<Measure> steps;
    uint32_t next; // the size of the step after them
};

class CopyStepSizerTest : public testing::TestWithParam<SizerCase> {};

TEST_P(CopyStepSizerTest, SizesTheNextStepByThePaceOfTheLast)
{
    CopyStepSizer sizer;
    // A count of 0 stands for the size in force at that moment, so Bytes() is read anew for each
    // step.
    for (const Measure& step : GetParam().steps)
        sizer.Measured(step.moved == 0 ? sizer.Bytes() : step.moved, step.took);
    EXPECT_EQ(sizer.Bytes(), GetParam().next);
}

// Six doublings take 1 MiB exactly to the cap of 64 MiB; the two further steps in EightFast try to
// pass it.
const std::vector<Measure> SixFast(6, Measure { 0, 1ms });
const std::vector<Measure> EightFast(8, Measure { 0, 1ms });
std::vector<Measure> FastThenSlow(std::vector<Measure> fast, std::vector<Measure> slow)
{
    fast.insert(fast.end(), slow.begin(), slow.end());
    return fast;
}

INSTANTIATE_TEST_SUITE_P(Paces, CopyStepSizerTest,
    testing::Values(SizerCase { "StartsAtOneMebibyte", {}, MiB },
        SizerCase { "AFastStepDoubles", { { 0, 3ms } }, 2 * MiB },
        SizerCase { "FastStepsDoubleToTheCap", SixFast, 64 * MiB }, SizerCase { "TheCapHolds", EightFast, 64 * MiB },
        SizerCase { "AStepNearTheAimKeepsTheSize", { { 0, 1ms }, { 0, 15ms } }, 2 * MiB },
        SizerCase { "ASlowStepHalves", FastThenSlow(SixFast, { { 0, 30ms } }), 32 * MiB },
        SizerCase { "SlowStepsNeverGoBelowTheStart", { { 0, 1ms }, { 0, 50ms }, { 0, 50ms } }, MiB },
        SizerCase { "AShortStepSaysNothing", { { MiB / 2, 1ms }, { MiB / 2, 90ms } }, MiB }),
    [](const auto& info) { return std::string(info.param.name); });

}
}
