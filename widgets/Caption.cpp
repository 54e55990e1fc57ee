#include "widgets/Caption.h"

#include "widgets/AccessibleAs.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

namespace {

// What assistive technology sees of a caption: its text, unless another control says it.
class AccessibleCaption : public QAccessibleWidget
{
public:
    explicit AccessibleCaption(Caption *caption)
        : QAccessibleWidget(caption, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !own.isEmpty())
            return own;
        return static_cast<const Caption *>(widget())->text();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (static_cast<const Caption *>(widget())->isSpokenElsewhere())
            state.invisible = true;
        return state;
    }
};

} // namespace

Caption::Caption(const QString &text, const QFont &font, QWidget *parent)
    : QLabel(text, parent)
{
    accessibleAs<Caption, AccessibleCaption>();
    setFont(font);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ButtonText));
    setPalette(pal);
}

void Caption::setColours(const QColor &back, const QColor &text)
{
    QPalette pal = palette();
    if (back.isValid())
        pal.setColor(QPalette::Window, back);
    if (text.isValid())
        pal.setColor(QPalette::WindowText, text);
    setPalette(pal);
}

void Caption::setTransparent()
{
    setAutoFillBackground(false);
}

void Caption::setSpokenElsewhere()
{
    m_spokenElsewhere = true;
}

void Caption::setOutline(const QColor &colour, qreal width)
{
    m_outline = colour;
    m_outlineWidth = width;
    update();
}

void Caption::paintEvent(QPaintEvent *event)
{
    if (!m_outline.isValid()) {
        QLabel::paintEvent(event);
        return;
    }
    // From the top left, as captions are placed. The edge is stroked first and the letters
    // filled over it, so that the edge lies outside them.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font());
    const qreal inset = m_outlineWidth / 2;
    QPainterPath path;
    qreal baseline = inset + metrics.ascent();
    for (const QString &line : text().split(QLatin1Char('\n'))) {
        path.addText(QPointF(inset, baseline), font(), line);
        baseline += metrics.lineSpacing();
    }
    painter.strokePath(path, QPen(m_outline, m_outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, palette().color(QPalette::WindowText));
}
