#include "widgets/SoundSwitch.h"

#include "widgets/Window.h"

#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int speakerWidth = 14;
constexpr int speakerGap = 3;
} // namespace

SoundSwitch::SoundSwitch(QWidget *parent)
    : CommandButton(tr("&Sound On/Off"), parent)
{
    setCheckable(true);
}

void SoundSwitch::switchTo(bool on)
{
    setChecked(on);
    if (auto *shownIn = qobject_cast<Window *>(window()); shownIn && !hasFocus())
        shownIn->announce(stateText(on));
}

QString SoundSwitch::stateText(bool on)
{
    return on ? tr("Sound on") : tr("Sound off");
}

QList<QKeySequence> SoundSwitch::keys() const
{
    QList<QKeySequence> keys{QKeySequence(Qt::Key_S)};
    // The mnemonic comes as Alt with the letter: the letter alone is the window's key.
    if (const QKeySequence underlined = QKeySequence::mnemonic(text()); !underlined.isEmpty()) {
        const QKeySequence letter(underlined[0].key());
        // R says the word again in both windows.
        if (letter != keys.first() && letter != QKeySequence(Qt::Key_R))
            keys << letter;
    }
    return keys;
}

void SoundSwitch::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool on = isChecked();
    // Pressed in, with the face of a button held down rather than the checked one's dots.
    if (on) {
        option.state &= ~QStyle::State_On;
        option.state |= QStyle::State_Sunken;
    }
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (on)
        content.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    // The speaker and the caption side by side, the pair centred, the caption wrapping if need be.
    const int textRoom = captionRoom().width();
    const QRect textBounds = fontMetrics().boundingRect(QRect(0, 0, textRoom, content.height()),
                                                        Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    const int pairWidth = speakerWidth + speakerGap + textBounds.width();
    const int left = content.left() + (content.width() - pairWidth) / 2;
    const QRectF speaker(left, content.center().y() - speakerWidth / 2.0 + 1, speakerWidth, speakerWidth);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSpeaker(painter, speaker, on);
    const QRect textArea(left + speakerWidth + speakerGap, content.top(), textBounds.width(), content.height());
    painter.drawItemText(textArea, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         palette(), isEnabled(), text(), QPalette::ButtonText);
}

void SoundSwitch::paintSpeaker(QPainter &painter, const QRectF &area, bool on) const
{
    painter.save();
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    const qreal w = area.width();
    const qreal h = area.height();
    // The speaker: a small box and its cone, on the left half.
    QPainterPath speaker;
    speaker.moveTo(area.left(), area.top() + h * 0.35);
    speaker.lineTo(area.left() + w * 0.2, area.top() + h * 0.35);
    speaker.lineTo(area.left() + w * 0.48, area.top() + h * 0.08);
    speaker.lineTo(area.left() + w * 0.48, area.top() + h * 0.92);
    speaker.lineTo(area.left() + w * 0.2, area.top() + h * 0.65);
    speaker.lineTo(area.left(), area.top() + h * 0.65);
    speaker.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(speaker);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    const QPointF mouth(area.left() + w * 0.5, area.center().y());
    if (on) {
        // Two waves going out.
        for (const qreal radius : {w * 0.22, w * 0.42}) {
            const QRectF arc(mouth.x() - radius, mouth.y() - radius, 2 * radius, 2 * radius);
            painter.drawArc(arc, -50 * 16, 100 * 16);
        }
    } else {
        // A cross where the waves would be.
        const qreal x = area.left() + w * 0.62;
        const qreal s = w * 0.32;
        painter.drawLine(QPointF(x, mouth.y() - s / 2), QPointF(x + s, mouth.y() + s / 2));
        painter.drawLine(QPointF(x, mouth.y() + s / 2), QPointF(x + s, mouth.y() - s / 2));
    }
    painter.restore();
}

QSize SoundSwitch::captionRoom() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    return {content.width() - speakerWidth - speakerGap, content.height()};
}
