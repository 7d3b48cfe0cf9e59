#pragma once
// Reading the stamp time from the edit fields or from the clock.
#include "StampTime.h"
#include "stamping/StampControls.h"
#include "frontface/SystemClock.h"
#include <cstdint>
#include <string>

namespace zarvo {

// Edit fields 125-130 as unsigned decimal numbers; anything else reads as 0.
void ReadStampFields(StampTime& stamp, const StampControls& controls);
// How a message names a refused value: the field's text as typed when that text is what gave
// `value` (a number too long for the field reads as 0, and "99999" is what the user typed), else
// the value itself.
std::string RefusedValueText(const StampControls& controls, StampField field, int16_t value);
// The six fields as zero-padded text (the year four digits, the others two) and the radio
// buttons from UseSettings and UseSystemTime.
void ShowStampFields(const StampTime& stamp, StampControls& controls);
// The six fields and StampPM from the clock; UseSettings 0, UseSystemTime 1. The controls are
// not rewritten.
void TakeSystemTime(StampTime& stamp, const SystemClock& clock);

}
