#include "WordListModel.h"

#include "ToolControls.h"

#include "WordRows.h"

#include "catalog/Catalog.h"
#include "media/ContentPath.h"

#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

WordListModel::WordListModel(QObject *parent)
    : QStandardItemModel(parent)
{
}

void WordListModel::fill(const QString &folder, const QList<RecordingFolder::Item> &items,
                         const QList<VoiceStore::Voice> &voices)
{
    clear();
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        const int count = int(std::count_if(items.cbegin(), items.cend(),
                                            [k](const RecordingFolder::Item &it) { return it.category == k; }));
        auto *category = new QStandardItem(
            tr("%1 (%2 of %3)").arg(Catalog::categoryName(k)).arg(count).arg(Catalog::capacity));
        category->setEditable(false);
        category->setData(-1, WordRole);
        category->setData(k, CategoryRole);
        for (int i = 0; i < items.size(); ++i) {
            const RecordingFolder::Item &it = items[i];
            if (it.category != k)
                continue;
            QString text = it.word;
            if (voices[i] == VoiceStore::Voice::Recorded)
                text += tr("  (your voice)");
            else if (voices[i] == VoiceStore::Voice::Machine)
                text += tr("  (machine voice)");
            else if (voices[i] == VoiceStore::Voice::Chime || voices[i] == VoiceStore::Voice::Missing)
                text += tr("  (silent)");
            auto *row = new QStandardItem(text);
            row->setEditable(false);
            row->setData(i, WordRole);
            row->setData(k, CategoryRole);
            row->setIcon(
                icon(ContentPath::resolve(folder, QLatin1String(ContentPath::pictureFolder), it.picture).path));
            category->appendRow(row);
        }
        appendRow(category);
    }
}

QIcon WordListModel::icon(const QString &path)
{
    const QFileInfo file(path);
    Icon &known = m_icons[path];
    if (known.size != file.size() || known.modified != file.lastModified()) {
        known = {file.lastModified(), file.size(), ToolControls::pictureIcon(path)};
    }
    return known.icon;
}

QModelIndex WordListModel::wordIndex(int word) const
{
    return WordRows::find(*this, WordRole, word);
}
