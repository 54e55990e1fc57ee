#include "match/FrmMatch.h"

#include "catalog/Catalog.h"
#include "forms/ControlMark.h"
#include "forms/Layout.h"
#include "forms/PictureBox.h"
#include "forms/Shell.h"
#include "forms/WordLabel.h"
#include "media/ContentPath.h"
#include "rules/MatchTexts.h"
#include "state/Context.h"

#include <QElapsedTimer>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

FrmMatch::FrmMatch(Shell &shell, Context &context, Form &menu, RandomSource &random, const SeedClock &clock)
    : Form(shell, QStringLiteral("frmMatch"))
    , m_context(context)
    , m_menu(menu)
    , m_game(random, clock)
{
}

QString FrmMatch::pic(int position)
{
    return QStringLiteral("pic%1").arg(position);
}

Form::WindowSpec FrmMatch::spec()
{
    return {QStringLiteral("Match"), 7140, 4935, false};
}

const LayoutTable &FrmMatch::table()
{
    using K = ControlKind;
    static const QColor grey = Layout::background();
    static const FontSpec counter{"Arial", 20.25, false};
    static const LayoutTable table = {
        {.name = "Label3", .kind = K::Label, .caption = "Try", .left = 240, .top = 240, .width = 855, .height = 615,
         .font = counter, .back = grey, .tabIndex = 9},
        {.name = lblTry, .kind = K::Label, .left = 1080, .top = 240, .width = 615, .height = 615,
         .font = counter, .back = grey, .tabIndex = 2},
        {.name = "Label2", .kind = K::Label, .caption = MatchTexts::outOf(), .left = 1680, .top = 240, .width = 855,
         .height = 615, .font = counter, .back = grey, .tabIndex = 3},
        {.name = "Label4", .kind = K::Label, .caption = "Score:", .left = 4080, .top = 240, .width = 1215,
         .height = 615, .font = counter, .back = grey, .tabIndex = 11},
        {.name = lblScore, .kind = K::Label, .caption = "0", .left = 5400, .top = 240, .width = 495,
         .height = 615, .font = counter, .back = grey, .tabIndex = 7},
        {.name = "Label1", .kind = K::Label, .caption = MatchTexts::outOf(), .left = 6000, .top = 240, .width = 855,
         .height = 615, .font = counter, .back = grey, .tabIndex = 10},
        {.name = pic(1), .kind = K::PictureBox, .left = 240, .top = 960, .width = 2055, .height = 2055,
         .tabIndex = 4},
        {.name = pic(2), .kind = K::PictureBox, .left = 2520, .top = 960, .width = 2055, .height = 2055,
         .tabIndex = 5},
        {.name = pic(3), .kind = K::PictureBox, .left = 4800, .top = 960, .width = 2055, .height = 2055,
         .tabIndex = 6},
        {.name = lbl1, .kind = K::Label, .caption = "lbl1", .left = 360, .top = 3240, .width = 6375,
         .height = 735, .tabIndex = 8, .centred = true, .word = true},
        {.name = cmdSound, .kind = K::CommandButton, .caption = "&Sound On/Off", .left = 240, .top = 4200,
         .width = 1215, .height = 495, .tabIndex = 1},
        {.name = "Label5", .kind = K::Label, .caption = "Match the word by clicking its picture!", .left = 1920,
         .top = 4320, .width = 3375, .height = 255, .font = {"Arial", 9.75, false}, .back = grey,
         .text = QColor(0xFF, 0xFF, 0x00), .tabIndex = 12},
        {.name = cmdExit, .kind = K::CommandButton, .caption = "Exit to Main Menu", .left = 5640, .top = 4200,
         .width = 1215, .height = 495, .tabIndex = 0},
    };
    return table;
}

bool FrmMatch::canPlay(int category) const
{
    return TryGenerator::canPlay(m_context.catalog().count(category));
}

void FrmMatch::setCategory(int category)
{
    Catalog::checkCategory(category);
    m_category = category;
}

