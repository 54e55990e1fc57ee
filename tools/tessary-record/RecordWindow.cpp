#include "RecordWindow.h"

#include "LevelMeter.h"
#include "Microphone.h"
#include "Question.h"
#include "RecorderPanel.h"
#include "ToolStop.h"
#include "VoiceWav.h"
#include "WordDialog.h"
#include "WordListPanel.h"
#include "catalog/Catalog.h"
#include "core/ProgramError.h"
#include "media/ContentPath.h"
#include "media/PictureLoader.h"
#include "rules/WindowFacts.h"
#include "widgets/Speaker.h"
#include "widgets/WindowRunner.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QPointer>

#include <algorithm>

namespace {

QString voiceText(VoiceStore::Voice voice)
{
    switch (voice) {
    case VoiceStore::Voice::Recorded:
        return QCoreApplication::translate("RecordWindow", "recorded voice");
    case VoiceStore::Voice::Other:
        return QCoreApplication::translate("RecordWindow", "not recorded yet");
    case VoiceStore::Voice::Chime:
        return QCoreApplication::translate("RecordWindow", "kept silent (Tessary plays its chime)");
    case VoiceStore::Voice::Missing:
        return QCoreApplication::translate("RecordWindow", "no sound yet (Tessary plays its chime)");
    }
    return {};
}

} // namespace

RecordWindow::RecordWindow(WindowRunner &runner, const QString &folder, QList<RecordingFolder::Item> items,
                           Microphone &microphone, Speaker &speaker, bool lookOnly)
    : Window(runner, ScanSettings{})
    , m_store(folder)
    , m_items(std::move(items))
    , m_microphone(microphone)
    , m_lookOnly(lookOnly)
    , m_speaker(speaker)
    , m_steps(int(m_items.size()), microphone.available() && !lookOnly)
    , m_recorder(new RecorderPanel(this))
    , m_words(new WordListPanel(this))
{
    for (const RecordingFolder::Item &it : std::as_const(m_items))
        m_voices << m_store.voice(it.sound);
    m_timer.setInterval(tickMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { this->runner().run([this] { tick(); }); });

    setObjectName(QStringLiteral("record"));
    setWindowTitle(tr("Record Words"));
    setClientSize(752, 328);
    m_recorder->setGeometry(0, 0, 456, 328);
    m_words->setGeometry(456, 0, 296, 328);
    setFocusOrder(m_recorder->focusOrder() + m_words->focusOrder());

    onSignal(m_recorder, &RecorderPanel::recordPressed, [this] { record(); });
    onSignal(m_recorder, &RecorderPanel::stopPressed, [this] { stop(); });
    onSignal(m_recorder, &RecorderPanel::playPressed, [this] { play(); });
    onSignal(m_recorder, &RecorderPanel::keepPressed, [this] { keep(); });
    onSignal(m_recorder, &RecorderPanel::skipPressed, [this] { skip(); });
    onSignal(m_recorder, &RecorderPanel::backPressed, [this] { back(); });
    onSignal(m_recorder, &RecorderPanel::unrecordedPressed, [this] { nextUnrecorded(); });
    connect(m_recorder, &RecorderPanel::categoryChosen, this,
            [this](int category) { this->runner().run([this, category] { goToCategory(category); }); });

    onSignal(m_words, &WordListPanel::addPressed, [this] { addWord(); });
    onSignal(m_words, &WordListPanel::changePressed, [this] { changeWord(); });
    onSignal(m_words, &WordListPanel::removePressed, [this] { removeWord(); });
    onSignal(m_words, &WordListPanel::undoPressed, [this] { undo(); });
    onKey(QKeySequence::Undo, [this] { undo(); });
    connect(m_words, &WordListPanel::movePressed, this,
            [this](int step) { this->runner().run([this, step] { moveWord(step); }); });
    connect(m_words, &WordListPanel::moveToChosen, this,
            [this](int category) { this->runner().run([this, category] { moveWordTo(category); }); });
    connect(m_words, &WordListPanel::highlighted, this, [this](int word) {
        this->runner().run([this, word] {
            if (!m_steps.buttons().jump)
                return;
            if (word < 0) {
                updateButtons();
            } else if (word < m_items.size() && word != m_steps.index()) {
                m_note.clear();
                m_steps.goTo(word);
                showItem();
            }
        });
    });
    // The pictures it writes fill a picture box's inside.
    m_editor.emplace(m_store.folder(), WindowFacts::pictureRoom.width());
}

