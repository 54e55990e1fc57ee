#include "widgets/Announcer.h"

#include "widgets/AccessibleAs.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A notification, spoken as it comes up.
class AccessibleNotification : public QAccessibleWidget
{
public:
    explicit AccessibleNotification(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }
};

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    accessibleAs<Announcer, AccessibleNotification>();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::say(const QString &text)
{
    // Hidden, named, shown: a screen reader hears the new notification.
    hide();
    setAccessibleName(text);
    show();
}
