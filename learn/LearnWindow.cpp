#include "learn/LearnWindow.h"

#include "catalog/Catalog.h"
#include "rules/WindowFacts.h"
#include "state/Context.h"
#include "widgets/CommandButton.h"
#include "widgets/PictureBox.h"
#include "widgets/SoundSwitch.h"
#include "widgets/WindowRunner.h"
#include "widgets/WordLabel.h"

#include <QKeySequence>

LearnWindow::LearnWindow(WindowRunner &runner, const AccessSettings &access, Context &context)
    : Window(runner, access)
    , m_context(context)
    , m_sound(new SoundSwitch(this))
    , m_picture(new PictureBox(this))
    , m_exit(new CommandButton(tr("Exit to Main Menu"), this))
    , m_back(new CommandButton(tr("<< Back"), this))
    , m_next(new CommandButton(tr("Next >>"), this))
    , m_word(new WordLabel(this))
{
    setObjectName(QStringLiteral("learn"));
    setWindowTitle(tr("Learn"));
    setClientSize(458, 232);
    m_sound->setObjectName(QStringLiteral("sound"));
    m_sound->setGeometry(16, 16, 81, 33);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setGeometry(QRect(QPoint(152, 16), WindowFacts::pictureBox));
    m_exit->setObjectName(QStringLiteral("exit"));
    m_exit->setGeometry(360, 16, 81, 33);
    m_back->setObjectName(QStringLiteral("back"));
    m_back->setGeometry(56, 120, 81, 33);
    m_next->setObjectName(QStringLiteral("next"));
    m_next->setGeometry(304, 120, 81, 33);
    m_word->setObjectName(QStringLiteral("word"));
    m_word->setGeometry(QRect(QPoint(16, 168), WindowFacts::wordLabel));
    m_word->setColours(Qt::white);
    setFocusOrder({m_sound, m_picture, m_exit, m_back, m_next});

    // Named by what they do, without the arrows of their captions.
    m_back->setAccessibleName(tr("Back"));
    m_next->setAccessibleName(tr("Next"));
    onClick(m_next, [this] { showNext(); });
    onClick(m_back, [this] { showPrevious(); });
    onClick(m_sound, [this] { toggleSound(); });
    onClick(m_exit, [this] { backToMenu(); });
    // The arrows do what the buttons on their side do, and only while the button works: in a
    // right-to-left language Next is on the left.
    const auto forward = [this] {
        if (m_next->isEnabled())
            showNext();
    };
    const auto backward = [this] {
        if (m_back->isEnabled())
            showPrevious();
    };
    onKey(QKeySequence(Qt::Key_Right), [this, forward, backward] { isRightToLeft() ? backward() : forward(); });
    onKey(QKeySequence(Qt::Key_Left), [this, forward, backward] { isRightToLeft() ? forward() : backward(); });
    for (const QKeySequence &key : m_sound->keys())
        onKey(key, [this] { toggleSound(); });
    onKey(QKeySequence(Qt::Key_Escape), [this] { backToMenu(); });
    onSignal(m_word, &WordLabel::clicked, [this] { sayAgain(); });
    onKey(QKeySequence(Qt::Key_R), [this] { sayAgain(); });
}

bool LearnWindow::canOpen(int category) const
{
    return m_context.catalog().count(category) >= 1;
}

QString LearnWindow::noPictures()
{
    return tr("There are no pictures in this category yet.");
}

void LearnWindow::setCategory(int category)
{
    Catalog::checkCategory(category);
    m_category = category;
}

QList<QWidget *> LearnWindow::scanChoices() const
{
    // The word, to hear it again, after the steps.
    return {m_back, m_next, m_word, m_sound, m_exit};
}

void LearnWindow::start()
{
    // The picture has the focus, as a screen reader's first word; Tab goes on from it.
    m_picture->setFocus(Qt::OtherFocusReason);
    m_browser.open(m_context.catalog().count(m_category));
    m_sound->setChecked(m_context.soundOn());
    showButtons();
    showItem();
}

// The picture first, then the word, then the sound, which plays to its end.
void LearnWindow::showItem()
{
    const Catalog::Item &item = m_context.catalog().item(m_category, m_browser.position());
    m_picture->setPicture(m_context.picture(item.picture, m_picture->devicePixelRatioF()));
    m_word->setWord(item.word);
    keepShown();
    m_shown = LearnStep{QDateTime::currentDateTime(), 1, m_category, item.picture, item.word, 0};
    m_shownFor.start();
    m_picture->setAccessibleName(item.word);
    announce(item.word);
    m_context.playSound(item.sound);
}

void LearnWindow::showButtons()
{
    m_back->setEnabled(m_browser.backEnabled());
    m_next->setEnabled(m_browser.nextEnabled());
}

void LearnWindow::showNext()
{
    m_browser.next();
    showButtons();
    showItem();
}

void LearnWindow::showPrevious()
{
    m_browser.back();
    showButtons();
    showItem();
}

void LearnWindow::sayAgain()
{
    m_context.playSound(m_context.catalog().item(m_category, m_browser.position()).sound);
}

void LearnWindow::toggleSound()
{
    m_context.toggleSound();
    m_sound->switchTo(m_context.soundOn());
}

void LearnWindow::backToMenu()
{
    emit menuWanted();
}

void LearnWindow::keepShown()
{
    if (!m_shown)
        return;
    m_shown->ms = m_shownFor.elapsed();
    m_context.keep(*m_shown);
    m_shown.reset();
}

void LearnWindow::hideEvent(QHideEvent *event)
{
    Window::hideEvent(event);
    keepShown();
}
