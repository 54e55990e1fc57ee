#include "widgets/Appearance.h"

#include "widgets/Fonts.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace Appearance {

void apply(QApplication &)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QPalette pal = QApplication::style()->standardPalette();
    const QColor face(0xD4, 0xD0, 0xC8);
    pal.setColor(QPalette::Button, face);
    pal.setColor(QPalette::Window, face);
    pal.setColor(QPalette::ButtonText, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Light, Qt::white);
    pal.setColor(QPalette::Midlight, face);
    pal.setColor(QPalette::Mid, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
    // Disabled captions grey, as on a classic desktop, so a disabled "<< Back" looks it.
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        pal.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    QApplication::setPalette(pal);
    QApplication::setFont(Fonts::caption());
}

QColor windowGrey()
{
    return QColor(128, 128, 128);
}

void applyWindowIcon(QApplication &app)
{
    QIcon icon;
    for (int size : {32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/images/icon-%1.png").arg(size), QSize(size, size));
    app.setWindowIcon(icon);
}

} // namespace Appearance
