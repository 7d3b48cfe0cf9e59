/*
 * Shows a message box in a given style and translates the pressed button back into a
 * MessageAnswer. ButtonsOf yields one ordered list of button and answer pairs, which Show uses to
 * set the buttons, to pick the default and to look up the result, so the three agree.
 */
#include "QtMessageBoxes.h"
#include "QtText.h"
#include <QMessageBox>
#include <utility>
#include <vector>

namespace zarvo {

namespace {

using Button = std::pair<QMessageBox::StandardButton, MessageAnswer>;

// The order matters: Show takes the style's default button as an index into this list and looks
// for Cancel in the last entry.
std::vector<Button> ButtonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return { { QMessageBox::Ok, MessageAnswer::Ok } };
    case MessageButtons::OkCancel:
        return { { QMessageBox::Ok, MessageAnswer::Ok }, { QMessageBox::Cancel, MessageAnswer::Cancel } };
    case MessageButtons::YesNo:
        return { { QMessageBox::Yes, MessageAnswer::Yes }, { QMessageBox::No, MessageAnswer::No } };
    case MessageButtons::YesNoCancel:
        return { { QMessageBox::Yes, MessageAnswer::Yes }, { QMessageBox::No, MessageAnswer::No },
            { QMessageBox::Cancel, MessageAnswer::Cancel } };
    case MessageButtons::RetryCancel:
        return { { QMessageBox::Retry, MessageAnswer::Retry }, { QMessageBox::Cancel, MessageAnswer::Cancel } };
    }
    // A value outside the enum gets a plain OK box, so the list is never empty and Show can read
    // its first entry.
    return { { QMessageBox::Ok, MessageAnswer::Ok } };
}

QMessageBox::Icon IconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

}

MessageAnswer QtMessageBoxes::Show(std::string_view text, MessageStyle style)
{
    QMessageBox box(IconOf(style.icon), m_caption, QtText(text), QMessageBox::NoButton, m_owner);
    const std::vector<Button> buttons = ButtonsOf(style.buttons);
    QMessageBox::StandardButtons shown;
    for (const auto& [button, answer] : buttons)
        shown |= button;
    box.setStandardButtons(shown);
    // In a YesNo box index 1 makes No the default, while index 2 is past the end and falls back to
    // Yes.
    const size_t first = static_cast<size_t>(style.defaultButton);
    box.setDefaultButton(buttons[first < buttons.size() ? first : 0].first);
    // Escape or the close box answers as the box's Cancel, or as its only button.
    const int chosen = box.exec();
    for (const auto& [button, answer] : buttons)
        if (chosen == button)
            return answer;
    return buttons.back().second == MessageAnswer::Cancel ? MessageAnswer::Cancel : buttons.front().second;
}

}
