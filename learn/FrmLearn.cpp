#include "learn/FrmLearn.h"

#include "app/Forms.h"
#include "app/FrmMenu.h"
#include "app/Module1.h"
#include "app/Shell.h"
#include "app/WordLabel.h"
#include "learn/LearnStepper.h"
#include "media/Media.h"
#include "media/PictureBox.h"

#include <QLabel>
#include <QPushButton>

FrmLearn::FrmLearn()
    : Form(QStringLiteral("frmLearn"))
{
}

Form::WindowSpec FrmLearn::windowSpec() const
{
    return {QStringLiteral("Learn"), 6870, 3480, false};
}

const LayoutTable &FrmLearn::layout() const
{
    using K = ControlKind;
    static const LayoutTable table = {
        {.name = "cmdSound(0)", .kind = K::CommandButton, .caption = "Sound On/Off", .left = 240, .top = 240,
         .width = 1215, .height = 495, .tabIndex = 1},
        {.name = "pic1", .kind = K::PictureBox, .left = 2280, .top = 240, .width = 2055, .height = 2055,
         .tabIndex = 0},
        {.name = "cmdExit", .kind = K::CommandButton, .caption = "Exit to Main Menu", .left = 5400, .top = 240,
         .width = 1215, .height = 495, .tabIndex = 2},
        {.name = "cmdBack", .kind = K::CommandButton, .caption = "<< Back", .left = 840, .top = 1800,
         .width = 1215, .height = 495, .tabIndex = 5},
        {.name = "cmdNext", .kind = K::CommandButton, .caption = "Next >>", .left = 4560, .top = 1800,
         .width = 1215, .height = 495, .tabIndex = 4},
        {.name = "lbl1", .kind = K::Label, .left = 240, .top = 2520, .width = 6375, .height = 735,
         .font = {"Arial", 36, false}, .back = QColor(0xFF, 0xFF, 0xFF), .tabIndex = 3, .centred = true, .word = true},
    };
    return table;
}

void FrmLearn::connectHandlers()
{
    onClick(QStringLiteral("cmdNext"), [this] { cmdNext_Click(); });
    onClick(QStringLiteral("cmdBack"), [this] { cmdBack_Click(); });
    onClick(QStringLiteral("cmdSound(0)"), [this] { cmdSound_Click(0); });
    onClick(QStringLiteral("cmdExit"), [this] { cmdExit_Click(); });
}

void FrmLearn::Form_Load()
{
    centre();
    intPicIndex = 1;
    control<QPushButton>(QStringLiteral("cmdBack"))->setEnabled(false);
    ShowItem();
}

void FrmLearn::ShowItem()
{
    const int k = Module1::currentCategory();
    Media::showPicture(control<PictureBox>(QStringLiteral("pic1")), Module1::strPicData(intPicIndex, Catalog::Picture, k));
    control<WordLabel>(QStringLiteral("lbl1"))->setWord(Module1::strPicData(intPicIndex, Catalog::Word, k));
    Media::playSound(Module1::strPicData(intPicIndex, Catalog::Sound, k));
}

namespace {
void apply(const LearnStep &step, FrmLearn &form)
{
    if (step.backEnabled)
        form.control<QPushButton>(QStringLiteral("cmdBack"))->setEnabled(*step.backEnabled);
    if (step.nextEnabled)
        form.control<QPushButton>(QStringLiteral("cmdNext"))->setEnabled(*step.nextEnabled);
    form.intPicIndex = step.intPicIndex;
}
} // namespace

void FrmLearn::cmdNext_Click()
{
    const double n = Module1::intPicCount(Module1::currentCategory()).toNumber();
    apply(LearnStepper::next(intPicIndex, n), *this);
    ShowItem();
}

void FrmLearn::cmdBack_Click()
{
    const double n = Module1::intPicCount(Module1::currentCategory()).toNumber();
    apply(LearnStepper::back(intPicIndex, n), *this);
    ShowItem();
}

void FrmLearn::cmdSound_Click(int)
{
    Media::toggleSound();
}

void FrmLearn::cmdExit_Click()
{
    Shell::handOver(*this, frmMenu());
}
