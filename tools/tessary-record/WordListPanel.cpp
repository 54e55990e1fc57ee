#include "WordListPanel.h"

#include "ToolControls.h"
#include "WordListModel.h"
#include "catalog/Catalog.h"
#include "widgets/Caption.h"
#include "widgets/CommandButton.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTreeView>

WordListPanel::WordListPanel(QWidget *parent)
    : QWidget(parent)
    , m_model(new WordListModel(this))
    , m_list(new QTreeView(this))
{
    m_list->setObjectName(QStringLiteral("words"));
    m_list->setGeometry(0, 16, 280, 198);
    // On the button face like the other controls, not on the window's grey.
    QPalette face = m_list->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    m_list->setPalette(face);
    m_list->setModel(m_model);
    m_list->setHeaderHidden(true);
    m_list->setIconSize(QSize(32, 32));
    m_list->setRootIsDecorated(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_add = ToolControls::button(tr("Add word..."), {0, 224, 91, 28}, QStringLiteral("addWord"), this);
    m_change = ToolControls::button(tr("Change..."), {95, 224, 91, 28}, QStringLiteral("change"), this);
    m_remove = ToolControls::button(tr("Remove..."), {190, 224, 90, 28}, QStringLiteral("remove"), this);
    m_up = ToolControls::button(tr("Up"), {0, 264, 44, 28}, QStringLiteral("up"), this);
    m_down = ToolControls::button(tr("Down"), {48, 264, 44, 28}, QStringLiteral("down"), this);
    m_undo = ToolControls::button(tr("&Undo"), {0, 296, 92, 28}, QStringLiteral("undo"), this);
    ToolControls::caption(tr("Move to"), {100, 269, 48, 17}, this)->setTransparent();
    m_moveTo = ToolControls::list({148, 265, 132, 26}, QStringLiteral("moveTo"), this);
    m_moveTo->addItem(tr("(a category)"));
    for (int k = 1; k <= Catalog::categoryCount; ++k)
        m_moveTo->addItem(Catalog::categoryName(k));

    connect(m_add, &QAbstractButton::clicked, this, &WordListPanel::addPressed);
    connect(m_change, &QAbstractButton::clicked, this, &WordListPanel::changePressed);
    connect(m_remove, &QAbstractButton::clicked, this, &WordListPanel::removePressed);
    connect(m_up, &QAbstractButton::clicked, this, [this] { emit movePressed(-1); });
    connect(m_down, &QAbstractButton::clicked, this, [this] { emit movePressed(+1); });
    connect(m_undo, &QAbstractButton::clicked, this, &WordListPanel::undoPressed);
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

void WordListPanel::disable()
{
    for (QWidget *control : focusOrder())
        control->setEnabled(false);
}

void WordListPanel::resetMoveTo()
{
    m_moveTo->setCurrentIndex(0);
}

QList<QWidget *> WordListPanel::focusOrder() const
{
    return {m_add, m_change, m_remove, m_up, m_down, m_moveTo, m_undo, m_list};
}
