#pragma once
// Status field 152: the free and total space of the current drive.
#include "frontface/StatusLine.h"
#include <cstdint>
#include <string>

namespace zarvo {

// "C: 1.23 GB free, 250 GB total"
std::string FreeSpaceText(char drive, uint64_t freeBytes, uint64_t totalBytes);
// Asks the file system for the current drive's figures and sets field 152; a drive that cannot
// be asked says so in the field.
void ShowFreeSpace(StatusLine& status);

}
