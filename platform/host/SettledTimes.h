#pragma once
// Whether a stat's times can stand for its entry: any later change of the entry moves them.
#include <ctime>
#include <sys/stat.h>

namespace zarvo {

// The times in `st` lie far enough before `looked`, the clock read before the stat was taken,
// that any later change of the entry moves them.
bool TimesSettledBefore(const struct stat& st, const timespec& looked);

}
