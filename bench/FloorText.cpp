// bench_floor_text: the bare window of bench_floor_window with one line of text on it, the
// splash's title in its font: what the first text alone costs a window at start.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(497, 291);
    auto *title = new QLabel(QStringLiteral("Tessary"), &window);
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPixelSize(32);
    font.setBold(true);
    title->setFont(font);
    title->resize(title->sizeHint());
    window.show();
    return QApplication::exec();
}
