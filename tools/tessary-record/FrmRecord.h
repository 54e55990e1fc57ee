#pragma once

#include "CatalogEditor.h"
#include "RecorderSteps.h"
#include "RecordingFolder.h"
#include "TakeEnding.h"
#include "TakeProcessor.h"
#include "VoiceStore.h"
#include "forms/Form.h"

#include <QTemporaryDir>
#include <QTimer>

#include <optional>

class Microphone;
class PictureBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class Speaker;
class WordLabel;

// The recording window: each word's picture and word where the Learn window shows them, the
// buttons around the picture, a level meter beside it, a way to other words (a category's
// first, the next not recorded) and a status line below. The rules are elsewhere:
// RecorderSteps (which buttons, which word), TakeProcessor (what becomes of a take),
// TakeEnding (what the parent is told about it), VoiceStore (keeping it).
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
    static inline const QString lblCategory = QStringLiteral("lblCategory");
    static inline const QString cboCategory = QStringLiteral("cboCategory");
    static inline const QString cmdUnrecorded = QStringLiteral("cmdUnrecorded");
    // The words of the folder, and what a parent does to them.
    static inline const QString lblWords = QStringLiteral("lblWords");
    static inline const QString cmdAddWord = QStringLiteral("cmdAddWord");
    static inline const QString cmdChange = QStringLiteral("cmdChange");
    static inline const QString cmdRemove = QStringLiteral("cmdRemove");
    static inline const QString cmdUp = QStringLiteral("cmdUp");
    static inline const QString cmdDown = QStringLiteral("cmdDown");
    static inline const QString cmdUndo = QStringLiteral("cmdUndo");
    static inline const QString lblMoveTo = QStringLiteral("lblMoveTo");
    static inline const QString cboMoveTo = QStringLiteral("cboMoveTo");
    static inline const QString trvWords = QStringLiteral("trvWords");
    static inline const QString picPicture = QStringLiteral("picture");
    static inline const QString lblWord = QStringLiteral("word");

    // How often the meter moves and a full recording is noticed.
    static constexpr int tickMs = 40;

    // lookOnly: another window changes the folder's words; this one plays them and nothing more.
    FrmRecord(Shell &shell, const QString &folder, QList<RecordingFolder::Item> items, Microphone &microphone,
              Speaker &speaker, bool lookOnly = false);

    static WindowSpec spec();
    static const LayoutTable &table();
    WindowSpec windowSpec() const override { return spec(); }
    const LayoutTable &layout() const override { return table(); }
    // With a take not kept yet, asks whether to keep it, throw it away, or stay.
    bool mayClose() override;
    // The answers of that question that close the window; the third is "Cancel".
    static QString keepAndClose();
    static QString discardAndClose();

    int index() const { return m_steps.index(); }
    const TakeProcessor::Take &take() const { return m_take; }

    void record();
    void stop();
    void play();
    void keep();
    void skip();
    void back();
    // The first word of a category (1..5); one without words is said to have none.
    void goToCategory(int category);
    // The next word, after this one and round past the last, without a recorded voice.
    void nextUnrecorded();

    // A new word in the category chosen in the list (or this word's), through the word dialog.
    void addWord();
    // This word's word or picture, through the word dialog.
    void changeWord();
    // This word out of the catalogue, its files into the backup folders, after asking.
    void removeWord();
    void moveWord(int step);
    void moveWordTo(int category);
    void undo();
    const CatalogEditor &editor() const { return *m_editor; }

protected:
    void build(const Controls &controls) override;
    void start() override;

private:
    const RecordingFolder::Item &item() const { return m_items[m_steps.index()]; }
    void tick();
    void endTake(TakeEnding::Cause cause);
    // Keeps the take as the word's sound and moves on; false (and the parent told why) when
    // it could not be written.
    bool keepTake();
    void showItem();
    void showStatus();
    // The meter's height, 0 to 1.
    void showMeter(double fraction);
    void updateButtons();
    // Every control that acts, while nothing is taken.
    void disableButtons();
    void fillCategories();
    void fillWordList();
    // After an edit: the words read from the catalogue again, this one at (category, number).
    void reload(int category, int number);
    // An edit's outcome: the parent told, the words shown anew.
    void edited(const CatalogEditor::Outcome &outcome);
    int categoryForNewWord() const;

    VoiceStore m_store;
    QList<RecordingFolder::Item> m_items;
    QList<VoiceStore::Voice> m_voices;
    Microphone &m_microphone;
    bool m_lookOnly = false;
    Speaker &m_speaker;
    RecorderSteps m_steps;
    TakeProcessor::Take m_take;
    bool m_cutShort = false; // the take may lack the end of its word: Keep asks first
    QString m_note; // the second part of the status: what just happened
    double m_meter = 0;
    QTemporaryDir m_scratch;
    QTimer m_timer;

    struct Buttons
    {
        QPushButton *record = nullptr, *stop = nullptr, *play = nullptr, *keep = nullptr, *skip = nullptr,
                    *back = nullptr, *unrecorded = nullptr;
    } m_buttons;
    QComboBox *m_categories = nullptr;
    std::optional<CatalogEditor> m_editor;
    struct EditButtons
    {
        QPushButton *add = nullptr, *change = nullptr, *remove = nullptr, *up = nullptr, *down = nullptr,
                    *undo = nullptr;
    } m_edit;
    QComboBox *m_moveTo = nullptr;
    QTreeWidget *m_list = nullptr;
    PictureBox *m_picture = nullptr;
    WordLabel *m_word = nullptr;
    QLabel *m_level = nullptr;
    QLabel *m_status = nullptr;
};
