#include "ToolControls.h"

#include "LevelMeter.h"
#include "core/ProgramError.h"
#include "media/PictureLoader.h"
#include "rules/WindowFacts.h"
#include "widgets/PictureBox.h"
#include "widgets/Speaker.h"
#include "widgets/WordLabel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QPointer>
#include <QLabel>
#include <QPushButton>

namespace ToolControls {

QPushButton *button(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QComboBox *list(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

QLabel *label(const QString &text, QWidget *control, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setBuddy(control);
    return l;
}

PictureBox *picture(QWidget *parent)
{
    auto *box = new PictureBox(parent);
    box->setObjectName(QStringLiteral("picture"));
    box->setFixedSize(WindowFacts::pictureBox);
    return box;
}

WordLabel *word(QWidget *parent)
{
    auto *label = new WordLabel(parent);
    label->setObjectName(QStringLiteral("word"));
    label->setFixedSize(WindowFacts::wordLabel);
    label->setColours(Qt::white);
    return label;
}

LevelMeter *meter(QWidget *parent)
{
    auto *meter = new LevelMeter(parent);
    meter->setObjectName(QStringLiteral("meter"));
    meter->setAccessibleName(QCoreApplication::translate("RecorderPanel", "Microphone level"));
    meter->setFixedWidth(17);
    return meter;
}

void showWord(PictureBox *picture, WordLabel *word, const QString &folder, const RecordingFolder::Item &item)
{
    QPixmap shown;
    try {
        // As the Learn window shows it, with the sharper twin on a denser screen.
        shown = QPixmap::fromImage(PictureLoader::loadForScreen(folder, item.picture, picture->devicePixelRatioF()));
    } catch (const ProgramError &) {
        // tessary-check reports it; the word can be recorded all the same.
    }
    picture->setPicture(shown);
    picture->setAccessibleName(item.word);
    word->setWord(item.word);
}

QIcon pictureIcon(const QString &path)
{
    try {
        return QIcon(QPixmap::fromImage(PictureLoader::load(path)));
    } catch (const ProgramError &) {
        return {};
    }
}

void playResting(QWidget *window, Speaker &speaker, const QString &path)
{
    const QPointer<QWidget> focused = window->focusWidget();
    // The controls disabled on their own stay so afterwards.
    window->setEnabled(false);
    speaker.play(path);
    window->setEnabled(true);
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}

} // namespace ToolControls
