#include "WordTable.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

// Enter keeps the word and opens the next at once, as Tab does. Qt's own delegate keeps it only
// once the keys already waiting have been handled, so the first letters of the next word, typed
// while the window was busy (writing picdata.txt, a machine voice made again), went into the
// word just left.
class WordDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
};

} // namespace

WordTable::WordTable(int wordColumn, QWidget *parent)
    : QTableView(parent)
    , m_wordColumn(wordColumn)
{
    setItemDelegate(new WordDelegate(this));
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
