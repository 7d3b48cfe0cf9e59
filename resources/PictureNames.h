#pragma once
// The pictures every module holds, as pictures/<name>.bmp.
#include <array>
#include <string_view>

namespace zarvo::resources {

inline constexpr std::array<std::string_view, 4> PictureNames { "GMTime", "CommDlg", "Page", "Stamp" };

}
