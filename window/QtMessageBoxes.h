#pragma once
// Message boxes captioned "Zarvo" with the icon, buttons and default button of their style.
#include "messages/MessageBoxes.h"

class QWidget;

namespace zarvo {

class QtMessageBoxes final : public MessageBoxes {
public:
    // The boxes are modal over `owner` (the whole application when null).
    explicit QtMessageBoxes(QWidget* owner = nullptr)
        : m_owner(owner)
    {
    }
    MessageAnswer Show(std::string_view text, MessageStyle style) override;

private:
    QWidget* m_owner;
};

}
