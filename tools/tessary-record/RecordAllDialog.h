#pragma once

#include "RecordAllSteps.h"
#include "TakeSession.h"

#include <QDialog>

class CatalogEditor;
class FolderWords;
class LevelMeter;
class Microphone;
class PictureBox;
class QLabel;
class QPushButton;
class Speaker;
class WindowRunner;
class WordLabel;

// Record all: every word without the family's voice in turn, its picture and word shown as the
// child sees them, recorded and kept by keys alone (RecordAllSteps), the next word shown at once.
// The buttons do what the keys do, for a mouse.
class RecordAllDialog : public QDialog
{
    Q_OBJECT

public:
    RecordAllDialog(QWidget *parent, WindowRunner &runner, FolderWords &words, CatalogEditor &editor,
                    Microphone &microphone, Speaker &speaker);

    const RecordAllSteps &steps() const { return m_steps; }
    // What the run did, for the window's status line.
    QString summary() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    void press(RecordAllSteps::Key key);
    void record();
    // Ends the take; true when it may be heard and kept.
    bool endTake(TakeEnding::Cause cause);
    void play();
    void keep();
    // The word, what just happened and where the parent is, and the buttons that work.
    void showState();

    WindowRunner &m_runner;
    FolderWords &m_words;
    CatalogEditor &m_editor;
    Speaker &m_speaker;
    TakeSession m_session;
    RecordAllSteps m_steps;
    QString m_note; // what just happened

    PictureBox *m_picture;
    WordLabel *m_word;
    LevelMeter *m_meter;
    QLabel *m_status;
    QLabel *m_keys;
    QPushButton *m_record;
    QPushButton *m_keep;
    QPushButton *m_play;
    QPushButton *m_skip;
    QPushButton *m_stop;
};
