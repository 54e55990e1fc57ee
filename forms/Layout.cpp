#include "forms/Layout.h"

#include "forms/CommandButton.h"
#include "forms/Fonts.h"
#include "forms/PictureBox.h"
#include "forms/WordLabel.h"
#include "media/RawPicture.h"
#include "rules/WindowFacts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <stdexcept>

QWidget *Controls::get(const QString &name) const
{
    QWidget *w = find(name);
    if (!w)
        throw std::logic_error(qPrintable(QStringLiteral("the layout has no control %1").arg(name)));
    return w;
}

void Controls::throwWrongKind(const QString &name)
{
    throw std::logic_error(qPrintable(QStringLiteral("control %1 is of another kind").arg(name)));
}

namespace Layout {

int pixels(int twips)
{
    return int(std::lround(double(twips) / twipsPerPixel));
}

QColor background()
{
    return QColor(128, 128, 128);
}

namespace {

void paint(QWidget *w, const ControlSpec &spec, QPalette::ColorRole backRole, QPalette::ColorRole textRole)
{
    QPalette pal = w->palette();
    if (spec.back.isValid())
        pal.setColor(backRole, spec.back);
    if (spec.text.isValid())
        pal.setColor(textRole, spec.text);
    w->setPalette(pal);
}

QWidget *makeLabel(const ControlSpec &spec, QWidget *parent)
{
    QLabel *label = spec.word ? new WordLabel(spec.caption, parent) : new QLabel(spec.caption, parent);
    label->setFont(spec.word ? WindowFacts::wordFont() : Fonts::font(spec.font));
    label->setAlignment((spec.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(!spec.transparent);
    // A label without colours of its own takes the desktop's button face, not its window's grey.
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ButtonText));
    label->setPalette(pal);
    paint(label, spec, QPalette::Window, QPalette::WindowText);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QWidget *makeFrame(const ControlSpec &spec, QWidget *parent)
{
    auto *frame = new QGroupBox(parent);
    frame->setAutoFillBackground(true);
    paint(frame, spec, QPalette::Window, QPalette::WindowText);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

QWidget *make(const ControlSpec &spec, QWidget *parent)
{
    switch (spec.kind) {
    case ControlKind::Label:
        return makeLabel(spec, parent);
    case ControlKind::CommandButton: {
        auto *button = new CommandButton(spec.caption, parent);
        button->setFont(Fonts::font(spec.font));
        return button;
    }
    case ControlKind::PictureBox: {
        auto *box = new PictureBox(parent);
        if (!spec.picture.isEmpty())
            box->setPicture(RawPicture::load(spec.picture));
        return box;
    }
    case ControlKind::Frame:
        return makeFrame(spec, parent);
    case ControlKind::ComboBox: {
        auto *list = new QComboBox(parent);
        list->setFont(Fonts::font(spec.font));
        list->setFocusPolicy(Qt::StrongFocus);
        return list;
    }
    }
    return nullptr;
}

} // namespace

Controls build(QWidget *client, const LayoutTable &table)
{
    Controls controls;
    std::vector<std::pair<int, QWidget *>> focusable;
    for (const ControlSpec &spec : table) {
        // A container comes before what it holds; a wrong name fails here in every build.
        QWidget *parent = spec.container.isEmpty() ? client : controls.get(spec.container);
        QWidget *w = make(spec, parent);
        w->setObjectName(spec.name);
        w->setGeometry(pixels(spec.left), pixels(spec.top), pixels(spec.width), pixels(spec.height));
        if (spec.autoSize) // grows or shrinks to its text, keeping its top-left corner
            w->resize(w->sizeHint());
        controls.insert(spec.name, w);
        if (w->focusPolicy() != Qt::NoFocus)
            focusable.emplace_back(spec.tabIndex, w);
    }
    std::stable_sort(focusable.begin(), focusable.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < focusable.size(); ++i)
        QWidget::setTabOrder(focusable[i - 1].second, focusable[i].second);
    // A window comes up with the focus on the first control in tab order.
    if (!focusable.empty())
        focusable.front().second->setFocus(Qt::OtherFocusReason);
    return controls;
}

} // namespace Layout
