#include "RecorderPanel.h"

#include "LevelMeter.h"
#include "ToolControls.h"
#include "widgets/PictureBox.h"
#include "widgets/WordLabel.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

RecorderPanel::RecorderPanel(QWidget *parent)
    : QWidget(parent)
{
    using namespace ToolControls;
    m_record = button(tr("Record"), QStringLiteral("record"), this);
    m_stop = button(tr("Stop"), QStringLiteral("stop"), this);
    m_play = button(tr("Play"), QStringLiteral("play"), this);
    m_keep = button(tr("Keep"), QStringLiteral("keep"), this);
    m_skip = button(tr("Skip"), QStringLiteral("skip"), this);
    m_back = button(tr("Back"), QStringLiteral("back"), this);
    m_meter = ToolControls::meter(this);
    m_picture = picture(this);
    m_word = word(this);
    m_categories = list(QStringLiteral("categories"), this);
    m_categories->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_unrecorded = button(tr("Next word not recorded"), QStringLiteral("unrecorded"), this);
    m_recordAll = button(tr("Record a&ll..."), QStringLiteral("recordAll"), this);
    m_otherLanguage = button(tr("&Words in another language..."), QStringLiteral("otherLanguage"), this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setMinimumHeight(4 * m_status->fontMetrics().lineSpacing());

    // Record, Stop and Play on the left of the picture with the meter between, Keep, Skip and
    // Back on its right; the word below, as in Learn; then where else to go, and the status.
    const auto column = [](std::initializer_list<QWidget *> buttons) {
        auto *layout = new QVBoxLayout;
        for (QWidget *b : buttons)
            layout->addWidget(b);
        layout->addStretch();
        return layout;
    };
    auto *top = new QHBoxLayout;
    top->addLayout(column({m_record, m_stop, m_play}));
    top->addWidget(m_meter);
    top->addStretch();
    top->addWidget(m_picture);
    top->addStretch();
    top->addLayout(column({m_keep, m_skip, m_back}));
    auto *goTo = new QHBoxLayout;
    goTo->addWidget(label(tr("&Go to"), m_categories, this));
    goTo->addWidget(m_categories, 1);
    goTo->addWidget(m_unrecorded);
    auto *everyWord = new QHBoxLayout;
    everyWord->addWidget(m_recordAll);
    everyWord->addWidget(m_otherLanguage);
    everyWord->addStretch();
    auto *panel = new QVBoxLayout(this);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addLayout(top);
    panel->addWidget(m_word, 0, Qt::AlignHCenter);
    panel->addLayout(goTo);
    panel->addLayout(everyWord);
    panel->addWidget(m_status, 1);

    connect(m_record, &QAbstractButton::clicked, this, &RecorderPanel::recordPressed);
    connect(m_stop, &QAbstractButton::clicked, this, &RecorderPanel::stopPressed);
    connect(m_play, &QAbstractButton::clicked, this, &RecorderPanel::playPressed);
    connect(m_keep, &QAbstractButton::clicked, this, &RecorderPanel::keepPressed);
    connect(m_skip, &QAbstractButton::clicked, this, &RecorderPanel::skipPressed);
    connect(m_back, &QAbstractButton::clicked, this, &RecorderPanel::backPressed);
    connect(m_unrecorded, &QAbstractButton::clicked, this, &RecorderPanel::unrecordedPressed);
    connect(m_recordAll, &QAbstractButton::clicked, this, &RecorderPanel::recordAllPressed);
    connect(m_otherLanguage, &QAbstractButton::clicked, this, &RecorderPanel::otherLanguagePressed);
    connect(m_categories, &QComboBox::activated, this, [this](int row) { emit categoryChosen(row + 1); });
}

void RecorderPanel::showWord(const QString &folder, const RecordingFolder::Item &item)
{
    ToolControls::showWord(m_picture, m_word, folder, item);
    setCategory(item.category);
}

void RecorderPanel::setCategories(const QStringList &entries)
{
    m_categories->clear();
    m_categories->addItems(entries);
}

void RecorderPanel::setCategory(int category)
{
    m_categories->setCurrentIndex(category - 1);
}

void RecorderPanel::setStatus(const QString &text)
{
    m_status->setText(text);
}

void RecorderPanel::setButtons(const RecorderSteps::Buttons &on, bool edit)
{
    m_record->setEnabled(on.record);
    m_stop->setEnabled(on.stop);
    m_play->setEnabled(on.play);
    m_keep->setEnabled(on.keep);
    m_skip->setEnabled(on.skip);
    m_back->setEnabled(on.back);
    m_unrecorded->setEnabled(on.jump);
    m_categories->setEnabled(on.jump);
    // Record all needs a microphone, as Record does.
    m_recordAll->setEnabled(on.jump && on.record);
    m_otherLanguage->setEnabled(on.jump && edit);
}

QList<QWidget *> RecorderPanel::focusOrder() const
{
    return {m_record, m_picture,    m_stop,       m_play,      m_keep,         m_skip,
            m_back,   m_categories, m_unrecorded, m_recordAll, m_otherLanguage};
}
