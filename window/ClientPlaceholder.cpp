/*
 * Fills the widget with the palette's window colour and names it for accessibility.
 */
#include "ClientPlaceholder.h"

namespace zarvo {

ClientPlaceholder::ClientPlaceholder(QWidget* parent)
    : QWidget(parent)
{
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    setAccessibleName("Zarvo");
}

}
