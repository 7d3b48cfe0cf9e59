#pragma once
#include <string>

namespace zarvo {

using MessageId = int;

// The string table of the resource module; a missing id gives an empty text.
class ResourceStrings {
public:
    virtual ~ResourceStrings() = default;
    virtual std::string LoadString(MessageId id) const = 0;
};

}
