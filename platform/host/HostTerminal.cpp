/*
 * Asks isatty about standard error; a failed query counts as no.
 */
#include "HostTerminal.h"
#include <unistd.h>

namespace zarvo {

bool StandardErrorIsTerminal()
{
    return isatty(STDERR_FILENO) == 1;
}

}
