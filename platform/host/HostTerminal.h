#pragma once
// Whether someone watches the program's standard error: a progress line is only for a terminal.
namespace zarvo {

bool StandardErrorIsTerminal();

}
