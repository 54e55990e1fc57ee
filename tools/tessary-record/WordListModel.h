#pragma once

#include "RecordingFolder.h"
#include "VoiceStore.h"

#include <QDateTime>
#include <QHash>
#include <QIcon>
#include <QStandardItemModel>

// The folder's words for the word list: a row per category (its name, how many words of how
// many it may hold), under it a row per word with its picture and whether it has the family's
// voice. Each row says what it stands for through the roles below.
class WordListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Role {
        WordRole = Qt::UserRole + 1, // the word's place in the folder's list; -1 on a category row
        CategoryRole,                // the category, 1..5, of every row
    };

    explicit WordListModel(QObject *parent = nullptr);

    // The words of the folder in the catalogue's order, each with its voice; pictures from folder.
    void fill(const QString &folder, const QList<RecordingFolder::Item> &items, const QList<VoiceStore::Voice> &voices);

    // The row of a word, by its place in the list.
    QModelIndex wordIndex(int word) const;

private:
    // A word's picture as its icon, read again only when the file changed: the list is made anew
    // at every step of the recorder.
    QIcon icon(const QString &path);

    struct Icon
    {
        QDateTime modified;
        qint64 size = -1;
        QIcon icon;
    };
    QHash<QString, Icon> m_icons;
};
