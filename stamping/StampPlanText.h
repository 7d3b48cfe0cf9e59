#pragma once
// A planned stamp in words, as a dry run prints it and a preview shows it: the exact times the
// run sets, the access time named as such.
#include "StampPlanTypes.h"
#include <string>

namespace zarvo {

// The times set of `times`: "2024-03-15 10:15:00.000000000 +01:00", "accessed ...", or both
// as "..., accessed ...".
std::string SetTimesText(StampedTimes set, const FileTimes& times);

// Old to new, each time beside its own: "OLD -> NEW", "accessed OLD -> NEW", or
// "OLD -> NEW, accessed OLD -> NEW".
std::string ChangeText(StampedTimes set, const FileTimes& old, const FileTimes& planned);

}
