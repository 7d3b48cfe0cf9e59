// The least a window showing a list of 1024 items can cost: a Qt list of 1024 lines, shown, drawn
// once, then it says so on its output and ends, as the window does under ZARVO_REPORT_FIRST_SCAN.
#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QListWidget list;
    QStringList lines;
    for (int n = 0; n < 1024; ++n)
        lines << QString("F%1.TXT     %2  3-15-96   2:30p").arg(n, 5, 10, QChar('0')).arg(n * 131);
    list.addItems(lines);
    list.resize(640, 480);
    list.show();
    QTimer::singleShot(0, &list, [&] {
        list.viewport()->repaint();
        std::printf("qt_list: list filled, %d lines\n", list.count());
        std::fflush(stdout);
        application.quit();
    });
    return application.exec();
}
