#pragma once
// Message boxes captioned "Zarvo" (or another caption) with the icon, buttons and default button
// of their style.
#include "messages/MessageBoxes.h"
#include <QString>

class QWidget;

namespace zarvo {

class QtMessageBoxes final : public MessageBoxes {
public:
    // The boxes are modal over `owner` (the whole application when null).
    explicit QtMessageBoxes(QWidget* owner = nullptr, QString caption = "Zarvo")
        : m_owner(owner)
        , m_caption(std::move(caption))
    {
    }
    MessageAnswer Show(std::string_view text, MessageStyle style) override;

private:
    QWidget* m_owner;
    QString m_caption;
};

}
