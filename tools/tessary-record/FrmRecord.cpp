#include "FrmRecord.h"

#include "Microphone.h"
#include "Question.h"
#include "ToolStop.h"
#include "VoiceWav.h"
#include "WordDialog.h"
#include "catalog/Catalog.h"
#include "core/ProgramError.h"
#include "forms/PictureBox.h"
#include "forms/Shell.h"
#include "forms/Speaker.h"
#include "forms/WordLabel.h"
#include "media/ContentPath.h"
#include "media/PictureLoader.h"
#include "rules/WindowFacts.h"

#include <QComboBox>
#include <QTreeWidget>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

QString voiceText(VoiceStore::Voice voice)
{
    switch (voice) {
    case VoiceStore::Voice::Recorded:
        return QStringLiteral("recorded voice");
    case VoiceStore::Voice::Other:
        return QStringLiteral("not recorded yet");
    case VoiceStore::Voice::Chime:
        return QStringLiteral("kept silent (Tessary plays its chime)");
    case VoiceStore::Voice::Missing:
        return QStringLiteral("no sound yet (Tessary plays its chime)");
    }
    return {};
}

// The meter's well and the bar inside it, in twips.
constexpr int meterTop = 240;
constexpr int meterHeight = 2055;
constexpr int meterWidth = 255;

} // namespace

FrmRecord::FrmRecord(Shell &shell, const QString &folder, QList<RecordingFolder::Item> items,
                     Microphone &microphone, Speaker &speaker, bool lookOnly)
    : Form(shell, QStringLiteral("frmRecord"))
    , m_store(folder)
    , m_items(std::move(items))
    , m_microphone(microphone)
    , m_lookOnly(lookOnly)
    , m_speaker(speaker)
    , m_steps(int(m_items.size()), microphone.available() && !lookOnly)
{
    for (const RecordingFolder::Item &it : std::as_const(m_items))
        m_voices << m_store.voice(it.sound);
    m_timer.setInterval(tickMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { this->shell().handle([this] { tick(); }); });
}

Form::WindowSpec FrmRecord::spec()
{
    return {QStringLiteral("Record Words"), 11280, 4920, false};
}

const LayoutTable &FrmRecord::table()
{
    using K = ControlKind;
    static const LayoutTable table = [] {
        LayoutTable rows = {
            {.name = cmdRecord, .kind = K::CommandButton, .caption = "Record", .left = 240, .top = 240,
             .width = 1215, .height = 495, .tabIndex = 0},
            {.name = cmdStop, .kind = K::CommandButton, .caption = "Stop", .left = 240, .top = 1020,
             .width = 1215, .height = 495, .tabIndex = 1},
            {.name = cmdPlay, .kind = K::CommandButton, .caption = "Play", .left = 240, .top = 1800,
             .width = 1215, .height = 495, .tabIndex = 2},
            {.name = cmdKeep, .kind = K::CommandButton, .caption = "Keep", .left = 5400, .top = 240,
             .width = 1215, .height = 495, .tabIndex = 3},
            {.name = cmdSkip, .kind = K::CommandButton, .caption = "Skip", .left = 5400, .top = 1020,
             .width = 1215, .height = 495, .tabIndex = 4},
            {.name = cmdBack, .kind = K::CommandButton, .caption = "Back", .left = 5400, .top = 1800,
             .width = 1215, .height = 495, .tabIndex = 5},
            {.name = lblMeter, .kind = K::Label, .left = 1740, .top = meterTop, .width = meterWidth,
             .height = meterHeight, .back = QColor(0, 0, 0)},
            {.name = lblLevel, .kind = K::Label, .left = 0, .top = meterHeight, .width = meterWidth, .height = 0,
             .back = QColor(0, 200, 0), .container = lblMeter},
            // Below the word: where to go besides the next word and the one before.
            {.name = lblCategory, .kind = K::Label, .caption = "Go to", .left = 240, .top = 3450, .width = 615,
             .height = 255, .transparent = true},
            {.name = cboCategory, .kind = K::ComboBox, .left = 855, .top = 3375, .width = 2775, .height = 390,
             .tabIndex = 6},
            {.name = cmdUnrecorded, .kind = K::CommandButton, .caption = "Next word not recorded", .left = 3840,
             .top = 3360, .width = 2775, .height = 420, .tabIndex = 7},
            {.name = lblStatus, .kind = K::Label, .left = 240, .top = 3960, .width = 6375, .height = 735},
            // Beside the recorder: the folder's words, and the changes a parent makes to them.
            {.name = lblWords, .kind = K::Label, .left = 6840, .top = 240, .width = 4200, .height = 2970},
            {.name = cmdAddWord, .kind = K::CommandButton, .caption = "Add word...", .left = 6840, .top = 3360,
             .width = 1365, .height = 420, .tabIndex = 8},
            {.name = cmdChange, .kind = K::CommandButton, .caption = "Change...", .left = 8265, .top = 3360,
             .width = 1365, .height = 420, .tabIndex = 9},
            {.name = cmdRemove, .kind = K::CommandButton, .caption = "Remove...", .left = 9690, .top = 3360,
             .width = 1350, .height = 420, .tabIndex = 10},
            {.name = cmdUp, .kind = K::CommandButton, .caption = "Up", .left = 6840, .top = 3960, .width = 660,
             .height = 420, .tabIndex = 11},
            {.name = cmdDown, .kind = K::CommandButton, .caption = "Down", .left = 7560, .top = 3960, .width = 660,
             .height = 420, .tabIndex = 12},
            {.name = cmdUndo, .kind = K::CommandButton, .caption = "&Undo", .left = 6840, .top = 4440, .width = 1380,
             .height = 420, .tabIndex = 14},
            {.name = lblMoveTo, .kind = K::Label, .caption = "Move to", .left = 8340, .top = 4035, .width = 720,
             .height = 255, .transparent = true},
            {.name = cboMoveTo, .kind = K::ComboBox, .left = 9060, .top = 3975, .width = 1980, .height = 390,
             .tabIndex = 13},
            // The picture and the word where the Learn window has them, as large as there.
            {.name = picPicture, .kind = K::PictureBox, .left = 2280, .top = 240, .width = 2055, .height = 2055},
            {.name = lblWord, .kind = K::Label, .left = 240, .top = 2520, .width = 6375, .height = 735,
             .back = QColor(0xFF, 0xFF, 0xFF), .centred = true, .word = true},
        };
        return rows;
    }();
    return table;
}

