#pragma once
// The logic's texts, which are UTF-8, as the toolkit takes them.
#include <QString>
#include <string_view>

namespace zarvo {

inline QString QtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}
