// The tests of the window run inside one application, as the program does.
#include "window/ZarvoAccessibility.h"
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests happens outside CTest's environment: offscreen there too.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    zarvo::InstallZarvoAccessibility(); // as the program does
    return RUN_ALL_TESTS();
}