void FrmRecord::build(const Controls &controls)
{
    m_buttons = {controls.get<QPushButton>(cmdRecord), controls.get<QPushButton>(cmdStop),
                 controls.get<QPushButton>(cmdPlay),   controls.get<QPushButton>(cmdKeep),
                 controls.get<QPushButton>(cmdSkip),   controls.get<QPushButton>(cmdBack),
                 controls.get<QPushButton>(cmdUnrecorded)};
    m_categories = controls.get<QComboBox>(cboCategory);
    m_picture = controls.get<PictureBox>(picPicture);
    m_word = controls.get<WordLabel>(lblWord);
    m_level = controls.get<QLabel>(lblLevel);
    m_status = controls.get<QLabel>(lblStatus);
    onClick(m_buttons.record, [this] { record(); });
    onClick(m_buttons.stop, [this] { stop(); });
    onClick(m_buttons.play, [this] { play(); });
    onClick(m_buttons.keep, [this] { keep(); });
    onClick(m_buttons.skip, [this] { skip(); });
    onClick(m_buttons.back, [this] { back(); });
    onClick(m_buttons.unrecorded, [this] { nextUnrecorded(); });
    QObject::connect(m_categories, &QComboBox::activated, m_categories,
                     [this](int row) { shell().handle([this, row] { goToCategory(row + 1); }); });

    m_edit = {controls.get<QPushButton>(cmdAddWord), controls.get<QPushButton>(cmdChange),
              controls.get<QPushButton>(cmdRemove), controls.get<QPushButton>(cmdUp), controls.get<QPushButton>(cmdDown),
              controls.get<QPushButton>(cmdUndo)};
    m_moveTo = controls.get<QComboBox>(cboMoveTo);
    onClick(m_edit.add, [this] { addWord(); });
    onClick(m_edit.change, [this] { changeWord(); });
    onClick(m_edit.remove, [this] { removeWord(); });
    onClick(m_edit.up, [this] { moveWord(-1); });
    onClick(m_edit.down, [this] { moveWord(+1); });
    onClick(m_edit.undo, [this] { undo(); });
    onKey(QKeySequence::Undo, [this] { undo(); });
    QObject::connect(m_moveTo, &QComboBox::activated, m_moveTo, [this](int row) {
        shell().handle([this, row] {
            if (row > 0)
                moveWordTo(row);
        });
    });
    // The list fills its place in the layout; a click on a word goes to it.
    auto *place = controls.get<QLabel>(lblWords);
    m_list = new QTreeWidget(place);
    m_list->setObjectName(trvWords);
    m_list->setGeometry(place->rect());
    m_list->setHeaderHidden(true);
    m_list->setIconSize(QSize(32, 32));
    m_list->setRootIsDecorated(true);
    // The word highlighted, by a click or by the keys, is the word shown and acted on. Queued:
    // showing it fills the list anew, which must not happen inside the list's own key handling.
    QObject::connect(m_list, &QTreeWidget::currentItemChanged, m_list, [this](QTreeWidgetItem *row) {
        if (!row)
            return;
        const int index = row->data(0, Qt::UserRole).toInt();
        QMetaObject::invokeMethod(
            m_list,
            [this, index] {
                shell().handle([this, index] {
                    if (!m_steps.buttons().jump)
                        return;
                    if (index < 0) {
                        updateButtons();
                    } else if (index < m_items.size() && index != m_steps.index()) {
                        m_note.clear();
                        m_steps.goTo(index);
                        showItem();
                    }
                });
            },
            Qt::QueuedConnection);
    });
    // The pictures it writes fill a picture box's inside.
    m_editor.emplace(m_store.folder(), WindowFacts::pictureRoom.width());
}

