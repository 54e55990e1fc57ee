#include "RecordAllDialog.h"

#include "CatalogEditor.h"
#include "FolderWords.h"
#include "LevelMeter.h"
#include "Microphone.h"
#include "RecordingFolder.h"
#include "ToolControls.h"
#include "VoiceWav.h"
#include "core/ProgramError.h"
#include "widgets/PictureBox.h"
#include "widgets/Speaker.h"
#include "widgets/WindowRunner.h"
#include "widgets/WordLabel.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace {

// The letter a caption's & marks, as the key that gives it: "&Record" is R, in any language.
int mnemonicKey(const QString &caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? 0 : mnemonic[0].key();
}

QString letterOf(const QString &caption)
{
    return QKeySequence(mnemonicKey(caption)).toString(QKeySequence::NativeText);
}

} // namespace

RecordAllDialog::RecordAllDialog(QWidget *parent, WindowRunner &runner, FolderWords &words, CatalogEditor &editor,
                                 Microphone &microphone, Speaker &speaker)
    : QDialog(parent)
    , m_runner(runner)
    , m_words(words)
    , m_editor(editor)
    , m_speaker(speaker)
    , m_session(microphone)
    , m_steps(words.withoutFamilyVoice())
    , m_picture(ToolControls::picture(this))
    , m_word(ToolControls::word(this))
    , m_meter(ToolControls::meter(this))
    , m_status(new QLabel(this))
    , m_keys(new QLabel(this))
{
    setObjectName(QStringLiteral("recordAll"));
    setWindowTitle(tr("Record all"));
    using ToolControls::button;
    m_record = button(tr("&Record"), QStringLiteral("record"), this);
    m_keep = button(tr("Keep and go on"), QStringLiteral("keep"), this);
    m_play = button(tr("Play"), QStringLiteral("play"), this);
    m_skip = button(tr("&Skip"), QStringLiteral("skip"), this);
    m_stop = button(tr("Stop recording all"), QStringLiteral("stop"), this);
    // The keys are the way through the words: no button takes them from the window, nor the
    // picture, which as the first control would have the focus and take Enter and Space as a
    // click on it.
    for (QWidget *control : std::initializer_list<QWidget *>{m_picture, m_record, m_keep, m_play, m_skip, m_stop})
        control->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_status->setMinimumHeight(3 * m_status->fontMetrics().lineSpacing());
    m_keys->setObjectName(QStringLiteral("keys"));
    m_keys->setWordWrap(true);
    m_keys->setText(tr("%1 records the word; Enter keeps it and shows the next word; Space plays it back; %2 skips "
                       "the word; Escape stops.")
                        .arg(letterOf(m_record->text()), letterOf(m_skip->text())));

    auto *shown = new QHBoxLayout;
    shown->addStretch();
    shown->addWidget(m_meter);
    shown->addWidget(m_picture);
    shown->addStretch();
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_record, m_keep, m_play, m_skip})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(m_stop);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(shown);
    layout->addWidget(m_word, 0, Qt::AlignHCenter);
    layout->addWidget(m_status, 1);
    layout->addWidget(m_keys);
    layout->addLayout(buttons);
    // Room for the longer captions of other languages beside the picture's width.
    setMinimumWidth(560);

    connect(&m_session, &TakeSession::levelChanged, m_meter, &LevelMeter::setLevel);
    connect(m_record, &QAbstractButton::clicked, this, [this] { press(RecordAllSteps::Key::Record); });
    connect(m_keep, &QAbstractButton::clicked, this, [this] { press(RecordAllSteps::Key::Enter); });
    connect(m_play, &QAbstractButton::clicked, this, [this] { press(RecordAllSteps::Key::Space); });
    connect(m_skip, &QAbstractButton::clicked, this, [this] { press(RecordAllSteps::Key::Skip); });
    connect(m_stop, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(&m_session, &TakeSession::mustEnd, this, [this](TakeEnding::Cause cause) {
        m_runner.run([&] {
            if (m_steps.phase() == RecordAllSteps::Phase::Recording)
                endTake(cause);
            showState();
        });
    });
    showState();
}

QString RecordAllDialog::summary() const
{
    return m_steps.kept() == 1 ? tr("Record all kept 1 take.") : tr("Record all kept %1 takes.").arg(m_steps.kept());
}

void RecordAllDialog::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    std::optional<RecordAllSteps::Key> pressed;
    if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier)) {
        // Alt with a letter is the button's own.
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        pressed = RecordAllSteps::Key::Enter;
    } else if (key == Qt::Key_Space) {
        pressed = RecordAllSteps::Key::Space;
    } else if (key == mnemonicKey(m_record->text())) {
        pressed = RecordAllSteps::Key::Record;
    } else if (key == mnemonicKey(m_skip->text())) {
        pressed = RecordAllSteps::Key::Skip;
    } else if (key == Qt::Key_R || key == Qt::Key_S) {
        // R and S as in English too, for a keyboard without the language's letters.
        pressed = key == Qt::Key_R ? RecordAllSteps::Key::Record : RecordAllSteps::Key::Skip;
    }
    if (!pressed) {
        QDialog::keyPressEvent(event); // Escape among them
        return;
    }
    event->accept();
    // A key held down presses once.
    if (!event->isAutoRepeat())
        press(*pressed);
}

