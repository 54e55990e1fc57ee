#include "widgets/WordLabel.h"

#include "rules/WindowFacts.h"
#include "rules/WordFit.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Letters that reach the highest and the lowest, to find where ink can be.
const QString tallAndDeep = QStringLiteral("bdfhklgjpqy");
} // namespace

WordLabel::WordLabel(QWidget *parent)
    : Caption(QString(), WindowFacts::wordFont(), parent)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void WordLabel::setWord(const QString &word)
{
    if (m_layoutPixelSize == 0)
        m_layoutPixelSize = font().pixelSize();
    QFont f = font();
    f.setPixelSize(m_layoutPixelSize);
    const WordFit fit = WordFit::of(word, f, contentsRect().width());
    f.setPixelSize(fit.pixelSize);
    setFont(f);
    setWordWrap(fit.wraps);
    setText(word);
}

void WordLabel::paintEvent(QPaintEvent *event)
{
    if (wordWrap() || text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font());
    const QRect ink = fm.tightBoundingRect(tallAndDeep + text());
    const QRect area = contentsRect();
    const int baseline = area.top() + (area.height() - ink.height()) / 2 - ink.top();
    const int width = fm.horizontalAdvance(text());
    const int x = (alignment() & Qt::AlignHCenter) ? area.left() + (area.width() - width) / 2 : area.left();
    painter.drawText(x, baseline, text());
}

void WordLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
