#pragma once

#include <QTableView>

// A table whose one column of words is typed in, row after row: Tab or Enter keeps the word
// typed and opens the next row's, Shift+Tab the row before's; the editor opens with the word
// selected, so typing replaces it.
class WordTable : public QTableView
{
    Q_OBJECT

public:
    WordTable(int wordColumn, QWidget *parent);

    // The row's word, opened to be typed.
    void editRow(int row);
    // The word just kept was refused: its row stays open instead of moving on.
    void stayOnRow() { m_stay = true; }

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    int m_wordColumn;
    bool m_stay = false;
};
