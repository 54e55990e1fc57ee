#include "match/FrmMatch.h"

#include "core/ProgramError.h"
#include "forms/Layout.h"
#include "forms/PictureBox.h"
#include "forms/Shell.h"
#include "forms/WordLabel.h"
#include "match/MatchTexts.h"
#include "match/StdRandomSource.h"
#include "match/TimeOfDayClock.h"
#include "media/ContentPath.h"
#include "state/Media.h"
#include "state/Module1.h"

#include <QLabel>

FrmMatch::FrmMatch(Form &menu)
    : Form(QStringLiteral("frmMatch"))
    , m_menu(menu)
    , m_random(std::make_unique<StdRandomSource>())
    , m_clock(std::make_unique<TimeOfDayClock>())
    , m_game(std::make_unique<MatchGame>(*m_random, *m_clock))
{
}

FrmMatch::~FrmMatch() = default;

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
        {.name = "Label2", .kind = K::Label, .caption = "/10", .left = 1680, .top = 240, .width = 855,
         .height = 615, .font = counter, .back = grey, .tabIndex = 3},
        {.name = "Label4", .kind = K::Label, .caption = "Score:", .left = 4080, .top = 240, .width = 1215,
         .height = 615, .font = counter, .back = grey, .tabIndex = 11},
        {.name = lblScore, .kind = K::Label, .caption = "0", .left = 5400, .top = 240, .width = 495,
         .height = 615, .font = counter, .back = grey, .tabIndex = 7},
        {.name = "Label1", .kind = K::Label, .caption = "/10", .left = 6000, .top = 240, .width = 855,
         .height = 615, .font = counter, .back = grey, .tabIndex = 10},
        {.name = pic(1), .kind = K::PictureBox, .left = 240, .top = 960, .width = 2055, .height = 2055,
         .tabIndex = 4},
        {.name = pic(2), .kind = K::PictureBox, .left = 2520, .top = 960, .width = 2055, .height = 2055,
         .tabIndex = 5},
        {.name = pic(3), .kind = K::PictureBox, .left = 4800, .top = 960, .width = 2055, .height = 2055,
         .tabIndex = 6},
        {.name = lbl1, .kind = K::Label, .caption = "lbl1", .left = 360, .top = 3240, .width = 6375,
         .height = 735, .font = {"Arial", 36, false}, .tabIndex = 8, .centred = true, .word = true},
        {.name = cmdSound, .kind = K::CommandButton, .caption = "Sound On/Off", .left = 240, .top = 4200,
         .width = 1215, .height = 495, .tabIndex = 1},
        {.name = "Label5", .kind = K::Label, .caption = "Match the word by clicking its picture!", .left = 1920,
         .top = 4320, .width = 3375, .height = 255, .font = {"Arial", 9.75, false}, .back = grey,
         .text = QColor(0xFF, 0xFF, 0x00), .tabIndex = 12},
        {.name = cmdExit, .kind = K::CommandButton, .caption = "Exit to Main Menu", .left = 5640, .top = 4200,
         .width = 1215, .height = 495, .tabIndex = 0},
    };
    return table;
}

bool FrmMatch::canPlay(int category)
{
    return TryGenerator::canPlay(Module1::catalogue().count(category));
}

void FrmMatch::connectHandlers()
{
    for (int position = 1; position <= 3; ++position)
        onClick(pic(position), [this, position] { pic_Click(position); });
    onClick(cmdSound, [this] { cmdSound_Click(0); });
    onClick(cmdExit, [this] { cmdExit_Click(); });
}

void FrmMatch::Form_Load()
{
    centre();
    m_game->start(Module1::catalogue().count(Module1::currentCategory()));
    NextTry();
}

void FrmMatch::NextTry()
{
    const bool going = m_game->nextTry();
    control<QLabel>(lblScore)->setText(QString::number(m_game->score()));
    if (!going) {
        Shell::message(window(), MatchTexts::scoreMessage(m_game->score()));
        // Unlike every other hand-over, this window goes before the menu comes.
        Unload();
        m_menu.Show();
        return;
    }
    control<QLabel>(lblTry)->setText(QString::number(m_game->tryNumber()));

    const int k = Module1::currentCategory();
    const Catalog &catalog = Module1::catalogue();
    const MatchTry &shown = m_game->currentTry();
    const Catalog::Item &right = catalog.item(k, shown.rightItem());
    control<WordLabel>(lbl1)->setWord(right.word);
    for (int p = 1; p <= 3; ++p)
        Media::showPicture(control<PictureBox>(pic(p)), catalog.item(k, shown.itemAt(p)).picture);
    Media::playSound(right.sound);
}

void FrmMatch::pic_Click(int position)
{
    const bool right = m_game->answer(position);
    Media::playSound(QLatin1String(right ? ContentPath::rightAnswerCue : ContentPath::wrongAnswerCue));
    NextTry();
}

void FrmMatch::cmdSound_Click(int)
{
    Media::toggleSound();
}

void FrmMatch::cmdExit_Click()
{
    Shell::handOver(*this, m_menu);
}

void FrmMatch::setRandomForTesting(std::unique_ptr<RandomSource> random, std::unique_ptr<SeedClock> clock)
{
    m_random = std::move(random);
    m_clock = std::move(clock);
    m_game = std::make_unique<MatchGame>(*m_random, *m_clock);
}
