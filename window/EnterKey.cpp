/*
 * Maps the focused control's id to an action; other ids, 0 included, press the default button.
 */
#include "EnterKey.h"

namespace zarvo {

EnterAction EnterActionFor(int id)
{
    switch (id) {
    case 133:
        return EnterAction::EnterDirectory;
    case 134:
        return EnterAction::ApplyPattern;
    case 135:
        return EnterAction::TakeDrive;
    default:
        return EnterAction::PressDefaultButton;
    }
}

}
