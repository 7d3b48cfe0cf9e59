#pragma once
// The edit field of the file-type combo box 134.
#include <string_view>

namespace zarvo {

class PatternField {
public:
    virtual ~PatternField() = default;
    virtual void SetPatternText(std::string_view text) = 0;
};

}