void RecordAllDialog::reject()
{
    // Escape, Stop or the close box: a take being made is dropped, the kept ones stay.
    if (m_steps.phase() == RecordAllSteps::Phase::Recording)
        m_session.end(TakeEnding::Cause::Stopped);
    QDialog::reject();
}

void RecordAllDialog::press(RecordAllSteps::Key key)
{
    m_runner.run([&] {
        switch (m_steps.actionFor(key)) {
        case RecordAllSteps::Action::None:
            return;
        case RecordAllSteps::Action::Record:
            record();
            break;
        case RecordAllSteps::Action::StopAndKeep:
            if (endTake(TakeEnding::Cause::Stopped) && !m_session.cutShort())
                keep();
            break;
        case RecordAllSteps::Action::StopAndPlay:
            if (endTake(TakeEnding::Cause::Stopped))
                play();
            break;
        case RecordAllSteps::Action::Play:
            play();
            break;
        case RecordAllSteps::Action::Keep:
            keep();
            break;
        case RecordAllSteps::Action::Skip:
            if (m_steps.phase() == RecordAllSteps::Phase::Recording)
                m_session.end(TakeEnding::Cause::Stopped);
            m_session.clear();
            m_note.clear();
            m_steps.skip();
            break;
        case RecordAllSteps::Action::Finish:
            reject();
            return;
        }
        showState();
    });
}

void RecordAllDialog::record()
{
    if (!m_session.start()) {
        m_note = RecordingFolder::noInput();
        return;
    }
    m_steps.recording();
    m_note = tr("Recording: say the word, then press Enter. It stops by itself after %1 seconds.")
                 .arg(Microphone::maxSeconds);
}

bool RecordAllDialog::endTake(TakeEnding::Cause cause)
{
    const TakeEnding ending = m_session.end(cause);
    m_meter->setLevel(0);
    const bool usable = m_session.take().kept();
    m_steps.stopped(usable);
    if (!usable)
        m_note = ending.note();
    else if (m_session.cutShort())
        m_note = tr("The word may be cut off at its end. Space plays it back; Enter keeps it all the same; %1 records "
                    "it again.")
                     .arg(letterOf(m_record->text()));
    else
        m_note = tr("Recorded %L1 s: Enter keeps it, Space plays it back, %2 records it again.")
                     .arg(double(m_session.take().samples.size()) / TakeProcessor::rate, 0, 'f', 2)
                     .arg(letterOf(m_record->text()));
    return usable;
}

void RecordAllDialog::play()
{
    ToolControls::playResting(this, m_speaker,
                              m_steps.phase() == RecordAllSteps::Phase::HasTake
                                  ? m_session.file()
                                  : m_words.store().playedPath(m_words.at(m_steps.word()).sound));
}

void RecordAllDialog::keep()
{
    const RecordingFolder::Item item = m_words.at(m_steps.word());
    const Result<> kept = m_words.keepVoice(m_editor, m_steps.word(),
                                            VoiceWav::encode(m_session.take().samples, TakeProcessor::rate));
    if (!kept.done()) {
        m_runner.message(this, kept.message());
        // picdata.txt was changed elsewhere: the window reads the words again.
        if (kept.reloaded())
            reject();
        return;
    }
    m_session.clear();
    m_steps.keptTake();
    m_note = tr("Kept %1.").arg(ProgramError::quoted(item.word));
}

void RecordAllDialog::showState()
{
    const bool done = m_steps.phase() == RecordAllSteps::Phase::Done;
    if (!done)
        ToolControls::showWord(m_picture, m_word, m_words.store().folder(), m_words.at(m_steps.word()));
    m_picture->setVisible(!done);
    m_word->setVisible(!done);
    QString status = done ? (m_steps.count() == 0 ? tr("Every word has your voice already.")
                                                  : tr("That was the last word without your voice."))
            + QLatin1Char(' ') + tr("Press Enter or Escape to go back to the words.")
                          : tr("Word %1 of %2 without your voice.").arg(m_steps.position()).arg(m_steps.count());
    if (!m_note.isEmpty())
        status = m_note + QLatin1Char('\n') + status;
    m_status->setText(status);
    const RecordAllSteps::Phase phase = m_steps.phase();
    m_record->setEnabled(phase == RecordAllSteps::Phase::Waiting || phase == RecordAllSteps::Phase::HasTake);
    m_keep->setEnabled(phase == RecordAllSteps::Phase::Recording || phase == RecordAllSteps::Phase::HasTake);
    m_play->setEnabled(!done);
    m_skip->setEnabled(!done);
}
