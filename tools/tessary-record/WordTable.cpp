#include "WordTable.h"

WordTable::WordTable(int wordColumn, QWidget *parent)
    : QTableView(parent)
    , m_wordColumn(wordColumn)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(false);
}

void WordTable::editRow(int row)
{
    const QModelIndex word = model()->index(row, m_wordColumn);
    if (!word.isValid())
        return;
    setCurrentIndex(word);
    scrollTo(word);
    edit(word);
}

void WordTable::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const int row = currentIndex().row();
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (m_stay) {
        m_stay = false;
        editRow(row);
    } else if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::SubmitModelCache) {
        // Past the last word the table stays where it is: every word has been gone through.
        if (row + 1 < model()->rowCount())
            editRow(row + 1);
    } else if (hint == QAbstractItemDelegate::EditPreviousItem && row > 0) {
        editRow(row - 1);
    }
}
