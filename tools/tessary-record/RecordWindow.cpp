#include "RecordWindow.h"

#include "ChildrenDialog.h"
#include "LevelMeter.h"
#include "Microphone.h"
#include "ProgressDialog.h"
#include "Question.h"
#include "RecordAllDialog.h"
#include "RecorderPanel.h"
#include "RetypeDialog.h"
#include "RecorderTexts.h"
#include "ToolControls.h"
#include "ToolStop.h"
#include "VoiceWav.h"
#include "WordEdits.h"
#include "WordListPanel.h"
#include "catalog/Catalog.h"
#include "core/ProgramError.h"
#include "rules/WindowFacts.h"
#include "widgets/Speaker.h"
#include "widgets/WindowRunner.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>

#include <algorithm>

RecordWindow::RecordWindow(WindowRunner &runner, const QString &folder, QList<RecordingFolder::Item> items,
                           Microphone &microphone, Speaker &speaker, QString recordPath, bool lookOnly,
                           QString language)
    : Window(runner, AccessSettings{}, Frame::Desktop)
    , m_store(folder)
    , m_words(m_store, std::move(items))
    , m_microphone(microphone)
    , m_lookOnly(lookOnly)
    , m_speaker(speaker)
    , m_recordPath(std::move(recordPath))
    , m_language(std::move(language))
    , m_steps(m_words.size(), microphone.available() && !lookOnly)
    , m_session(microphone)
    , m_recorder(new RecorderPanel(this))
    , m_list(new WordListPanel(this))
{
    connect(&m_session, &TakeSession::levelChanged, m_recorder->meter(), &LevelMeter::setLevel);
    onSignal(&m_session, &TakeSession::mustEnd, [this](TakeEnding::Cause cause) { endTake(cause); });

    setObjectName(QStringLiteral("record"));
    setWindowTitle(tr("Record Words"));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_recorder);
    layout->addWidget(m_list, 1);
    // Room for a dozen words in the list, within what the screen has room for.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    resize(sizeHint().expandedTo(QSize(880, 600)).boundedTo(screen.size() * 9 / 10));
    setFocusOrder(m_recorder->focusOrder() + m_list->focusOrder());

    onSignal(m_recorder, &RecorderPanel::recordPressed, [this] { record(); });
    onSignal(m_recorder, &RecorderPanel::stopPressed, [this] { endTake(TakeEnding::Cause::Stopped); });
    onSignal(m_recorder, &RecorderPanel::playPressed, [this] { play(); });
    onSignal(m_recorder, &RecorderPanel::keepPressed, [this] { keep(); });
    onSignal(m_recorder, &RecorderPanel::skipPressed, [this] { step(&RecorderSteps::skip); });
    onSignal(m_recorder, &RecorderPanel::backPressed, [this] { step(&RecorderSteps::back); });
    onSignal(m_recorder, &RecorderPanel::unrecordedPressed, [this] { nextUnrecorded(); });
    onSignal(m_recorder, &RecorderPanel::categoryChosen, [this](int category) { goToCategory(category); });
    onSignal(m_recorder, &RecorderPanel::recordAllPressed, [this] { recordAll(); });
    onSignal(m_recorder, &RecorderPanel::otherLanguagePressed, [this] { typeInAnotherLanguage(); });

    // The word list's changes: a new word goes into the category highlighted, or this word's.
    onSignal(m_list, &WordListPanel::addPressed, [this] {
        const int highlighted = m_list->highlightedCategory();
        if (editable() && edited(m_edits->add(highlighted > 0 ? highlighted : item().category))) {
            m_note += tr(" It is silent for now (Tessary plays its chime): press Record to say it, or leave it so.");
            showStatus();
        }
    });
    onSignal(m_list, &WordListPanel::changePressed, [this] { changeWord(); });
    onSignal(m_list, &WordListPanel::removePressed, [this] {
        if (editable())
            edited(m_edits->remove(item(), m_words.size()));
    });
    onSignal(m_list, &WordListPanel::movePressed, [this](int step) {
        if (editable())
            edited(m_editor->moveBy(item().category, item().number, step));
    });
    onSignal(m_list, &WordListPanel::moveToChosen, [this](int category) {
        m_list->resetMoveTo();
        if (editable())
            edited(m_edits->moveTo(item(), category, m_words.size()));
    });
    onSignal(m_list, &WordListPanel::undoPressed, [this] { undo(); });
    onKey(QKeySequence::Undo, [this] { undo(); });
    onSignal(m_list, &WordListPanel::highlighted, [this](int word) { goToWord(word); });
    // The children and what they know: not while a take is made, so the words are the folder's
    // as they are now.
    onSignal(m_list, &WordListPanel::childrenPressed,
             [this] { ChildrenDialog(this, m_recordPath, WindowFacts::pictureRoom.width()).exec(); });
    onSignal(m_list, &WordListPanel::progressPressed, [this] {
        if (m_steps.buttons().jump)
            ProgressDialog(this, m_recordPath, m_store.folder(), m_words.items()).exec();
    });
    // The pictures it writes fill a picture box's inside.
    m_editor.emplace(m_store.folder(), WindowFacts::pictureRoom.width());
    m_edits.emplace(this, *m_editor, m_store.folder());
}

