#pragma once

#include "support/ContentFixture.h"

#include <QBuffer>
#include <QByteArray>
#include <QByteArrayList>
#include <QImage>
#include <QMap>
#include <QString>

#include <array>
#include <utility>
#include <vector>

// The small program folder of the tests that read a folder as a maker leaves it: five
// categories of three items each, p11.png, "w11", s11.wav and so on, each item on a line of its
// own with every field quoted, CRLF line ends. Line 1 is the first count; item i of category k
// stands on line 4(k-1) + 1 + i. The catalogue can be changed item by item, or written raw.
class SmallFolder
{
public:
    struct Item
    {
        QString picture, word, sound;
    };

    SmallFolder()
    {
        for (int k = 1; k <= 5; ++k)
            for (int i = 1; i <= 3; ++i)
                m_items[k - 1].push_back(defaultItem(k, i));
    }

    static Item defaultItem(int k, int i)
    {
        const QString n = QStringLiteral("%1%2").arg(k).arg(i);
        return {QStringLiteral("p") + n + QStringLiteral(".png"), QStringLiteral("w") + n,
                QStringLiteral("s") + n + QStringLiteral(".wav")};
    }
    static int lineOf(int k, int i) { return 4 * (k - 1) + 1 + i; }

    SmallFolder &item(int k, int i, const Item &item)
    {
        m_items[k - 1][i - 1] = item;
        return *this;
    }
    // The count line of category k says n, whatever number of items follows.
    SmallFolder &count(int k, const QByteArray &n)
    {
        m_counts[k - 1] = n;
        return *this;
    }
    // Item i of category k's line exactly as given.
    SmallFolder &rawItem(int k, int i, const QByteArray &line)
    {
        m_raw[{k, i}] = line;
        return *this;
    }
    // Text after the last item of Animals.
    SmallFolder &after(const QByteArray &text)
    {
        m_after = text;
        return *this;
    }
    SmallFolder &picture(int k, int i, const QString &name)
    {
        return item(k, i, {name, defaultItem(k, i).word, defaultItem(k, i).sound});
    }
    SmallFolder &word(int k, int i, const QString &word)
    {
        return item(k, i, {defaultItem(k, i).picture, word, defaultItem(k, i).sound});
    }
    SmallFolder &sound(int k, int i, const QString &name)
    {
        return item(k, i, {defaultItem(k, i).picture, defaultItem(k, i).word, name});
    }
    // n default items in every category.
    SmallFolder &itemsInEach(int n)
    {
        for (int k = 1; k <= 5; ++k)
            items(k, n);
        return *this;
    }
    SmallFolder &items(int k, int n)
    {
        m_items[k - 1].resize(n);
        for (int i = 1; i <= n; ++i)
            m_items[k - 1][i - 1] = defaultItem(k, i);
        return *this;
    }
    // n items in category k, all with item 1's picture and sound, each with a word of its own.
    SmallFolder &manyItems(int k, int n)
    {
        m_items[k - 1].resize(n);
        for (int i = 1; i <= n; ++i)
            m_items[k - 1][i - 1] = {defaultItem(k, 1).picture, QStringLiteral("many%1").arg(i),
                                     defaultItem(k, 1).sound};
        return *this;
    }
    // Every field on a line of its own, as the format allows.
    SmallFolder &oneFieldToALine()
    {
        m_fieldPerLine = true;
        return *this;
    }

    // An item's line, without its line end.
    static QByteArray itemLine(const QString &picture, const QString &word, const QString &sound)
    {
        return "\"" + picture.toUtf8() + "\",\"" + word.toUtf8() + "\",\"" + sound.toUtf8() + "\"";
    }

    // Writes the catalogue given, a small picture and the sound given for each default item,
    // and the answer cues.
    static bool write(const QString &root, const QByteArray &catalogue, const QByteArray &sound)
    {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray picture;
        QBuffer buffer(&picture);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        bool ok = ContentFixture::writeFile(root, QStringLiteral("picdata.txt"), catalogue);
        for (int k = 1; k <= 5; ++k) {
            for (int i = 1; i <= 3; ++i) {
                const Item it = defaultItem(k, i);
                ok = ok && ContentFixture::writeFile(root, QStringLiteral("pics/") + it.picture, picture);
                ok = ok && ContentFixture::writeFile(root, QStringLiteral("sounds/") + it.sound, sound);
            }
        }
        for (const char *cue : {"ding.wav", "boing.wav"})
            ok = ok && ContentFixture::writeFile(root, QStringLiteral("sounds/") + QLatin1String(cue), sound);
        return ok;
    }

    QByteArray catalogue() const
    {
        QByteArray out;
        for (int k = 1; k <= 5; ++k) {
            const std::vector<Item> &category = m_items[k - 1];
            out += (m_counts[k - 1].isNull() ? QByteArray::number(qsizetype(category.size())) : m_counts[k - 1])
                + "\r\n";
            for (int i = 1; i <= int(category.size()); ++i) {
                if (m_raw.contains({k, i})) {
                    out += m_raw.value({k, i}) + "\r\n";
                    continue;
                }
                const Item &it = category[i - 1];
                QByteArrayList quoted;
                for (const QString &f : {it.picture, it.word, it.sound})
                    quoted << "\"" + f.toUtf8() + "\"";
                out += quoted.join(m_fieldPerLine ? "\r\n" : ",") + "\r\n";
            }
        }
        return out + m_after;
    }

private:
    std::array<std::vector<Item>, 5> m_items;
    std::array<QByteArray, 5> m_counts;
    QMap<std::pair<int, int>, QByteArray> m_raw;
    QByteArray m_after;
    bool m_fieldPerLine = false;
};
