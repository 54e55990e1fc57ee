#pragma once

#include "MachineVoice.h"

#include <QDialog>

class CatalogEditor;
class FolderWords;
class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class WindowRunner;
class WordTable;

// Words in another language: every word of the folder beside its picture in one table, to be
// typed anew in the family's language, each written as soon as the parent leaves it, as every
// edit of the tool is (CatalogEditor). Until a word has the family's voice the program says the
// voice it had; where a synthesiser says the language, a machine's voice may stand in instead.
class RetypeDialog : public QDialog
{
    Q_OBJECT

public:
    enum Column { PictureColumn, CategoryColumn, BeforeColumn, WordColumn };
    // What closing asks for besides: Record all, next.
    static constexpr int recordAllCode = 2;

    // language: the one to offer a machine voice in first (a locale's name), the tool's own;
    // voices: the synthesisers' voices to offer (a test gives its own).
    RetypeDialog(QWidget *parent, WindowRunner &runner, FolderWords &words, CatalogEditor &editor,
                 const QString &language, QList<MachineVoice::Voice> voices = MachineVoice::installed());

    // How many words were typed anew, and given a machine voice.
    int changed() const { return m_changed; }
    int machineVoices() const { return m_machineVoices; }
    // What the parent did here, for the window's status line; empty when nothing changed.
    QString summary() const;

private:
    // The table from the folder's words as they are now.
    void fill();
    void wordTyped(int row, const QString &typed);
    // Every word without the family's voice said by the chosen machine voice and kept.
    void useMachineVoice();
    // The word at index said by the voice and kept as its sound.
    Result<> keepMachineVoice(int index, const MachineVoice::Voice &voice);
    void tell(const QString &text);

    WindowRunner &m_runner;
    FolderWords &m_words;
    CatalogEditor &m_editor;
    QList<MachineVoice::Voice> m_voices;
    int m_changed = 0;
    int m_machineVoices = 0;
    bool m_quiet = false; // the table is being filled, not typed in

    QStandardItemModel *m_model;
    WordTable *m_table;
    QLabel *m_status;
    QComboBox *m_voice = nullptr;
    QPushButton *m_machine = nullptr;
};
