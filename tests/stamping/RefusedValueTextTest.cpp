// A refused field is named by what the user typed, not by the number it read as.
#include "stamping/StampFields.h"
#include "tests/support/Fakes.h"
#include <gtest/gtest.h>

namespace zarvo::test {
namespace {

TEST(RefusedValueText, IsTheTypedTextWhenItGaveTheValue)
{
    const struct {
        const char* text;
        int16_t value;
        const char* shown;
    } cases[] = {
        { "99999999999", 0, "99999999999" }, // too long for the field: read as 0
        { "40000", 0, "40000" },
        { " 3000 ", 3000, "3000" },
        { "0100", 100, "0100" },
        { "x", 0, "x" },
        { "", 0, "0" },
        { "   ", 0, "0" },
        // The value came from elsewhere (the clock, a settings file): the field's text is not it.
        { "1996", 2100, "2100" },
        { "40000", 7, "7" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        FakeStampControls controls;
        controls.text[StampField::Year] = c.text;
        EXPECT_EQ(RefusedValueText(controls, StampField::Year, c.value), c.shown);
    }
}

}
}
