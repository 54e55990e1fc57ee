#pragma once

#include "CatalogEditor.h"
#include "RecorderSteps.h"
#include "FolderWords.h"
#include "RecordingFolder.h"
#include "TakeEnding.h"
#include "TakeProcessor.h"
#include "TakeSession.h"
#include "VoiceStore.h"
#include "WordEdits.h"
#include "widgets/Window.h"

#include <optional>

class Microphone;
class RecorderPanel;
class Speaker;
class WordListPanel;

// The recording window: the recorder (RecorderPanel) beside the folder's words (WordListPanel),
// the one telling the other what the parent chose. The rules are elsewhere:
// RecorderSteps (which buttons, which word), TakeProcessor (what becomes of a take),
// TakeEnding (what the parent is told about it), VoiceStore (keeping it).
class RecordWindow : public Window
{
    Q_OBJECT

public:
    // recordPath: the record of play the Progress window reads (PlayRecord::defaultPath()).
    // lookOnly: another window changes the folder's words; this one plays them and nothing more.
    // language: the tool's own (a locale's name), the first a machine voice is offered in.
    RecordWindow(WindowRunner &runner, const QString &folder, QList<RecordingFolder::Item> items,
                 Microphone &microphone, Speaker &speaker, QString recordPath, bool lookOnly = false,
                 QString language = QStringLiteral("en"));
    // With a take not kept yet, asks whether to keep it, throw it away, or stay.
    bool mayClose() override;

    const TakeProcessor::Take &take() const { return m_session.take(); }

protected:
    void start() override;

private:
    const RecordingFolder::Item &item() const { return m_words.at(m_steps.index()); }

    void record();
    void endTake(TakeEnding::Cause cause);
    void play();
    void keep();
    // Keeps the take as the word's sound and moves on; false (and the parent told why) when
    // it could not be written.
    bool keepTake();
    // The word highlighted in the list (its place), or a category's row (-1).
    void goToWord(int word);
    // The first word of a category (1..5); one without words is said to have none.
    void goToCategory(int category);
    // The next word, after this one and round past the last, without a recorded voice.
    void nextUnrecorded();
    // Straight to the word at index, or on by a step (Skip, Back), a take not kept dropped.
    void showWordAt(int index);
    void step(void (RecorderSteps::*move)());

    void showItem();
    void showStatus();
    void updateButtons();
    void fillCategories();

    // Every word typed anew in one table (and a machine voice for them); Record all next if the
    // parent asks.
    void typeInAnotherLanguage();
    // Every word without the family's voice recorded in turn, by keys alone.
    void recordAll();

    // A change of the word list's (nothing when the parent changed their mind): the parent
    // told how it went, the words read again; true when it was made.
    bool edited(const std::optional<Result<CatalogEditor::Place>> &outcome);
    // This word's word or picture, through the word dialog; a recorded voice that no longer says
    // the word is offered to be recorded again.
    void changeWord();
    void undo();
    // After an edit: the words read from the catalogue again, this one at (category, number).
    void reload(int category, int number);
    // After picdata.txt was changed elsewhere: the words read again, the tool ended when none is left.
    void readAgain();
    // The words may change: nothing is being recorded, and this window may change them.
    bool editable() const;

    VoiceStore m_store;
    FolderWords m_words;
    Microphone &m_microphone;
    bool m_lookOnly = false;
    Speaker &m_speaker;
    QString m_recordPath;
    QString m_language;
    RecorderSteps m_steps;
    TakeSession m_session;
    QString m_note; // the second part of the status: what just happened

    std::optional<CatalogEditor> m_editor;
    std::optional<WordEdits> m_edits;
    RecorderPanel *m_recorder;
    WordListPanel *m_list;
};