void RecordWindow::start()
{
    if (const Result<> read = m_editor->load(); !read.done())
        throw ToolStop(read.message());
    fillCategories();
    showItem();
}

void RecordWindow::fillCategories()
{
    m_recorder->setCategories(RecorderTexts::categoryEntries(m_words.items()));
}

void RecordWindow::showItem()
{
    m_session.clear();
    m_recorder->showWord(m_store.folder(), item());
    m_list->showWords(m_store.folder(), m_words.items(), m_words.voices(), m_steps.index());
    m_recorder->meter()->setLevel(0);
    showStatus();
    updateButtons();
}

void RecordWindow::showStatus()
{
    m_recorder->setStatus(RecorderTexts::status(item(), m_words.voice(m_steps.index()), m_words.recorded(),
                                                m_words.size(), m_note, m_lookOnly, m_microphone.available()));
}

void RecordWindow::updateButtons()
{
    const RecorderSteps::Buttons on = m_steps.buttons();
    m_recorder->setButtons(on, !m_lookOnly);
    // Words change only while nothing is being recorded.
    m_list->setWorks({on.jump, !m_lookOnly, item().number > 1, item().number < item().count,
                      m_editor ? m_editor->undoable() : QString()});
}

void RecordWindow::record()
{
    if (!m_steps.buttons().record)
        return;
    if (!m_session.start()) {
        m_note = RecordingFolder::noInput();
        showStatus();
        return;
    }
    m_steps.record();
    m_note = tr("Recording: say the word. It stops by itself after %1 seconds.").arg(Microphone::maxSeconds);
    showStatus();
    updateButtons();
}

void RecordWindow::endTake(TakeEnding::Cause cause)
{
    if (m_steps.phase() != RecorderSteps::Phase::Recording)
        return;
    const TakeEnding ending = m_session.end(cause);
    m_note = ending.note();
    m_steps.stop(m_session.take().kept());
    m_recorder->meter()->setLevel(0);
    showStatus();
    updateButtons();
}

void RecordWindow::play()
{
    if (!m_steps.buttons().play)
        return;
    // A take that cannot be written plays the chime: something is wrong.
    ToolControls::playResting(this, m_speaker,
                              m_steps.phase() == RecorderSteps::Phase::HasTake ? m_session.file()
                                                                               : m_store.playedPath(item().sound));
}

void RecordWindow::keep()
{
    if (!m_steps.buttons().keep)
        return;
    if (m_session.cutShort()
        && Question::ask(this, TakeEnding::keepQuestion(), {TakeEnding::keepAnyway(), TakeEnding::dontKeep()}) != 0)
        return;
    keepTake();
}

bool RecordWindow::keepTake()
{
    const Result<> kept = m_words.keepVoice(*m_editor, m_steps.index(),
                                            VoiceWav::encode(m_session.take().samples, TakeProcessor::rate));
    if (!kept.done()) {
        if (kept.reloaded())
            readAgain();
        runner().message(this, kept.message());
        return false;
    }
    m_note = RecorderTexts::kept(item(), m_steps.atLast());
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
    switch (Question::ask(this, TakeEnding::closeQuestion(item().word, m_session.cutShort()),
                          {TakeEnding::keepAndClose(), TakeEnding::discardAndClose(), TakeEnding::cancel()})) {
    case 0:
        return keepTake();
    case 1:
        return true;
    default:
        return false;
    }
}

