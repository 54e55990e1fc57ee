#include "match/MatchWindow.h"

#include "catalog/Catalog.h"
#include "match/ScoreMarks.h"
#include "media/ContentPath.h"
#include "rules/MatchTexts.h"
#include "rules/WindowFacts.h"
#include "state/Context.h"
#include "widgets/Appearance.h"
#include "widgets/Caption.h"
#include "widgets/CommandButton.h"
#include "widgets/ControlMark.h"
#include "widgets/Fonts.h"
#include "widgets/PictureBox.h"
#include "widgets/SoundSwitch.h"
#include "widgets/WindowRunner.h"
#include "widgets/WordLabel.h"

#include <QElapsedTimer>
#include <QKeySequence>
#include <algorithm>

namespace {

// The try and the score along the top, big, on the window's grey.
Caption *counter(const QString &text, const QRect &place, QWidget *parent)
{
    auto *label = new Caption(text, Fonts::plain(27), parent);
    label->setColours(Appearance::windowGrey());
    label->setGeometry(place);
    return label;
}

} // namespace

MatchWindow::MatchWindow(WindowRunner &runner, const AccessSettings &access, Context &context, RandomSource &random,
                         const SeedClock &clock)
    : Window(runner, access)
    , m_context(context)
    , m_game(random, clock)
{
    setObjectName(QStringLiteral("match"));
    setWindowTitle(tr("Match"));
    setClientSize(476, 329);
    counter(tr("Try"), {16, 16, 57, 41}, this)->setObjectName(QStringLiteral("tryCaption"));
    m_try = counter(QString(), {72, 16, 41, 41}, this);
    m_try->setObjectName(QStringLiteral("try"));
    counter(MatchTexts::outOf(), {112, 16, 57, 41}, this)->setObjectName(QStringLiteral("triesInAll"));
    counter(tr("Score:"), {272, 16, 81, 41}, this)->setObjectName(QStringLiteral("scoreCaption"));
    m_score = counter(QStringLiteral("0"), {360, 16, 33, 41}, this);
    m_score->setObjectName(QStringLiteral("score"));
    counter(MatchTexts::outOf(), {400, 16, 57, 41}, this)->setObjectName(QStringLiteral("scoreInAll"));
    // The try's number reads the whole line as one sentence; its pieces are not read again.
    for (Caption *piece : findChildren<Caption *>())
        if (piece != m_try)
            piece->setSpokenElsewhere();
    for (int position = 1; position <= 3; ++position) {
        auto *box = new PictureBox(this);
        box->setObjectName(QStringLiteral("picture%1").arg(position));
        box->setGeometry(QRect(QPoint(16 + 152 * (position - 1), 64), WindowFacts::pictureBox));
        box->setAccessibleName(MatchTexts::pictureName(position));
        m_pictures[std::size_t(position - 1)] = box;
        onClick(box, [this, position, box] { answer(position, box->lastInput()); });
        onKey(QKeySequence(Qt::Key_0 + position), [this, position] { answer(position, InputKind::Key); });
    }
    m_word = new WordLabel(this);
    m_word->setObjectName(QStringLiteral("word"));
    m_word->setGeometry(QRect(QPoint(24, 216), WindowFacts::wordLabel));
    m_sound = new SoundSwitch(this);
    m_sound->setObjectName(QStringLiteral("sound"));
    m_sound->setGeometry(16, 280, 81, 33);
    auto *hint = new Caption(tr("Match the word by clicking its picture!"), Fonts::plain(13), this);
    hint->setObjectName(QStringLiteral("hint"));
    hint->setColours(Appearance::windowGrey(), QColor(0xFF, 0xFF, 0x00));
    hint->setGeometry(128, 288, 225, 17);
    m_exit = new CommandButton(tr("Exit to Main Menu"), this);
    m_exit->setObjectName(QStringLiteral("exit"));
    m_exit->setGeometry(376, 280, 81, 33);
    setFocusOrder({m_pictures[0], m_pictures[1], m_pictures[2], m_sound, m_exit});

    onClick(m_sound, [this] { toggleSound(); });
    onClick(m_exit, [this] { backToMenu(); });
    for (const QKeySequence &key : m_sound->keys())
        onKey(key, [this] { toggleSound(); });
    onKey(QKeySequence(Qt::Key_Escape), [this] { backToMenu(); });
    // The arrows go the way they point: in a right-to-left language the first picture is on the right.
    onKey(QKeySequence(Qt::Key_Left), [this] { moveFocus(isRightToLeft() ? 1 : -1); });
    onKey(QKeySequence(Qt::Key_Right), [this] { moveFocus(isRightToLeft() ? -1 : 1); });
    onSignal(m_word, &WordLabel::clicked, [this] { sayAgain(); });
    onKey(QKeySequence(Qt::Key_R), [this] { sayAgain(); });

    m_rightMark = new ControlMark(ControlMark::Kind::Right, this);
    m_wrongMark = new ControlMark(ControlMark::Kind::Wrong, this);
}

bool MatchWindow::canPlay(int category) const
{
    return TryGenerator::canPlay(m_context.catalog().count(category));
}

void MatchWindow::setCategory(int category)
{
    Catalog::checkCategory(category);
    m_category = category;
}