void FrmRecord::start()
{
    centre();
    m_status->setWordWrap(true);
    const QString unreadable = m_editor->load();
    if (!unreadable.isEmpty())
        throw ToolStop(unreadable);
    fillCategories();
    m_moveTo->addItem(QStringLiteral("(a category)"));
    for (int k = 1; k <= Catalog::categoryCount; ++k)
        m_moveTo->addItem(Catalog::categoryName(k));
    showItem();
}

void FrmRecord::fillCategories()
{
    m_categories->clear();
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        const int words = int(std::count_if(m_items.cbegin(), m_items.cend(),
                                            [k](const RecordingFolder::Item &it) { return it.category == k; }));
        m_categories->addItem(QStringLiteral("%1 (%2)").arg(Catalog::categoryName(k),
                                                            words == 0   ? QStringLiteral("no words")
                                                            : words == 1 ? QStringLiteral("1 word")
                                                                         : QStringLiteral("%1 words").arg(words)));
    }
}

void FrmRecord::fillWordList()
{
    // The list made anew says nothing: only the parent's own highlight moves to a word.
    const QSignalBlocker quiet(m_list);
    const int current = m_steps.index();
    m_list->clear();
    QTreeWidgetItem *shown = nullptr;
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        const int count = m_editor->catalog().count(k);
        auto *category = new QTreeWidgetItem(m_list, {QStringLiteral("%1 (%2 of %3)")
                                                          .arg(Catalog::categoryName(k))
                                                          .arg(count)
                                                          .arg(Catalog::capacity)});
        category->setData(0, Qt::UserRole, -k); // a category: where a new word goes
        for (int i = 0; i < m_items.size(); ++i) {
            const RecordingFolder::Item &it = m_items[i];
            if (it.category != k)
                continue;
            QString text = it.word;
            if (m_voices[i] == VoiceStore::Voice::Recorded)
                text += QStringLiteral("  (your voice)");
            else if (m_voices[i] == VoiceStore::Voice::Chime || m_voices[i] == VoiceStore::Voice::Missing)
                text += QStringLiteral("  (silent)");
            auto *row = new QTreeWidgetItem(category, {text});
            row->setData(0, Qt::UserRole, i);
            try {
                row->setIcon(0, QIcon(QPixmap::fromImage(PictureLoader::load(
                                    ContentPath::resolve(m_store.folder(), QLatin1String(ContentPath::pictureFolder), it.picture).path))));
            } catch (const ProgramError &) {
                // No picture to show; tessary-check names it.
            }
            if (i == current)
                shown = row;
        }
        category->setExpanded(k == item().category);
    }
    if (shown) {
        m_list->setCurrentItem(shown);
        m_list->scrollToItem(shown);
    }
}