void RecordWindow::start()
{
    const QString unreadable = m_editor->load();
    if (!unreadable.isEmpty())
        throw ToolStop(unreadable);
    fillCategories();
    showItem();
}

void RecordWindow::fillCategories()
{
    QStringList entries;
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        const int words = int(std::count_if(m_items.cbegin(), m_items.cend(),
                                            [k](const RecordingFolder::Item &it) { return it.category == k; }));
        entries << (words == 0   ? tr("%1 (no words)").arg(Catalog::categoryName(k))
                    : words == 1 ? tr("%1 (1 word)").arg(Catalog::categoryName(k))
                                 : tr("%1 (%2 words)").arg(Catalog::categoryName(k)).arg(words));
    }
    m_recorder->setCategories(entries);
}

void RecordWindow::showItem()
{
    m_take = {};
    m_cutShort = false;
    QPixmap picture;
    try {
        // As the Learn window shows it, with the sharper twin on a denser screen.
        picture = QPixmap::fromImage(
            PictureLoader::loadForScreen(m_store.folder(), item().picture, m_recorder->pictureRatio()));
    } catch (const ProgramError &) {
        // tessary-check reports it; the word can be recorded all the same.
    }
    m_recorder->showWord(picture, item().word);
    m_recorder->setCategory(item().category);
    m_words->showWords(m_store.folder(), m_items, m_voices, m_steps.index());
    m_recorder->meter()->setLevel(0);
    showStatus();
    updateButtons();
}

void RecordWindow::showStatus()
{
    const int recorded = int(std::count(m_voices.cbegin(), m_voices.cend(), VoiceStore::Voice::Recorded));
    QString text = tr("%1, word %2 of %3: %4. Recorded: %5 of %6 words.")
                       .arg(Catalog::categoryName(item().category))
                       .arg(item().number)
                       .arg(item().count)
                       .arg(voiceText(m_voices[m_steps.index()]))
                       .arg(recorded)
                       .arg(m_items.size());
    const QString note = !m_note.isEmpty() ? m_note
        : m_lookOnly ? tr("Open to look and listen: another tessary-record window is changing these words.")
        : m_microphone.available() ? QString()
                                   : tr("No microphone was found: Play and Skip still work.");
    if (!note.isEmpty())
        text += QLatin1Char('\n') + note;
    m_recorder->setStatus(text);
}

void RecordWindow::updateButtons()
{
    const RecorderSteps::Buttons on = m_steps.buttons();
    m_recorder->setButtons(on);
    // Words change only while nothing is being recorded.
    m_words->setWorks({on.jump, !m_lookOnly, item().number > 1, item().number < item().count,
                       m_editor ? m_editor->undoable() : QString()});
}

void RecordWindow::disableButtons()
{
    m_recorder->disable();
    m_words->disable();
}

void RecordWindow::record()
{
    if (!m_steps.buttons().record)
        return;
    m_take = {};
    m_cutShort = false;
    if (!m_microphone.start()) {
        m_note = RecordingFolder::noInput();
        showStatus();
        return;
    }
    m_steps.record();
    m_note = tr("Recording: say the word. It stops by itself after %1 seconds.")
                 .arg(Microphone::maxSeconds);
    showStatus();
    updateButtons();
    m_timer.start();
}

void RecordWindow::tick()
{
    if (m_steps.phase() != RecorderSteps::Phase::Recording)
        return;
    if (m_microphone.isLost())
        endTake(TakeEnding::Cause::Lost);
    else if (m_microphone.isFull())
        endTake(TakeEnding::Cause::Full);
    else
        m_recorder->meter()->setLevel(
            Microphone::meterAfter(m_recorder->meter()->level(), m_microphone.takeLevel(), tickMs / 1000.0));
}

