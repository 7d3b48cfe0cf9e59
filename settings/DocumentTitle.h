#pragma once
// The frame's caption: the program's title, " - " and the document's title.
#include <string_view>

namespace zarvo {

class DocumentTitle {
public:
    virtual ~DocumentTitle() = default;
    virtual void SetDocTitle(std::string_view docTitle, int index) = 0;
};

}
