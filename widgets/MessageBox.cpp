#include "widgets/MessageBox.h"

#include "widgets/CommandButton.h"
#include "widgets/Scanning.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {
// Wide enough for the title "Tessary" to stand whole in any title bar.
constexpr int narrowest = 220;
// A text wider than this wraps: longer lines read badly. (Pixels, scaled with the screen.)
constexpr int comfortable = 420;
// The window manager's frame around the box, at most, on each side.
constexpr int frameAllowance = 16;
} // namespace

MessageBox::MessageBox(const QString &text, Icon icon, QWidget *parent, const QStringList &answers,
                       const QImage &picture)
    : QDialog(parent)
    , m_text(text)
    , m_label(new QLabel(breakable(text), this))
{
    setWindowTitle(tr("Tessary"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(true);

    m_label->setObjectName(QStringLiteral("text"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A screen reader gets the words as they are, without the invisible marks where lines may break.
    m_label->setAccessibleName(text);

    const QStringList names = answers.isEmpty() ? QStringList{tr("OK")} : answers;
    m_chosen = int(names.size()) - 1; // Escape and the close box
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    QPushButton *safe = nullptr;
    for (int i = 0; i < names.size(); ++i) {
        safe = new CommandButton(names[i], this);
        m_answers << safe;
        row->addWidget(safe);
        connect(safe, &QPushButton::clicked, this, [this, i] {
            m_chosen = i;
            accept();
        });
    }
    safe->setDefault(true);

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    int iconWidth = 0;
    if (icon == Icon::Critical) {
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        auto *picture = new QLabel(this);
        picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(size));
        picture->setAlignment(Qt::AlignTop);
        grid->addWidget(picture, 0, 0);
        iconWidth = size + grid->horizontalSpacing();
    }
    grid->addWidget(m_label, 0, 1);
    if (!picture.isNull()) {
        auto *shown = new QLabel(this);
        shown->setObjectName(QStringLiteral("picture"));
        shown->setPixmap(QPixmap::fromImage(picture));
        grid->addWidget(shown, 1, 0, 1, 2, Qt::AlignHCenter);
    }
    grid->addLayout(row, 2, 0, 1, 2, Qt::AlignHCenter);
    m_label->setFixedWidth(textWidth(text, iconWidth));
    safe->setFocus();
}

void MessageBox::scanAnswers(const AccessSettings &settings, const KeyRepeats &repeats)
{
    // The highlight is placed over the answers as they are laid out.
    layout()->activate();
    new Scanning(settings, repeats, this, this, m_answers);
}

QString MessageBox::breakable(const QString &text)
{
    // After every '/', and within a longer run of letters without one, every so often: an
    // opportunity only, so a line still breaks at a space where one fits. A hyphen holds its
    // neighbours together, so a file name such as "missing-picture.png" stays on one line.
    constexpr int longestRun = 24;
    const QChar mayBreak(0x200B);
    const QChar noBreak(0x2060);
    QString out;
    out.reserve(text.size() + text.size() / 8);
    int run = 0;
    for (const QChar c : text) {
        if (run == longestRun) {
            out += mayBreak;
            run = 0;
        }
        out += c;
        if (c == QLatin1Char('/')) {
            out += mayBreak;
            run = 0;
        } else if (c == QLatin1Char('-')) {
            out += noBreak;
            ++run;
        } else {
            run = c.isSpace() ? 0 : run + 1;
        }
    }
    return out;
}

int MessageBox::textWidth(const QString &text, int iconWidth) const
{
    const QFontMetrics metrics = m_label->fontMetrics();
    int natural = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        natural = std::max(natural, metrics.horizontalAdvance(line) + 1);

    const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    const QMargins margins = layout()->contentsMargins();
    const int chromeWidth = iconWidth + margins.left() + margins.right() + 2 * frameAllowance;
    const int widest = std::max(narrowest, available.width() - chromeWidth);
    int width = std::clamp(natural, narrowest, std::clamp(comfortable, narrowest, widest));

    // A text too long for the screen's height at a comfortable width takes the screen's width.
    const int chromeHeight = margins.top() + margins.bottom() + 60 + 2 * frameAllowance;
    if (m_label->heightForWidth(width) + chromeHeight > available.height())
        width = widest;
    return width;
}
