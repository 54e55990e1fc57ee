#include "WordListPanel.h"

#include "ToolControls.h"
#include "WordListModel.h"
#include "catalog/Catalog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeView>

WordListPanel::WordListPanel(QWidget *parent)
    : QWidget(parent)
    , m_model(new WordListModel(this))
    , m_list(new QTreeView(this))
{
    using namespace ToolControls;
    m_list->setObjectName(QStringLiteral("words"));
    m_list->setAccessibleName(tr("Words"));
    m_list->setModel(m_model);
    m_list->setHeaderHidden(true);
    m_list->setIconSize(QSize(32, 32));
    m_list->setRootIsDecorated(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setMinimumSize(240, 200);
    m_add = button(tr("&Add word..."), QStringLiteral("addWord"), this);
    m_change = button(tr("&Change..."), QStringLiteral("change"), this);
    m_remove = button(tr("&Remove..."), QStringLiteral("remove"), this);
    m_up = button(tr("Up"), QStringLiteral("up"), this);
    m_down = button(tr("Down"), QStringLiteral("down"), this);
    m_undo = button(tr("&Undo"), QStringLiteral("undo"), this);
    // The children whose play Tessary keeps: not the folder's words, so never resting.
    m_children = button(tr("C&hildren..."), QStringLiteral("children"), this);
    m_progress = button(tr("&Progress..."), QStringLiteral("progress"), this);
    m_moveTo = list(QStringLiteral("moveTo"), this);
    m_moveTo->addItem(tr("(a category)"));
    for (int k = 1; k <= Catalog::categoryCount; ++k)
        m_moveTo->addItem(Catalog::categoryName(k));

    // The list takes every pixel the window can spare; the edits below it, in rows.
    auto *edits = new QHBoxLayout;
    for (QWidget *b : {m_add, m_change, m_remove})
        edits->addWidget(b);
    auto *moves = new QHBoxLayout;
    moves->addWidget(m_up);
    moves->addWidget(m_down);
    moves->addWidget(label(tr("&Move to"), m_moveTo, this));
    moves->addWidget(m_moveTo, 1);
    auto *undo = new QHBoxLayout;
    undo->addWidget(m_undo);
    undo->addStretch();
    undo->addWidget(m_children);
    undo->addWidget(m_progress);
    auto *panel = new QVBoxLayout(this);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(m_list, 1);
    panel->addLayout(edits);
    panel->addLayout(moves);
    panel->addLayout(undo);

    connect(m_add, &QAbstractButton::clicked, this, &WordListPanel::addPressed);
    connect(m_change, &QAbstractButton::clicked, this, &WordListPanel::changePressed);
    connect(m_remove, &QAbstractButton::clicked, this, &WordListPanel::removePressed);
    connect(m_up, &QAbstractButton::clicked, this, [this] { emit movePressed(-1); });
    connect(m_down, &QAbstractButton::clicked, this, [this] { emit movePressed(+1); });
    connect(m_undo, &QAbstractButton::clicked, this, &WordListPanel::undoPressed);
    connect(m_children, &QAbstractButton::clicked, this, &WordListPanel::childrenPressed);
    connect(m_progress, &QAbstractButton::clicked, this, &WordListPanel::progressPressed);
    connect(m_moveTo, &QComboBox::activated, this, [this](int row) {
        if (row > 0)
            emit moveToChosen(row);
    });
    // Queued: showing the word fills the list anew, which must not happen inside the list's own
    // key handling.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &row) {
        if (row.isValid())
            QMetaObject::invokeMethod(
                this, [this, word = row.data(WordListModel::WordRole).toInt()] { emit highlighted(word); },
                Qt::QueuedConnection);
    });
}

void WordListPanel::showWords(const QString &folder, const QList<RecordingFolder::Item> &items,
                              const QList<VoiceStore::Voice> &voices, int current)
{
    // The list made anew says nothing: only the parent's own highlight moves to a word.
    const QSignalBlocker quiet(m_list->selectionModel());
    m_model->fill(folder, items, voices);
    const int open = current >= 0 && current < items.size() ? items[current].category : 0;
    for (int k = 1; k <= Catalog::categoryCount; ++k)
        m_list->setExpanded(m_model->index(k - 1, 0), k == open);
    const QModelIndex shown = m_model->wordIndex(current);
    if (shown.isValid()) {
        m_list->setCurrentIndex(shown);
        m_list->scrollTo(shown);
    }
}

int WordListPanel::highlightedCategory() const
{
    const QModelIndex row = m_list->currentIndex();
    return row.isValid() && row.data(WordListModel::WordRole).toInt() < 0
        ? row.data(WordListModel::CategoryRole).toInt()
        : 0;
}

void WordListPanel::setWorks(const Works &works)
{
    m_list->setEnabled(works.list);
    m_children->setEnabled(works.list);
    m_progress->setEnabled(works.list);
    for (QWidget *control : std::initializer_list<QWidget *>{m_add, m_change, m_remove, m_moveTo})
        control->setEnabled(works.list && works.edit);
    // A category highlighted says where a new word goes; no word is highlighted to act on.
    const bool onWord = works.list && works.edit && highlightedCategory() == 0;
    m_change->setEnabled(onWord);
    m_remove->setEnabled(onWord);
    m_up->setEnabled(onWord && works.up);
    m_down->setEnabled(onWord && works.down);
    m_undo->setEnabled(works.list && works.edit && !works.undoable.isEmpty());
    m_undo->setToolTip(works.undoable.isEmpty() ? QString() : tr("Undo: %1").arg(works.undoable));
    m_undo->setAccessibleDescription(m_undo->toolTip());
}

void WordListPanel::resetMoveTo()
{
    m_moveTo->setCurrentIndex(0);
}

QList<QWidget *> WordListPanel::focusOrder() const
{
    return {m_add, m_change, m_remove, m_up, m_down, m_moveTo, m_undo, m_children, m_progress, m_list};
}
