#include "learn/FrmLearn.h"

#include "catalog/Catalog.h"
#include "forms/PictureBox.h"
#include "forms/Shell.h"
#include "forms/WordLabel.h"
#include "state/Context.h"

#include <QKeySequence>
#include <QPushButton>

FrmLearn::FrmLearn(Shell &shell, Context &context, Form &menu)
    : Form(shell, QStringLiteral("frmLearn"))
    , m_context(context)
    , m_menu(menu)
{
}

bool FrmLearn::canOpen(int category) const
{
    return m_context.catalog().count(category) >= 1;
}

QString FrmLearn::noPictures()
{
    return QStringLiteral("There are no pictures in this category yet.");
}

void FrmLearn::setCategory(int category)
{
    Catalog::checkCategory(category);
    m_category = category;
}

Form::WindowSpec FrmLearn::spec()
{
    return {QStringLiteral("Learn"), 6870, 3480, false};
}

const LayoutTable &FrmLearn::table()
{
    using K = ControlKind;
    static const LayoutTable table = {
        {.name = cmdSound, .kind = K::CommandButton, .caption = "&Sound On/Off", .left = 240, .top = 240,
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
         .back = QColor(0xFF, 0xFF, 0xFF), .tabIndex = 3, .centred = true, .word = true},
    };
    return table;
}

void FrmLearn::build(const Controls &controls)
{
    m_picture = controls.get<PictureBox>(pic1);
    m_word = controls.get<WordLabel>(lbl1);
    m_back = controls.get<QPushButton>(cmdBack);
    m_next = controls.get<QPushButton>(cmdNext);
    m_sound = controls.get<QPushButton>(cmdSound);
    m_exit = controls.get<QPushButton>(cmdExit);
    // Named by what they do, without the arrows of their captions.
    m_back->setAccessibleName(QStringLiteral("Back"));
    m_next->setAccessibleName(QStringLiteral("Next"));
    m_sound->setCheckable(true);
    onClick(m_next, [this] { showNext(); });
    onClick(m_back, [this] { showPrevious(); });
    onClick(m_sound, [this] { toggleSound(); });
    onClick(m_exit, [this] { backToMenu(); });
    // The arrows do what the buttons do, and only while the button works.
    onKey(QKeySequence(Qt::Key_Right), [this] {
        if (m_next->isEnabled())
            showNext();
    });
    onKey(QKeySequence(Qt::Key_Left), [this] {
        if (m_back->isEnabled())
            showPrevious();
    });
    onKey(QKeySequence(Qt::Key_S), [this] { toggleSound(); });
    onKey(QKeySequence(Qt::Key_Escape), [this] { backToMenu(); });
}

QList<QWidget *> FrmLearn::scanChoices() const
{
    return {m_back, m_next, m_sound, m_exit};
}

void FrmLearn::start()
{
    centre();
    m_browser.open(m_context.catalog().count(m_category));
    m_sound->setChecked(m_context.soundOn());
    showButtons();
    showItem();
}

// The picture first, then the word, then the sound, which plays to its end.
void FrmLearn::showItem()
{
    const Catalog::Item &item = m_context.catalog().item(m_category, m_browser.position());
    m_picture->setPicture(m_context.picture(item.picture, m_picture->devicePixelRatioF()));
    m_word->setWord(item.word);
    m_picture->setAccessibleName(item.word);
    m_context.playSound(item.sound);
}

void FrmLearn::showButtons()
{
    m_back->setEnabled(m_browser.backEnabled());
    m_next->setEnabled(m_browser.nextEnabled());
}

void FrmLearn::showNext()
{
    m_browser.next();
    showButtons();
    showItem();
}

void FrmLearn::showPrevious()
{
    m_browser.back();
    showButtons();
    showItem();
}

void FrmLearn::toggleSound()
{
    m_context.toggleSound();
    m_sound->setChecked(m_context.soundOn());
}

void FrmLearn::backToMenu()
{
    shell().handOver(*this, m_menu);
}
