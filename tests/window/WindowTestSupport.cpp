#include "WindowTestSupport.h"
#include <QPixmap>
#include <QWidget>
#include <cstdlib>

namespace zarvo::test {

void SaveScreenshot(const QWidget& widget, const char* name)
{
    const char* directory = std::getenv("ZARVO_SCREENSHOTS");
    if (directory && *directory)
        const_cast<QWidget&>(widget).grab().save(QString(directory) + "/" + name + ".png");
}

}