void RecordWindow::goToWord(int word)
{
    if (!m_steps.buttons().jump)
        return;
    if (word < 0) {
        updateButtons(); // a category: no word to act on
    } else if (word < m_words.size() && word != m_steps.index()) {
        showWordAt(word);
    }
}

void RecordWindow::goToCategory(int category)
{
    if (!m_steps.buttons().jump)
        return;
    const int first = m_words.firstOf(category);
    if (first < 0) {
        // Nothing to go to: the list shows where the parent still is.
        m_note = tr("%1 has no words.").arg(Catalog::categoryName(category));
        m_recorder->setCategory(item().category);
        showStatus();
        return;
    }
    showWordAt(first);
}

void RecordWindow::nextUnrecorded()
{
    if (!m_steps.buttons().jump)
        return;
    const int next = m_steps.nextMarked(m_words.unrecorded());
    if (next < 0) {
        m_note = tr("Every word has a recorded voice.");
        showStatus();
        return;
    }
    showWordAt(next);
}

void RecordWindow::showWordAt(int index)
{
    m_note.clear();
    m_steps.goTo(index);
    showItem();
}

void RecordWindow::step(void (RecorderSteps::*move)())
{
    m_note.clear();
    (m_steps.*move)();
    showItem();
}

void RecordWindow::reload(int category, int number)
{
    m_words.readFrom(m_editor->catalog());
    m_steps = RecorderSteps(m_words.size(), m_microphone.available() && !m_lookOnly);
    m_steps.goTo(m_words.indexAt(category, number));
    fillCategories();
    showItem();
}

bool RecordWindow::edited(const std::optional<Result<CatalogEditor::Place>> &outcome)
{
    if (!outcome)
        return false;
    if (outcome->done()) {
        m_note = outcome->message();
        reload(outcome->value().category, outcome->value().number);
        return true;
    }
    if (outcome->reloaded())
        readAgain();
    runner().message(this, outcome->message());
    return false;
}

void RecordWindow::readAgain()
{
    // Emptied meanwhile: there is no word left to show.
    if (RecordingFolder::itemsOf(m_editor->catalog()).isEmpty())
        throw ToolStop(RecordingFolder::noWordsLeft());
    reload(item().category, item().number);
}

bool RecordWindow::editable() const
{
    return m_steps.buttons().jump && !m_lookOnly;
}

void RecordWindow::changeWord()
{
    if (!editable())
        return;
    const QString before = item().word;
    // A new word with the old word's voice: offered at once to say it anew.
    if (edited(m_edits->change(item())) && item().word != before
        && m_words.voice(m_steps.index()) == VoiceStore::Voice::Recorded && m_steps.buttons().record
        && Question::ask(this,
                         tr("%1 is now %2, but its recorded voice still says %1. Record it again now?")
                             .arg(ProgramError::quoted(before), ProgramError::quoted(item().word)),
                         {tr("Record now"), tr("Later")})
            == 0)
        record();
}

void RecordWindow::undo()
{
    if (!editable() || m_editor->undoable().isEmpty())
        return;
    const Result<> outcome = m_editor->undo();
    if (outcome.done() || outcome.reloaded()) {
        m_note = outcome.done() ? outcome.message() : QString();
        readAgain();
    }
    if (!outcome.done())
        runner().message(this, outcome.message());
}

void RecordWindow::typeInAnotherLanguage()
{
    if (!editable())
        return;
    RetypeDialog words(this, runner(), m_words, *m_editor, m_language);
    const int asked = words.exec();
    m_note = words.summary();
    readAgain();
    if (asked == RetypeDialog::recordAllCode)
        recordAll();
}

void RecordWindow::recordAll()
{
    if (!m_steps.buttons().jump)
        return;
    // Asked for from the table of words, where the microphone is not known.
    if (!m_steps.buttons().record) {
        m_note = m_lookOnly ? QString() : RecordingFolder::noInput();
        showStatus();
        return;
    }
    RecordAllDialog all(this, runner(), m_words, *m_editor, m_microphone, m_speaker);
    all.exec();
    m_note = all.summary();
    readAgain();
}
