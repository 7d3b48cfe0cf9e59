#pragma once
// The 8.3 names the entries of one directory are shown under, one name to each entry.
#include "HostDirectory.h"
#include <span>

namespace zarvo {

// `entries` in the byte order of their host names. Two passes in that order: every legal name
// claims its upper-cased form unless an earlier one holds it, those without upper case (the
// list shows them as they are) before the rest; then every other entry takes its alias, its
// hash raised by 1 (modulo 2^31) past aliases already held. An entry that collides
// with nothing shows what it shows on its own (ShownDosName).
void GiveShownNames(std::span<HostEntry> entries);

}
