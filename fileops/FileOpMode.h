#pragma once
// The mode word that travels from a file command to its dialogs: exactly one of copy, move,
// delete and rename, and, set only by ResolveDestination, "the destination is the file itself".
#include <cstdint>

namespace zarvo {

using FileOpMode = uint16_t;

constexpr FileOpMode ModeCopy = 0x0100;
constexpr FileOpMode ModeMove = 0x0200;
constexpr FileOpMode ModeDelete = 0x0400;
constexpr FileOpMode ModeRename = 0x0800;
constexpr FileOpMode ModeDestIsFile = 0x2000;

}
