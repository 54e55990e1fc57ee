// bench_floor_window: the floor of the start benchmark, a bare Qt Widgets window of the splash
// window's size and kind (frameless, 497 x 291 pixels) and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(497, 291);
    window.show();
    return QApplication::exec();
}
