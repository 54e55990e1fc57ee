#pragma once

#include "RecordingFolder.h"
#include "VoiceStore.h"

#include <QWidget>

class QComboBox;
class QPushButton;
class QTreeView;
class WordListModel;

// Beside the recorder: the folder's words in a tree, a category over its words, and the changes a
// parent makes to them (add, change, remove, up, down, move to another category, undo). The word
// highlighted, by a click or by the keys, is the word shown and acted on; a category highlighted
// says where a new word goes.
class WordListPanel : public QWidget
{
    Q_OBJECT

public:
    explicit WordListPanel(QWidget *parent);

    // The words anew, the current one highlighted and its category open; says nothing of it.
    void showWords(const QString &folder, const QList<RecordingFolder::Item> &items,
                   const QList<VoiceStore::Voice> &voices, int current);

    // The category of the highlighted row when it is a category's, else 0.
    int highlightedCategory() const;

    // What works: the list and the Progress window (nothing is being recorded), the edits (and
    // this window may make them), moving the word shown up or down, and undoing (what the last
    // change was, or empty).
    struct Works
    {
        bool list = false;
        bool edit = false;
        bool up = false;
        bool down = false;
        QString undoable;
    };
    void setWorks(const Works &works);

    // The move-to list back on its "(a category)".
    void resetMoveTo();

    QList<QWidget *> focusOrder() const;

signals:
    // A word highlighted (its place in the folder's list), or a category (-1); after the list's
    // own handling of the key or click is over.
    void highlighted(int word);
    void addPressed();
    void changePressed();
    void removePressed();
    void movePressed(int step);
    void moveToChosen(int category);
    void undoPressed();
    void childrenPressed();
    void progressPressed();

private:
    WordListModel *m_model;
    QTreeView *m_list;
    QPushButton *m_add;
    QPushButton *m_change;
    QPushButton *m_remove;
    QPushButton *m_up;
    QPushButton *m_down;
    QPushButton *m_undo;
    QPushButton *m_children;
    QPushButton *m_progress;
    QComboBox *m_moveTo;
};
