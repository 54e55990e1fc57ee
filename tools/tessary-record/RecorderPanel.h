#pragma once

#include "RecorderSteps.h"
#include "RecordingFolder.h"

#include <QWidget>

class LevelMeter;
class PictureBox;
class QComboBox;
class QLabel;
class QPushButton;
class WordLabel;

// The recorder: the word's picture and word where the Learn window shows them, Record, Stop and
// Play on the left, Keep, Skip and Back on the right, the level meter beside the picture, a way
// to other words below (a category's first, the next not recorded), the ways through every word
// (Record all, and typing them in another language), and the status line.
class RecorderPanel : public QWidget
{
    Q_OBJECT

public:
    explicit RecorderPanel(QWidget *parent);

    // The word of folder on show: its picture as the Learn window shows it (an empty box when it
    // cannot be loaded), its word, its category in the go-to list.
    void showWord(const QString &folder, const RecordingFolder::Item &item);

    // The go-to list's entries, category 1 first.
    void setCategories(const QStringList &entries);
    // The go-to list back on the category of the word on show.
    void setCategory(int category);

    void setStatus(const QString &text);
    LevelMeter *meter() const { return m_meter; }

    // Which controls work, as the steps say; edit: this window may change the words.
    void setButtons(const RecorderSteps::Buttons &on, bool edit);

    QList<QWidget *> focusOrder() const;

signals:
    void recordPressed();
    void stopPressed();
    void playPressed();
    void keepPressed();
    void skipPressed();
    void backPressed();
    void unrecordedPressed();
    void recordAllPressed();
    void otherLanguagePressed();
    void categoryChosen(int category);

private:
    QPushButton *m_record;
    QPushButton *m_stop;
    QPushButton *m_play;
    QPushButton *m_keep;
    QPushButton *m_skip;
    QPushButton *m_back;
    LevelMeter *m_meter;
    QComboBox *m_categories;
    QPushButton *m_unrecorded;
    QPushButton *m_recordAll;
    QPushButton *m_otherLanguage;
    QLabel *m_status;
    PictureBox *m_picture;
    WordLabel *m_word;
};
