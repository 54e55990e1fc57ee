#include "learn/FrmLearn.h"

#include "forms/PictureBox.h"
#include "forms/Shell.h"
#include "forms/WordLabel.h"
#include "state/Media.h"
#include "state/Module1.h"

#include <QPushButton>

FrmLearn::FrmLearn(Form &menu)
    : Form(QStringLiteral("frmLearn"))
    , m_menu(menu)
{
}

bool FrmLearn::canOpen(int category)
{
    return Module1::catalogue().count(category) >= 1;
}

QString FrmLearn::noPictures()
{
    return QStringLiteral("There are no pictures in this category yet.");
}

Form::WindowSpec FrmLearn::spec()
{
    return {QStringLiteral("Learn"), 6870, 3480, false};
}

const LayoutTable &FrmLearn::table()
{
    using K = ControlKind;
    static const LayoutTable table = {
        {.name = cmdSound, .kind = K::CommandButton, .caption = "Sound On/Off", .left = 240, .top = 240,
         .width = 1215, .height = 495, .tabIndex = 1},
        {.name = pic1, .kind = K::PictureBox, .left = 2280, .top = 240, .width = 2055, .height = 2055,
         .tabIndex = 0},
        {.name = cmdExit, .kind = K::CommandButton, .caption = "Exit to Main Menu", .left = 5400, .top = 240,
         .width = 1215, .height = 495, .tabIndex = 2},
        {.name = cmdBack, .kind = K::CommandButton, .caption = "<< Back", .left = 840, .top = 1800,
         .width = 1215, .height = 495, .tabIndex = 5},
        {.name = cmdNext, .kind = K::CommandButton, .caption = "Next >>", .left = 4560, .top = 1800,
         .width = 1215, .height = 495, .tabIndex = 4},
        {.name = lbl1, .kind = K::Label, .left = 240, .top = 2520, .width = 6375, .height = 735,
         .font = {"Arial", 36, false}, .back = QColor(0xFF, 0xFF, 0xFF), .tabIndex = 3, .centred = true, .word = true},
    };
    return table;
}

void FrmLearn::connectHandlers()
{
    onClick(cmdNext, [this] { cmdNext_Click(); });
    onClick(cmdBack, [this] { cmdBack_Click(); });
    onClick(cmdSound, [this] { cmdSound_Click(0); });
    onClick(cmdExit, [this] { cmdExit_Click(); });
}

void FrmLearn::Form_Load()
{
    centre();
    m_browser.open(Module1::catalogue().count(Module1::currentCategory()));
    control<QPushButton>(cmdBack)->setEnabled(m_browser.backEnabled());
    ShowItem();
}

void FrmLearn::ShowItem()
{
    const Catalog::Item &item = Module1::catalogue().item(Module1::currentCategory(), m_browser.position());
    Media::showPicture(control<PictureBox>(pic1), item.picture);
    control<WordLabel>(lbl1)->setWord(item.word);
    Media::playSound(item.sound);
}

void FrmLearn::cmdNext_Click()
{
    m_browser.next();
    control<QPushButton>(cmdBack)->setEnabled(m_browser.backEnabled());
    control<QPushButton>(cmdNext)->setEnabled(m_browser.nextEnabled());
    ShowItem();
}

void FrmLearn::cmdBack_Click()
{
    m_browser.back();
    control<QPushButton>(cmdBack)->setEnabled(m_browser.backEnabled());
    control<QPushButton>(cmdNext)->setEnabled(m_browser.nextEnabled());
    ShowItem();
}

void FrmLearn::cmdSound_Click(int)
{
    Media::toggleSound();
}

void FrmLearn::cmdExit_Click()
{
    Shell::handOver(*this, m_menu);
}
