#include "ToolControls.h"

#include "widgets/Caption.h"
#include "widgets/CommandButton.h"
#include "widgets/Fonts.h"

#include <QComboBox>

namespace ToolControls {

CommandButton *button(const QString &caption, const QRect &place, const QString &name, QWidget *parent)
{
    auto *b = new CommandButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    return b;
}

QComboBox *list(const QRect &place, const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

Caption *caption(const QString &text, const QRect &place, QWidget *parent)
{
    auto *label = new Caption(text, Fonts::caption(), parent);
    label->setGeometry(place);
    return label;
}

} // namespace ToolControls
