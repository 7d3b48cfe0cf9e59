#pragma once
// The extended attributes a user may set on a file of theirs (the user.* ones, Samba's
// user.DOSATTRIB among them), carried from one open file to another.
#include "DosResult.h"

namespace zarvo {

// Sets on `to` every user.* attribute of `from`, as it stands. Where either file system keeps no
// extended attributes there is nothing to carry: that is no failure.
DosStatus CopyUserAttributes(int from, int to);

}
