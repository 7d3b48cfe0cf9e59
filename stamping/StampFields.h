#pragma once
// Reading the stamp time from the edit fields or from the clock.
#include "StampTime.h"
#include "stamping/StampControls.h"
#include "stamping/SystemClock.h"

namespace zarvo {

// Edit fields 125-130 as unsigned decimal numbers; anything else reads as 0.
void ReadStampFields(StampTime& stamp, const StampControls& controls);
// The six fields as zero-padded text (the year four digits, the others two) and the radio
// buttons from UseSettings and UseSystemTime.
void ShowStampFields(const StampTime& stamp, StampControls& controls);
// The six fields and StampPM from the clock; UseSettings 0, UseSystemTime 1. The controls are
// not rewritten.
void TakeSystemTime(StampTime& stamp, const SystemClock& clock);

}
