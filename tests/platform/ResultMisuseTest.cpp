// Built with the checks on whatever the build type (see CMakeLists.txt): a misused result stops
// the program instead of handing out a default.
#include "base/Result.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace zarvo {
namespace {

enum class Fault { Broken = 1 };

Result<std::string, Fault> Failed()
{
    return Fault::Broken;
}
Result<std::string, Fault> Succeeded()
{
    return std::string("text");
}
Result<void, Fault> FailedStatus()
{
    return Fault::Broken;
}
Result<void, Fault> SucceededStatus()
{
    return {};
}

struct MisuseCase {
    const char* name;
    std::function<void()> misuse;
    const char* says;
};

void PrintTo(const MisuseCase& value, std::ostream* os)
{
    *os << value.name;
}

class ResultMisuse : public testing::TestWithParam<MisuseCase> {};

TEST_P(ResultMisuse, StopsTheProgram)
{
    EXPECT_DEATH(GetParam().misuse(), GetParam().says);
}

const char* const ValueOfFailure = "the value of a failed result";
const char* const ErrorOfSuccess = "the error of a successful result";

INSTANTIATE_TEST_SUITE_P(Cases, ResultMisuse,
    testing::Values(MisuseCase { "ValueOfFailure", [] { (void)Failed().value().size(); }, ValueOfFailure },
        MisuseCase { "ConstValueOfFailure",
            [] {
                const auto failed = Failed();
                (void)failed.value().size();
            },
            ValueOfFailure },
        MisuseCase { "ReleasedValueOfFailure", [] { (void)Failed().release_value(); }, ValueOfFailure },
        MisuseCase { "ErrorOfSuccess", [] { (void)Succeeded().error(); }, ErrorOfSuccess },
        MisuseCase { "ErrorOfSuccessfulStatus", [] { (void)SucceededStatus().error(); }, ErrorOfSuccess },
        MisuseCase { "ReleasedFailedStatus", [] { FailedStatus().release_value(); }, ValueOfFailure }),
    [](const testing::TestParamInfo<MisuseCase>& info) { return info.param.name; });

// The checks stop misuse alone: what a caller may ask passes, TRY included.
Result<size_t, Fault> LengthOf(Result<std::string, Fault> text)
{
    return TRY(std::move(text)).size();
}

TEST(ResultUse, AnswersWhatWasAskedRightly)
{
    EXPECT_EQ(Succeeded().value(), "text");
    EXPECT_EQ(Failed().error(), Fault::Broken);
    EXPECT_EQ(FailedStatus().error(), Fault::Broken);
    EXPECT_EQ(LengthOf(Succeeded()).value(), 4u);
    EXPECT_EQ(LengthOf(Failed()).error(), Fault::Broken);
}

}
}