void FrmMatch::build(const Controls &controls)
{
    m_try = controls.get<QLabel>(lblTry);
    m_score = controls.get<QLabel>(lblScore);
    m_word = controls.get<WordLabel>(lbl1);
    m_sound = controls.get<QPushButton>(cmdSound);
    m_exit = controls.get<QPushButton>(cmdExit);
    for (int position = 1; position <= 3; ++position) {
        PictureBox *box = controls.get<PictureBox>(pic(position));
        m_pictures[std::size_t(position - 1)] = box;
        box->setAccessibleName(MatchTexts::pictureName(position));
        onClick(box, [this, position] { answer(position); });
        onKey(QKeySequence(Qt::Key_0 + position), [this, position] { answer(position); });
    }
    m_sound->setCheckable(true);
    onClick(m_sound, [this] { toggleSound(); });
    onClick(m_exit, [this] { backToMenu(); });
    onKey(QKeySequence(Qt::Key_S), [this] { toggleSound(); });
    onKey(QKeySequence(Qt::Key_Escape), [this] { backToMenu(); });
    onKey(QKeySequence(Qt::Key_Left), [this] { moveFocus(-1); });
    onKey(QKeySequence(Qt::Key_Right), [this] { moveFocus(1); });

    QWidget *client = m_pictures[0]->parentWidget();
    m_rightMark = new ControlMark(ControlMark::Kind::Right, client);
    m_wrongMark = new ControlMark(ControlMark::Kind::Wrong, client);
    // Space or Enter right after the window comes up answers with a picture, never leaves.
    m_pictures[0]->setFocus(Qt::OtherFocusReason);
}

QList<QWidget *> FrmMatch::scanChoices() const
{
    return {m_pictures[0], m_pictures[1], m_pictures[2], m_sound, m_exit};
}

void FrmMatch::moveFocus(int by)
{
    const auto focused = std::find(m_pictures.cbegin(), m_pictures.cend(), window()->focusWidget());
    // From a button, the arrows go to the first or the last picture.
    const int from = focused == m_pictures.cend() ? (by > 0 ? -1 : 3) : int(focused - m_pictures.cbegin());
    const int to = std::clamp(from + by, 0, 2);
    m_pictures[std::size_t(to)]->setFocus(Qt::TabFocusReason);
}

void FrmMatch::showProgress()
{
    m_score->setText(QString::number(m_game.score()));
    m_try->setAccessibleName(MatchTexts::progress(std::min(m_game.tryNumber(), int(MatchGame::triesPerGame)), m_game.score()));
}

void FrmMatch::start()
{
    centre();
    m_game.start(m_context.catalog().count(m_category));
    m_sound->setChecked(m_context.soundOn());
    showNextTry();
}

void FrmMatch::showNextTry()
{
    const bool goesOn = m_game.nextTry();
    // After the tenth answer the try stays at 10 while the score message shows the score.
    if (goesOn)
        m_try->setText(QString::number(m_game.tryNumber()));
    showProgress();
    if (!goesOn) {
        shell().message(window(), MatchTexts::scoreMessage(m_game.score()));
        // Unlike every other hand-over, this window goes before the menu comes.
        unload();
        m_menu.show();
        return;
    }

    // The word, then the three pictures in order, then the right item's sound.
    const Catalog &catalog = m_context.catalog();
    const MatchTry &shown = m_game.currentTry();
    const Catalog::Item &right = catalog.item(m_category, shown.rightItem());
    m_word->setWord(right.word);
    for (int position = 1; position <= 3; ++position) {
        PictureBox *box = m_pictures[std::size_t(position - 1)];
        box->setPicture(m_context.picture(catalog.item(m_category, shown.itemAt(position)).picture, box->devicePixelRatioF()));
    }
    m_context.playSound(right.sound);
}

void FrmMatch::answer(int position)
{
    const int rightPosition = m_game.currentTry().rightPosition;
    const bool right = m_game.answer(position);
    // The sign stays while the cue plays to its end, and at least cueMs, before the next try.
    m_rightMark->mark(m_pictures[std::size_t(rightPosition - 1)]);
    m_wrongMark->mark(right ? nullptr : m_pictures[std::size_t(position - 1)]);
    QElapsedTimer shown;
    shown.start();
    m_context.playSound(QLatin1String(right ? ContentPath::rightAnswerCue : ContentPath::wrongAnswerCue));
    m_context.hold(std::max(0, cueMs - int(shown.elapsed())));
    m_rightMark->mark(nullptr);
    m_wrongMark->mark(nullptr);
    showNextTry();
}

void FrmMatch::toggleSound()
{
    m_context.toggleSound();
    m_sound->setChecked(m_context.soundOn());
}

void FrmMatch::backToMenu()
{
    shell().handOver(*this, m_menu);
}
