/*
 * Interface for putting text into one of the status line's four numbered fields.
 */
#pragma once
#include <string_view>

namespace zarvo {

enum class StatusField { Totals = 150, Selection = 151, FreeSpace = 152, Directory = 153 };

class StatusLine {
public:
    virtual ~StatusLine() = default;
    virtual void SetFieldText(StatusField field, std::string_view text) = 0;
};

}
