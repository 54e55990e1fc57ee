#pragma once

#include "RecorderSteps.h"
#include "RecordingFolder.h"
#include "TakeProcessor.h"
#include "VoiceStore.h"
#include "forms/Form.h"

#include <QTemporaryDir>
#include <QTimer>

class Microphone;
class PictureBox;
class QLabel;
class QPushButton;
class Speaker;
class WordLabel;

// The recording window: each word's picture and word where the Learn window shows them, the
// buttons around the picture, a level meter beside it and a status line below. The rules are
// elsewhere: RecorderSteps (which buttons, which word), TakeProcessor (what becomes of a take),
// VoiceStore (keeping it).
class FrmRecord : public Form
{
public:
    static inline const QString cmdRecord = QStringLiteral("cmdRecord");
    static inline const QString cmdStop = QStringLiteral("cmdStop");
    static inline const QString cmdPlay = QStringLiteral("cmdPlay");
    static inline const QString cmdKeep = QStringLiteral("cmdKeep");
    static inline const QString cmdSkip = QStringLiteral("cmdSkip");
    static inline const QString cmdBack = QStringLiteral("cmdBack");
    static inline const QString lblMeter = QStringLiteral("lblMeter");
    static inline const QString lblLevel = QStringLiteral("lblLevel");
    static inline const QString lblStatus = QStringLiteral("lblStatus");

    // How often the meter moves and a full recording is noticed.
    static constexpr int tickMs = 40;

    FrmRecord(Shell &shell, const QString &folder, QList<RecordingFolder::Item> items, Microphone &microphone,
              Speaker &speaker);

    static WindowSpec spec();
    static const LayoutTable &table();
    WindowSpec windowSpec() const override { return spec(); }
    const LayoutTable &layout() const override { return table(); }

    int index() const { return m_steps.index(); }
    const TakeProcessor::Take &take() const { return m_take; }

    void record();
    void stop();
    void play();
    void keep();
    void skip();
    void back();

protected:
    void build(const Controls &controls) override;
    void start() override;

private:
    const RecordingFolder::Item &item() const { return m_items[m_steps.index()]; }
    void tick();
    void showItem();
    void showStatus();
    // The meter's height, 0 to 1.
    void showMeter(double fraction);
    void updateButtons();

    VoiceStore m_store;
    QList<RecordingFolder::Item> m_items;
    QList<VoiceStore::Voice> m_voices;
    Microphone &m_microphone;
    Speaker &m_speaker;
    RecorderSteps m_steps;
    TakeProcessor::Take m_take;
    QString m_note; // the second part of the status: what just happened
    double m_meter = 0;
    QTemporaryDir m_scratch;
    QTimer m_timer;

    struct Buttons
    {
        QPushButton *record = nullptr, *stop = nullptr, *play = nullptr, *keep = nullptr, *skip = nullptr,
                    *back = nullptr;
    } m_buttons;
    PictureBox *m_picture = nullptr;
    WordLabel *m_word = nullptr;
    QLabel *m_level = nullptr;
    QLabel *m_status = nullptr;
};
