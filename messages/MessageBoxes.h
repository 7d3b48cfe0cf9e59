#pragma once
// Message boxes captioned "Zarvo": the window shows them, the command line prints them.
#include <string_view>

namespace zarvo {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageIcon { Information, Exclamation, Question };
enum class DefaultButton { First, Second, Third };

struct MessageStyle {
    MessageButtons buttons { MessageButtons::Ok };
    MessageIcon icon { MessageIcon::Information };
    DefaultButton defaultButton { DefaultButton::First };
};

enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer Show(std::string_view text, MessageStyle style) = 0;
};

}