QList<QWidget *> MatchWindow::scanChoices() const
{
    // The word, to hear it again, after the answers.
    return {m_pictures[0], m_pictures[1], m_pictures[2], m_word, m_sound, m_exit};
}

void MatchWindow::moveFocus(int by)
{
    const auto focused = std::find(m_pictures.cbegin(), m_pictures.cend(), focusWidget());
    // From a button, the arrows go to the first or the last picture.
    const int from = focused == m_pictures.cend() ? (by > 0 ? -1 : 3) : int(focused - m_pictures.cbegin());
    const int to = std::clamp(from + by, 0, 2);
    m_pictures[std::size_t(to)]->setFocus(Qt::TabFocusReason);
}

void MatchWindow::showProgress()
{
    m_score->setText(QString::number(m_game.score()));
    m_try->setAccessibleName(
        MatchTexts::progress(std::min(m_game.tryNumber(), int(MatchGame::triesPerGame)), m_game.score()));
}

void MatchWindow::start()
{
    // Space or Enter right after the window comes up answers with a picture, never leaves.
    m_pictures[0]->setFocus(Qt::OtherFocusReason);
    if (m_context.practises())
        m_game.start(knowledge());
    else
        m_game.start(m_context.catalog().count(m_category));
    m_gameBegan = QDateTime::currentMSecsSinceEpoch();
    m_sound->setChecked(m_context.soundOn());
    showNextTry();
}

void MatchWindow::showNextTry()
{
    const bool goesOn = m_game.nextTry();
    // After the tenth answer the try stays at 10 while the score message shows the score.
    if (goesOn)
        m_try->setText(QString::number(m_game.tryNumber()));
    showProgress();
    if (!goesOn) {
        runner().message(this, MatchTexts::scoreMessage(m_game.score()),
                         ScoreMarks::picture(m_game.answers(), devicePixelRatioF()));
        // Unlike every other hand-over, this window goes before the menu comes.
        hide();
        emit gameOver();
        return;
    }

    // The word, then the three pictures in order, then the right item's sound.
    const Catalog &catalog = m_context.catalog();
    const MatchTry &shown = m_game.currentTry();
    const Catalog::Item &right = catalog.item(m_category, shown.rightItem());
    m_word->setWord(right.word);
    for (int position = 1; position <= 3; ++position) {
        PictureBox *box = m_pictures[std::size_t(position - 1)];
        box->setPicture(
            m_context.picture(catalog.item(m_category, shown.itemAt(position)).picture, box->devicePixelRatioF()));
    }
    m_tryShown.start();
    announce(MatchTexts::tryAnnouncement(m_game.tryNumber(), m_game.score(), right.word));
    m_context.playSound(right.sound);
}

void MatchWindow::answer(int position, InputKind how)
{
    const MatchTry answered = m_game.currentTry();
    const int rightPosition = answered.rightPosition;
    const bool right = m_game.answer(position);
    keepAnswer(answered, position, right, how);
    // The sign stays while the cue plays to its end, and at least the sign time, before the next
    // try.
    m_rightMark->mark(m_pictures[std::size_t(rightPosition - 1)]);
    m_wrongMark->mark(right ? nullptr : m_pictures[std::size_t(position - 1)]);
    announce(right ? MatchTexts::rightAnswer() : MatchTexts::wrongAnswer());
    QElapsedTimer shown;
    shown.start();
    m_context.playSound(QLatin1String(right ? ContentPath::rightAnswerCue : ContentPath::wrongAnswerCue));
    m_context.hold(std::max(0, access().signMs - int(shown.elapsed())));
    m_rightMark->mark(nullptr);
    m_wrongMark->mark(nullptr);
    showNextTry();
}

void MatchWindow::sayAgain()
{
    m_context.playSound(m_context.catalog().item(m_category, m_game.currentTry().rightItem()).sound);
}

void MatchWindow::toggleSound()
{
    m_context.toggleSound();
    m_sound->switchTo(m_context.soundOn());
}

void MatchWindow::backToMenu()
{
    emit menuWanted();
}

void MatchWindow::keepAnswer(const MatchTry &shown, int position, bool right, InputKind how)
{
    const Catalog::Item &asked = m_context.catalog().item(m_category, shown.rightItem());
    const Catalog::Item &chosen = m_context.catalog().item(m_category, shown.itemAt(position));
    Answer answer;
    answer.time = QDateTime::currentDateTime();
    answer.game = m_gameBegan;
    answer.category = m_category;
    answer.picture = asked.picture;
    answer.word = asked.word;
    answer.chosenPicture = chosen.picture;
    answer.chosen = chosen.word;
    answer.right = right;
    answer.ms = m_tryShown.elapsed();
    answer.input = how;
    m_context.keep(answer);
}

std::vector<WordKnowledge> MatchWindow::knowledge() const
{
    // A word is known by its picture and its word, wherever it stands now.
    const int count = m_context.catalog().count(m_category);
    std::vector<WordKnowledge> words(static_cast<std::size_t>(count));
    const QList<Answer> answers = m_context.answers();
    for (int item = 1; item <= count; ++item) {
        const Catalog::Item &it = m_context.catalog().item(m_category, item);
        for (const Answer &answer : answers)
            if (answer.picture == it.picture && answer.word == it.word)
                words[std::size_t(item - 1)].add(answer.time, answer.right);
    }
    return words;
}
