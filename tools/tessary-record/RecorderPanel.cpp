#include "RecorderPanel.h"

#include "LevelMeter.h"
#include "ToolControls.h"
#include "core/ProgramError.h"
#include "media/PictureLoader.h"
#include "rules/WindowFacts.h"
#include "widgets/Caption.h"
#include "widgets/CommandButton.h"
#include "widgets/PictureBox.h"
#include "widgets/WordLabel.h"

#include <QComboBox>

RecorderPanel::RecorderPanel(QWidget *parent)
    : QWidget(parent)
{
    using namespace ToolControls;
    m_record = button(tr("Record"), {16, 16, 81, 33}, QStringLiteral("record"), this);
    m_stop = button(tr("Stop"), {16, 68, 81, 33}, QStringLiteral("stop"), this);
    m_play = button(tr("Play"), {16, 120, 81, 33}, QStringLiteral("play"), this);
    m_keep = button(tr("Keep"), {360, 16, 81, 33}, QStringLiteral("keep"), this);
    m_skip = button(tr("Skip"), {360, 68, 81, 33}, QStringLiteral("skip"), this);
    m_back = button(tr("Back"), {360, 120, 81, 33}, QStringLiteral("back"), this);
    m_meter = new LevelMeter(this);
    m_meter->setObjectName(QStringLiteral("meter"));
    m_meter->setGeometry(116, 16, 17, 137);
    // Below the word: where to go besides the next word and the one before.
    caption(tr("Go to"), {16, 230, 41, 17}, this)->setTransparent();
    m_categories = list({57, 225, 185, 26}, QStringLiteral("categories"), this);
    m_unrecorded = button(tr("Next word not recorded"), {256, 224, 185, 28}, QStringLiteral("unrecorded"), this);
    m_status = caption(QString(), {16, 264, 425, 49}, this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    // The picture and the word where the Learn window has them, as large as there.
    m_picture = new PictureBox(this);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setGeometry(QRect(QPoint(152, 16), WindowFacts::pictureBox));
    m_word = new WordLabel(this);
    m_word->setObjectName(QStringLiteral("word"));
    m_word->setGeometry(QRect(QPoint(16, 168), WindowFacts::wordLabel));
    m_word->setColours(Qt::white);

    connect(m_record, &QAbstractButton::clicked, this, &RecorderPanel::recordPressed);
    connect(m_stop, &QAbstractButton::clicked, this, &RecorderPanel::stopPressed);
    connect(m_play, &QAbstractButton::clicked, this, &RecorderPanel::playPressed);
    connect(m_keep, &QAbstractButton::clicked, this, &RecorderPanel::keepPressed);
    connect(m_skip, &QAbstractButton::clicked, this, &RecorderPanel::skipPressed);
    connect(m_back, &QAbstractButton::clicked, this, &RecorderPanel::backPressed);
    connect(m_unrecorded, &QAbstractButton::clicked, this, &RecorderPanel::unrecordedPressed);
    connect(m_categories, &QComboBox::activated, this, [this](int row) { emit categoryChosen(row + 1); });
}

void RecorderPanel::showWord(const QString &folder, const RecordingFolder::Item &item)
{
    QPixmap picture;
    try {
        // As the Learn window shows it, with the sharper twin on a denser screen.
        picture = QPixmap::fromImage(
            PictureLoader::loadForScreen(folder, item.picture, m_picture->devicePixelRatioF()));
    } catch (const ProgramError &) {
        // tessary-check reports it; the word can be recorded all the same.
    }
    m_picture->setPicture(picture);
    m_word->setWord(item.word);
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

void RecorderPanel::setButtons(const RecorderSteps::Buttons &on)
{
    m_record->setEnabled(on.record);
    m_stop->setEnabled(on.stop);
    m_play->setEnabled(on.play);
    m_keep->setEnabled(on.keep);
    m_skip->setEnabled(on.skip);
    m_back->setEnabled(on.back);
    m_unrecorded->setEnabled(on.jump);
    m_categories->setEnabled(on.jump);
}

void RecorderPanel::disable()
{
    for (QWidget *control : focusOrder())
        if (control != m_picture)
            control->setEnabled(false);
}

QList<QWidget *> RecorderPanel::focusOrder() const
{
    return {m_record, m_picture, m_stop, m_play, m_keep, m_skip, m_back, m_categories, m_unrecorded};
}