void FrmRecord::showItem()
{
    m_take = {};
    m_cutShort = false;
    QPixmap picture;
    try {
        // As the Learn window shows it, with the sharper twin on a denser screen.
        picture = QPixmap::fromImage(
            PictureLoader::loadForScreen(m_store.folder(), item().picture, m_picture->devicePixelRatioF()));
    } catch (const ProgramError &) {
        // tessary-check reports it; the word can be recorded all the same.
    }
    m_picture->setPicture(picture);
    m_word->setWord(item().word);
    m_categories->setCurrentIndex(item().category - 1);
    fillWordList();
    showMeter(0);
    showStatus();
    updateButtons();
}

void FrmRecord::showStatus()
{
    const int recorded = int(std::count(m_voices.cbegin(), m_voices.cend(), VoiceStore::Voice::Recorded));
    QString text = QStringLiteral("%1, word %2 of %3: %4. Recorded: %5 of %6 words.")
                       .arg(Catalog::categoryName(item().category))
                       .arg(item().number)
                       .arg(item().count)
                       .arg(voiceText(m_voices[m_steps.index()]))
                       .arg(recorded)
                       .arg(m_items.size());
    const QString note = !m_note.isEmpty() ? m_note
        : m_lookOnly ? QStringLiteral("Open to look and listen: another tessary-record window is changing these words.")
        : m_microphone.available() ? QString()
                                   : QStringLiteral("No microphone was found: Play and Skip still work.");
    if (!note.isEmpty())
        text += QLatin1Char('\n') + note;
    m_status->setText(text);
}

void FrmRecord::showMeter(double fraction)
{
    m_meter = fraction;
    const int height = int(fraction * Layout::pixels(meterHeight) + 0.5);
    m_level->setGeometry(0, Layout::pixels(meterHeight) - height, Layout::pixels(meterWidth), height);
}

void FrmRecord::updateButtons()
{
    const RecorderSteps::Buttons on = m_steps.buttons();
    m_buttons.record->setEnabled(on.record);
    m_buttons.stop->setEnabled(on.stop);
    m_buttons.play->setEnabled(on.play);
    m_buttons.keep->setEnabled(on.keep);
    m_buttons.skip->setEnabled(on.skip);
    m_buttons.back->setEnabled(on.back);
    m_buttons.unrecorded->setEnabled(on.jump);
    m_categories->setEnabled(on.jump);
    // Words change only while nothing is being recorded.
    m_list->setEnabled(on.jump);
    for (QWidget *control : std::initializer_list<QWidget *>{m_edit.add, m_edit.change, m_edit.remove, m_moveTo})
        control->setEnabled(on.jump && !m_lookOnly);
    // A category highlighted says where a new word goes; no word is highlighted to act on.
    const QTreeWidgetItem *row = m_list->currentItem();
    const bool onWord = on.jump && !m_lookOnly && (!row || row->data(0, Qt::UserRole).toInt() >= 0);
    m_edit.change->setEnabled(onWord);
    m_edit.remove->setEnabled(onWord);
    m_edit.up->setEnabled(onWord && item().number > 1);
    m_edit.down->setEnabled(onWord && item().number < item().count);
    const QString undoable = m_editor ? m_editor->undoable() : QString();
    m_edit.undo->setEnabled(on.jump && !m_lookOnly && !undoable.isEmpty());
    m_edit.undo->setToolTip(undoable.isEmpty() ? QString() : QStringLiteral("Undo: %1").arg(undoable));
    m_edit.undo->setAccessibleDescription(m_edit.undo->toolTip());
}

void FrmRecord::disableButtons()
{
    for (QWidget *control : std::initializer_list<QWidget *>{m_buttons.record, m_buttons.stop, m_buttons.play,
                                                            m_buttons.keep, m_buttons.skip, m_buttons.back,
                                                            m_buttons.unrecorded, m_categories, m_edit.add,
                                                            m_edit.change, m_edit.remove, m_edit.up, m_edit.down, m_edit.undo,
                                                            m_moveTo, m_list})
        control->setEnabled(false);
}

void FrmRecord::record()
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
    m_note = QStringLiteral("Recording: say the word. It stops by itself after %1 seconds.")
                 .arg(Microphone::maxSeconds);
    showStatus();
    updateButtons();
    m_timer.start();
}

