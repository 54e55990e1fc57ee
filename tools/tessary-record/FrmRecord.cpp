#include "FrmRecord.h"

#include "Microphone.h"
#include "VoiceWav.h"
#include "catalog/Catalog.h"
#include "core/ProgramError.h"
#include "forms/PictureBox.h"
#include "forms/Shell.h"
#include "forms/Speaker.h"
#include "forms/WordLabel.h"
#include "learn/FrmLearn.h"
#include "media/ContentPath.h"
#include "media/PictureLoader.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

QString voiceText(VoiceStore::Voice voice)
{
    switch (voice) {
    case VoiceStore::Voice::Recorded:
        return QStringLiteral("recorded voice");
    case VoiceStore::Voice::Other:
        return QStringLiteral("not recorded yet");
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
                     Microphone &microphone, Speaker &speaker)
    : Form(shell, QStringLiteral("frmRecord"))
    , m_store(folder)
    , m_items(std::move(items))
    , m_microphone(microphone)
    , m_speaker(speaker)
    , m_steps(int(m_items.size()), microphone.available())
{
    for (const RecordingFolder::Item &it : std::as_const(m_items))
        m_voices << m_store.voice(it.sound);
    m_timer.setInterval(tickMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { this->shell().handle([this] { tick(); }); });
}

Form::WindowSpec FrmRecord::spec()
{
    return {QStringLiteral("Record Words"), 6870, 4320, false};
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
            {.name = lblStatus, .kind = K::Label, .left = 240, .top = 3360, .width = 6375, .height = 735},
        };
        // The picture and the word stand where the Learn window has them.
        for (const ControlSpec &spec : FrmLearn::table()) {
            if (spec.name == FrmLearn::pic1 || spec.name == FrmLearn::lbl1)
                rows.push_back(spec);
        }
        return rows;
    }();
    return table;
}

void FrmRecord::build(const Controls &controls)
{
    m_buttons = {controls.get<QPushButton>(cmdRecord), controls.get<QPushButton>(cmdStop),
                 controls.get<QPushButton>(cmdPlay),   controls.get<QPushButton>(cmdKeep),
                 controls.get<QPushButton>(cmdSkip),   controls.get<QPushButton>(cmdBack)};
    m_picture = controls.get<PictureBox>(FrmLearn::pic1);
    m_word = controls.get<WordLabel>(FrmLearn::lbl1);
    m_level = controls.get<QLabel>(lblLevel);
    m_status = controls.get<QLabel>(lblStatus);
    onClick(m_buttons.record, [this] { record(); });
    onClick(m_buttons.stop, [this] { stop(); });
    onClick(m_buttons.play, [this] { play(); });
    onClick(m_buttons.keep, [this] { keep(); });
    onClick(m_buttons.skip, [this] { skip(); });
    onClick(m_buttons.back, [this] { back(); });
}

void FrmRecord::start()
{
    centre();
    m_status->setWordWrap(true);
    showItem();
}

void FrmRecord::showItem()
{
    m_take = {};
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
    const QString note = !m_note.isEmpty() || m_microphone.available()
        ? m_note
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
}

void FrmRecord::record()
{
    if (!m_steps.buttons().record)
        return;
    m_take = {};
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
    if (m_microphone.isFull())
        stop();
    else
        showMeter(Microphone::meterAfter(m_meter, m_microphone.takeLevel(), tickMs / 1000.0));
}

void FrmRecord::stop()
{
    if (m_steps.phase() != RecorderSteps::Phase::Recording)
        return;
    m_timer.stop();
    m_microphone.stop();
    m_take = TakeProcessor::process(m_microphone.samples());
    m_steps.stop(m_take.kept());
    if (m_take.kept()) {
        m_note = QStringLiteral("Recorded %1 s. Play it to hear it, then Keep it, or Record again.")
                     .arg(double(m_take.samples.size()) / TakeProcessor::rate, 0, 'f', 2);
    } else {
        m_note = TakeProcessor::refusal(m_take.verdict);
    }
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
    // As in the program: what is on screen is painted first, and clicks made while the sound
    // plays are dropped.
    m_speaker.play(path);
}

void FrmRecord::keep()
{
    if (!m_steps.buttons().keep)
        return;
    const QString failed = m_store.keep(item().sound, VoiceWav::encode(m_take.samples, TakeProcessor::rate));
    if (!failed.isEmpty()) {
        shell().message(window(), failed);
        return;
    }
    m_voices[m_steps.index()] = VoiceStore::Voice::Recorded;
    m_note = QStringLiteral("Kept \"%1\" as %2/%3.")
                 .arg(item().word, QLatin1String(ContentPath::soundFolder), item().sound);
    if (m_steps.atLast())
        m_note += QStringLiteral(" That was the last word: close the window when you are done.");
    m_steps.kept();
    showItem();
}

void FrmRecord::skip()
{
    m_note.clear();
    m_steps.skip();
    showItem();
}

void FrmRecord::back()
{
    m_note.clear();
    m_steps.back();
    showItem();
}
