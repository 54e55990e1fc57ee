#pragma once

#include <QAccessible>
#include <QAccessibleInterface>

// Has assistive technology see every widget of class Widget through the interface Interface
// (made from a Widget *). Called by each widget's constructor; the factory is installed once.
template <class Widget, class Interface>
void accessibleAs()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &className, QObject *object) -> QAccessibleInterface * {
            if (className != QLatin1String(Widget::staticMetaObject.className()) || !object || !object->isWidgetType())
                return nullptr;
            return new Interface(static_cast<Widget *>(object));
        });
        return true;
    }();
    Q_UNUSED(installed);
}