void RecordWindow::stop()
{
    endTake(TakeEnding::Cause::Stopped);
}

void RecordWindow::endTake(TakeEnding::Cause cause)
{
    if (m_steps.phase() != RecorderSteps::Phase::Recording)
        return;
    m_timer.stop();
    m_microphone.stop();
    m_take = TakeProcessor::process(m_microphone.samples());
    const TakeEnding ending(m_take, cause);
    m_cutShort = ending.cutShort();
    m_note = ending.note();
    m_steps.stop(m_take.kept());
    m_recorder->meter()->setLevel(0);
    showStatus();
    updateButtons();
}

void RecordWindow::play()
{
    if (!m_steps.buttons().play)
        return;
    QString path = m_store.playedPath(item().sound);
    if (m_steps.phase() == RecorderSteps::Phase::HasTake) {
        path = m_scratch.filePath(QStringLiteral("take.wav"));
        QFile file(path);
        const QByteArray wav = VoiceWav::encode(m_take.samples, TakeProcessor::rate);
        if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size())
            path.clear(); // the chime says something is wrong
    }
    // As in the program, clicks made while the sound plays are dropped; here every control
    // shows it, greyed and painted before the sound starts (the speaker paints first), and is
    // back the moment the sound ends.
    const QPointer<QWidget> focused = focusWidget();
    disableButtons();
    m_speaker.play(path);
    updateButtons();
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}

void RecordWindow::keep()
{
    if (!m_steps.buttons().keep)
        return;
    if (m_cutShort
        && Question::ask(this, TakeEnding::keepQuestion(), {TakeEnding::keepAnyway(), TakeEnding::dontKeep()}) != 0)
        return;
    keepTake();
}

bool RecordWindow::keepTake()
{
    // picdata.txt may have been changed by hand meanwhile: a word it no longer has gets no file.
    if (const QString unreadable = m_editor->load(); !unreadable.isEmpty()) {
        runner().message(this, unreadable);
        return false;
    }
    const QList<RecordingFolder::Item> now = RecordingFolder::itemsOf(m_editor->catalog());
    if (std::none_of(now.cbegin(), now.cend(), [this](const RecordingFolder::Item &it) {
            return it.sound.compare(item().sound, Qt::CaseInsensitive) == 0;
        })) {
        const QString gone = tr("%1 is no longer in picdata.txt, which was changed outside tessary-record, "
                                            "so the take was not kept. The words are read again.")
                                 .arg(ProgramError::quoted(item().word));
        if (now.isEmpty())
            throw ToolStop(RecordingFolder::noWordsLeft());
        reload(item().category, item().number);
        runner().message(this, gone);
        return false;
    }
    const QString failed = m_store.keep(item().sound, VoiceWav::encode(m_take.samples, TakeProcessor::rate));
    if (!failed.isEmpty()) {
        runner().message(this, failed);
        return false;
    }
    m_voices[m_steps.index()] = VoiceStore::Voice::Recorded;
    m_note = tr("Kept \"%1\" as %2/%3.")
                 .arg(item().word, QLatin1String(ContentPath::soundFolder), item().sound);
    if (m_steps.atLast())
        m_note += tr(" That was the last word: close the window when you are done.");
    m_steps.kept();
    showItem();
    return true;
}

bool RecordWindow::mayClose()
{
    // A take still being made ends first, as with Stop.
    endTake(TakeEnding::Cause::Stopped);
    if (m_steps.phase() != RecorderSteps::Phase::HasTake)
        return true;
    QString question = tr("The take of \"%1\" is not kept yet: keep it as the word's sound before closing?")
                           .arg(item().word);
    if (m_cutShort)
        question += tr(" It was cut short: the word may be missing its end.");
    switch (Question::ask(this, question, {keepAndClose(), discardAndClose(), tr("Cancel")})) {
    case 0:
        return keepTake();
    case 1:
        return true;
    default:
        return false;
    }
}