void FrmRecord::tick()
{
    if (!isLoaded()) { // closed while recording
        m_timer.stop();
        m_microphone.stop();
        return;
    }
    if (m_steps.phase() != RecorderSteps::Phase::Recording)
        return;
    if (m_microphone.isLost())
        endTake(TakeEnding::Cause::Lost);
    else if (m_microphone.isFull())
        endTake(TakeEnding::Cause::Full);
    else
        showMeter(Microphone::meterAfter(m_meter, m_microphone.takeLevel(), tickMs / 1000.0));
}

void FrmRecord::stop()
{
    endTake(TakeEnding::Cause::Stopped);
}

void FrmRecord::endTake(TakeEnding::Cause cause)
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
    showMeter(0);
    showStatus();
    updateButtons();
}

void FrmRecord::play()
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
    const QPointer<QWidget> focused = window()->focusWidget();
    disableButtons();
    m_speaker.play(path);
    updateButtons();
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}

void FrmRecord::keep()
{
    if (!m_steps.buttons().keep)
        return;
    if (m_cutShort
        && Question::ask(window(), TakeEnding::keepQuestion(), {TakeEnding::keepAnyway(), TakeEnding::dontKeep()}) != 0)
        return;
    keepTake();
}

bool FrmRecord::keepTake()
{
    // picdata.txt may have been changed by hand meanwhile: a word it no longer has gets no file.
    if (const QString unreadable = m_editor->load(); !unreadable.isEmpty()) {
        shell().message(window(), unreadable);
        return false;
    }
    const QList<RecordingFolder::Item> now = RecordingFolder::itemsOf(m_editor->catalog());
    if (std::none_of(now.cbegin(), now.cend(), [this](const RecordingFolder::Item &it) {
            return it.sound.compare(item().sound, Qt::CaseInsensitive) == 0;
        })) {
        const QString gone = QStringLiteral("%1 is no longer in picdata.txt, which was changed outside tessary-record, "
                                            "so the take was not kept. The words are read again.")
                                 .arg(ProgramError::quoted(item().word));
        if (now.isEmpty())
            throw ToolStop(RecordingFolder::noWordsLeft());
        reload(item().category, item().number);
        shell().message(window(), gone);
        return false;
    }
    const QString failed = m_store.keep(item().sound, VoiceWav::encode(m_take.samples, TakeProcessor::rate));
    if (!failed.isEmpty()) {
        shell().message(window(), failed);
        return false;
    }
    m_voices[m_steps.index()] = VoiceStore::Voice::Recorded;
    m_note = QStringLiteral("Kept \"%1\" as %2/%3.")
                 .arg(item().word, QLatin1String(ContentPath::soundFolder), item().sound);
    if (m_steps.atLast())
        m_note += QStringLiteral(" That was the last word: close the window when you are done.");
    m_steps.kept();
    showItem();
    return true;
}

bool FrmRecord::mayClose()
{
    // A take still being made ends first, as with Stop.
    endTake(TakeEnding::Cause::Stopped);
    if (m_steps.phase() != RecorderSteps::Phase::HasTake)
        return true;
    QString question = QStringLiteral("The take of \"%1\" is not kept yet: keep it as the word's sound before closing?")
                           .arg(item().word);
    if (m_cutShort)
        question += QStringLiteral(" It was cut short: the word may be missing its end.");
    switch (Question::ask(window(), question, {keepAndClose(), discardAndClose(), QStringLiteral("Cancel")})) {
    case 0:
        return keepTake();
    case 1:
        return true;
    default:
        return false;
    }
}

QString FrmRecord::keepAndClose()
{
    return QStringLiteral("Keep and close");
}

QString FrmRecord::discardAndClose()
{
    return QStringLiteral("Close without keeping");
}

void FrmRecord::skip()
{
    m_note.clear();
    m_steps.skip();
    showItem();
}

void FrmRecord::goToCategory(int category)
{
    if (!m_steps.buttons().jump)
        return;
    const auto first = std::find_if(m_items.cbegin(), m_items.cend(),
                                    [category](const RecordingFolder::Item &it) { return it.category == category; });
    if (first == m_items.cend()) {
        // Nothing to go to: the list shows where the parent still is.
        m_note = QStringLiteral("%1 has no words.").arg(Catalog::categoryName(category));
        m_categories->setCurrentIndex(item().category - 1);
        showStatus();
        return;
    }
    m_note.clear();
    m_steps.goTo(int(first - m_items.cbegin()));
    showItem();
}

