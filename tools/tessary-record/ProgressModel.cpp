#include "ProgressModel.h"

#include "ToolControls.h"

#include "WordRows.h"

#include "catalog/Catalog.h"
#include "media/ContentPath.h"

#include <QLocale>
#include <QPixmap>

ProgressModel::ProgressModel(QObject *parent)
    : QStandardItemModel(parent)
{
}

namespace {
// A cell of the table, to read and never to edit.
QStandardItem *cell(const QString &text = {})
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}
} // namespace

void ProgressModel::fill(const QString &folder, const ProgressSummary &summary)
{
    clear();
    setHorizontalHeaderLabels({tr("Word"), tr("Tries"), tr("Right"), tr("Last seen"), tr("Known")});
    const QList<ProgressSummary::Word> &words = summary.words();
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        int count = 0;
        int known = 0;
        QStandardItem *category = cell();
        category->setData(-1, WordRole);
        category->setData(k, CategoryRole);
        for (int i = 0; i < words.size(); ++i) {
            const ProgressSummary::Word &w = words[i];
            if (w.category != k)
                continue;
            ++count;
            known += w.known ? 1 : 0;
            QStandardItem *word = cell(w.word);
            word->setIcon(icon(folder, w.picture));
            word->setData(i, WordRole);
            word->setData(k, CategoryRole);
            word->setData(w.tries, TriesRole);
            word->setData(w.rights, RightsRole);
            word->setData(w.lastSeen, LastSeenRole);
            word->setData(w.known, KnownRole);
            QStandardItem *tries = cell(QString::number(w.tries));
            QStandardItem *rights = cell(QString::number(w.rights));
            for (QStandardItem *number : {tries, rights})
                number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QStandardItem *lastSeen = cell(w.lastSeen.isValid()
                                               ? QLocale().toString(w.lastSeen.toLocalTime(), QLocale::ShortFormat)
                                               : tr("never"));
            QStandardItem *isKnown = cell(w.known ? tr("Known") : w.tries > 0 ? tr("Not yet") : QString());
            if (w.known) {
                QFont bold = isKnown->font();
                bold.setBold(true);
                isKnown->setFont(bold);
            }
            category->appendRow({word, tries, rights, lastSeen, isKnown});
        }
        category->setText(tr("%1 (%2 of %3 known)").arg(Catalog::categoryName(k)).arg(known).arg(count));
        QList<QStandardItem *> row{category};
        while (row.size() < ColumnCount)
            row.append(cell());
        appendRow(row);
    }
}

QModelIndex ProgressModel::wordIndex(int word) const
{
    return WordRows::find(*this, WordRole, word);
}

QIcon ProgressModel::icon(const QString &folder, const QString &picture)
{
    const QString path = ContentPath::resolve(folder, QLatin1String(ContentPath::pictureFolder), picture).path;
    const auto known = m_icons.constFind(path);
    if (known != m_icons.cend())
        return *known;
    const QIcon read = ToolControls::pictureIcon(path);
    m_icons.insert(path, read);
    return read;
}