QString RecordWindow::keepAndClose()
{
    return tr("Keep and close");
}

QString RecordWindow::discardAndClose()
{
    return tr("Close without keeping");
}

void RecordWindow::skip()
{
    m_note.clear();
    m_steps.skip();
    showItem();
}

void RecordWindow::goToCategory(int category)
{
    if (!m_steps.buttons().jump)
        return;
    const auto first = std::find_if(m_items.cbegin(), m_items.cend(),
                                    [category](const RecordingFolder::Item &it) { return it.category == category; });
    if (first == m_items.cend()) {
        // Nothing to go to: the list shows where the parent still is.
        m_note = tr("%1 has no words.").arg(Catalog::categoryName(category));
        m_recorder->setCategory(item().category);
        showStatus();
        return;
    }
    m_note.clear();
    m_steps.goTo(int(first - m_items.cbegin()));
    showItem();
}

void RecordWindow::nextUnrecorded()
{
    if (!m_steps.buttons().jump)
        return;
    QList<bool> unrecorded;
    for (VoiceStore::Voice voice : std::as_const(m_voices))
        unrecorded << (voice != VoiceStore::Voice::Recorded);
    const int next = m_steps.nextMarked(unrecorded);
    if (next < 0) {
        m_note = tr("Every word has a recorded voice.");
        showStatus();
        return;
    }
    m_note.clear();
    m_steps.goTo(next);
    showItem();
}

void RecordWindow::back()
{
    m_note.clear();
    m_steps.back();
    showItem();
}

int RecordWindow::categoryForNewWord() const
{
    const int highlighted = m_words->highlightedCategory();
    return highlighted > 0 ? highlighted : item().category;
}

void RecordWindow::reload(int category, int number)
{
    m_items = RecordingFolder::itemsOf(m_editor->catalog());
    m_voices.clear();
    for (const RecordingFolder::Item &it : std::as_const(m_items))
        m_voices << m_store.voice(it.sound);
    int index = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i].category < category || (m_items[i].category == category && m_items[i].number <= number))
            index = i;
    }
    m_steps = RecorderSteps(int(m_items.size()), m_microphone.available() && !m_lookOnly);
    m_steps.goTo(index);
    fillCategories();
    showItem();
}

void RecordWindow::edited(const CatalogEditor::Outcome &outcome)
{
    if (outcome.done) {
        m_note = outcome.message;
        reload(outcome.category, outcome.number);
        return;
    }
    if (outcome.reloaded) {
        // Emptied meanwhile: there is no word left to show.
        if (RecordingFolder::itemsOf(m_editor->catalog()).isEmpty())
            throw ToolStop(RecordingFolder::noWordsLeft());
        reload(item().category, item().number);
    }
    runner().message(this, outcome.message);
}

void RecordWindow::addWord()
{
    if (!m_steps.buttons().jump || m_lookOnly)
        return;
    const int category = categoryForNewWord();
    if (const QString full = m_editor->refusedAdd(category); !full.isEmpty()) {
        runner().message(this, full);
        return;
    }
    std::optional<CatalogEditor::Outcome> outcome;
    WordDialog dialog(this, tr("Add a word to %1").arg(Catalog::categoryName(category)),
                      m_editor->pictureSide(), [&](const WordDialog &d) {
                          const CatalogEditor::Outcome tried = m_editor->add(category, d.picture(), d.square(), d.word());
                          if (!tried.done && !tried.reloaded)
                              return tried.message;
                          outcome = tried;
                          return QString();
                      });
    dialog.exec();
    if (!outcome)
        return;
    edited(*outcome);
    if (outcome->done) {
        m_note += tr(" It is silent for now (Tessary plays its chime): press Record to say it, or leave it so.");
        showStatus();
    }
}