void FrmRecord::nextUnrecorded()
{
    if (!m_steps.buttons().jump)
        return;
    QList<bool> unrecorded;
    for (VoiceStore::Voice voice : std::as_const(m_voices))
        unrecorded << (voice != VoiceStore::Voice::Recorded);
    const int next = m_steps.nextMarked(unrecorded);
    if (next < 0) {
        m_note = QStringLiteral("Every word has a recorded voice.");
        showStatus();
        return;
    }
    m_note.clear();
    m_steps.goTo(next);
    showItem();
}

void FrmRecord::back()
{
    m_note.clear();
    m_steps.back();
    showItem();
}

int FrmRecord::categoryForNewWord() const
{
    const QTreeWidgetItem *row = m_list->currentItem();
    const int data = row ? row->data(0, Qt::UserRole).toInt() : 0;
    return data < 0 ? -data : item().category;
}

void FrmRecord::reload(int category, int number)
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

void FrmRecord::edited(const CatalogEditor::Outcome &outcome)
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
    shell().message(window(), outcome.message);
}

void FrmRecord::addWord()
{
    if (!m_steps.buttons().jump || m_lookOnly)
        return;
    const int category = categoryForNewWord();
    if (const QString full = m_editor->refusedAdd(category); !full.isEmpty()) {
        shell().message(window(), full);
        return;
    }
    std::optional<CatalogEditor::Outcome> outcome;
    WordDialog dialog(window(), QStringLiteral("Add a word to %1").arg(Catalog::categoryName(category)),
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
        m_note += QStringLiteral(" It is silent for now (Tessary plays its chime): press Record to say it, or leave it so.");
        showStatus();
    }
}

void FrmRecord::changeWord()
{
    if (!m_steps.buttons().jump || m_lookOnly)
        return;
    const int category = item().category, number = item().number;
    std::optional<CatalogEditor::Outcome> outcome;
    WordDialog dialog(window(), QStringLiteral("Change \"%1\"").arg(item().word), m_editor->pictureSide(),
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
        && Question::ask(window(),
                         QStringLiteral("%1 is now %2, but its recorded voice still says %1. Record it again now?")
                             .arg(ProgramError::quoted(before), ProgramError::quoted(item().word)),
                         {QStringLiteral("Record now"), QStringLiteral("Later")})
               == 0)
        record();
}

void FrmRecord::removeWord()
{
    if (!m_steps.buttons().jump || m_lookOnly)
        return;
    if (m_items.size() == 1) {
        shell().message(window(), QStringLiteral("\"%1\" is the folder's last word, and Tessary needs at least one. "
                                                 "Add another word first.")
                                      .arg(item().word));
        return;
    }
    QString question = QStringLiteral("Remove \"%1\" from %2? Its picture and sound are kept in the folders "
                                      "pics/%3 and sounds/%3, not deleted.")
                           .arg(item().word, Catalog::categoryName(item().category),
                                QLatin1String(VoiceStore::backupFolder));
    if (const QString fewer = RecordingFolder::matchWarning(item().category, item().count - 1); !fewer.isEmpty())
        question += QLatin1Char(' ') + fewer;
    if (Question::ask(window(), question, {QStringLiteral("Remove"), QStringLiteral("Cancel")}) != 0)
        return;
    edited(m_editor->remove(item().category, item().number));
}

void FrmRecord::moveWord(int step)
{
    if (!m_steps.buttons().jump || m_lookOnly)
        return;
    edited(m_editor->moveBy(item().category, item().number, step));
}

void FrmRecord::moveWordTo(int category)
{
    m_moveTo->setCurrentIndex(0);
    if (!m_steps.buttons().jump || m_lookOnly)
        return;
    if (item().count == 1 && m_items.size() == 1) {
        shell().message(window(), QStringLiteral("Add another word first."));
        return;
    }
    // Said before it happens: a category too small for its Match Game.
    if (const QString fewer = RecordingFolder::matchWarning(item().category, item().count - 1);
        category != item().category && !fewer.isEmpty()
        && Question::ask(window(), QStringLiteral("Move \"%1\" to %2? ").arg(item().word, Catalog::categoryName(category)) + fewer,
                         {QStringLiteral("Move"), QStringLiteral("Cancel")})
               != 0)
        return;
    edited(m_editor->moveTo(item().category, item().number, category));
}

void FrmRecord::undo()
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
        shell().message(window(), outcome.message);
}