void RecordWindow::changeWord()
{
    if (!m_steps.buttons().jump || m_lookOnly)
        return;
    const int category = item().category, number = item().number;
    std::optional<CatalogEditor::Outcome> outcome;
    WordDialog dialog(this, tr("Change \"%1\"").arg(item().word), m_editor->pictureSide(),
                      [&](const WordDialog &d) {
                          CatalogEditor::Outcome tried;
                          if (d.word().trimmed() != item().word) {
                              tried = m_editor->changeWord(category, number, d.word());
                              if (!tried.done && !tried.reloaded)
                                  return tried.message;
                              outcome = tried;
                              if (!tried.done)
                                  return QString();
                          }
                          if (d.pictureChanged()) {
                              tried = m_editor->changePicture(category, number, d.picture(), d.square());
                              if (!tried.done && !tried.reloaded)
                                  return tried.message;
                              if (outcome && outcome->done && tried.done)
                                  tried.message = outcome->message + QLatin1Char(' ') + tried.message;
                              outcome = tried;
                          }
                          return QString();
                      });
    dialog.setWord(item().word);
    try {
        dialog.setPicture(PictureLoader::loadForScreen(m_store.folder(), item().picture, 2.0));
    } catch (const ProgramError &) {
        // No picture yet: the parent chooses one.
    }
    const QString before = item().word;
    dialog.exec();
    if (!outcome)
        return;
    edited(*outcome);
    // A new word with the old word's voice: offered at once to say it anew.
    if (outcome->done && item().word != before && m_voices[m_steps.index()] == VoiceStore::Voice::Recorded
        && m_steps.buttons().record
        && Question::ask(this,
                         tr("%1 is now %2, but its recorded voice still says %1. Record it again now?")
                             .arg(ProgramError::quoted(before), ProgramError::quoted(item().word)),
                         {tr("Record now"), tr("Later")})
               == 0)
        record();
}

void RecordWindow::removeWord()
{
    if (!m_steps.buttons().jump || m_lookOnly)
        return;
    if (m_items.size() == 1) {
        runner().message(this, tr("\"%1\" is the folder's last word, and Tessary needs at least one. "
                                                 "Add another word first.")
                                      .arg(item().word));
        return;
    }
    QString question = tr("Remove \"%1\" from %2? Its picture and sound are kept in the folders "
                                      "pics/%3 and sounds/%3, not deleted.")
                           .arg(item().word, Catalog::categoryName(item().category),
                                QLatin1String(VoiceStore::backupFolder));
    if (const QString fewer = RecordingFolder::matchWarning(item().category, item().count - 1); !fewer.isEmpty())
        question += QLatin1Char(' ') + fewer;
    if (Question::ask(this, question, {tr("Remove"), tr("Cancel")}) != 0)
        return;
    edited(m_editor->remove(item().category, item().number));
}

void RecordWindow::moveWord(int step)
{
    if (!m_steps.buttons().jump || m_lookOnly)
        return;
    edited(m_editor->moveBy(item().category, item().number, step));
}

void RecordWindow::moveWordTo(int category)
{
    m_words->resetMoveTo();
    if (!m_steps.buttons().jump || m_lookOnly)
        return;
    if (item().count == 1 && m_items.size() == 1) {
        runner().message(this, tr("Add another word first."));
        return;
    }
    // Said before it happens: a category too small for its Match Game.
    if (const QString fewer = RecordingFolder::matchWarning(item().category, item().count - 1);
        category != item().category && !fewer.isEmpty()
        && Question::ask(this, tr("Move \"%1\" to %2? ").arg(item().word, Catalog::categoryName(category)) + fewer,
                         {tr("Move"), tr("Cancel")})
               != 0)
        return;
    edited(m_editor->moveTo(item().category, item().number, category));
}

void RecordWindow::undo()
{
    if (!m_steps.buttons().jump || m_lookOnly || m_editor->undoable().isEmpty())
        return;
    const CatalogEditor::Outcome outcome = m_editor->undo();
    if (outcome.done || outcome.reloaded) {
        if (RecordingFolder::itemsOf(m_editor->catalog()).isEmpty())
            throw ToolStop(RecordingFolder::noWordsLeft());
        m_note = outcome.done ? outcome.message : QString();
        reload(item().category, item().number);
    }
    if (!outcome.done)
        runner().message(this, outcome.message);
}
