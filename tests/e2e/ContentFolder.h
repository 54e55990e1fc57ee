#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <array>

// A program folder as a parent would set it up: a copy of the built program with a catalogue,
// pictures and sounds beside it. Every item is easy to recognise by machine: its picture is
// one flat colour and its sound one pure tone, each different from every other item's.
class ContentFolder
{
public:
    struct Item
    {
        QString picture; // file names as the catalogue gives them
        QString word;
        QString sound;
        QColor colour;
        int toneHz = 0;
        int toneMs = 300;
        bool writePicture = true; // false: the catalogue names a picture that is not there
    };

    // The answer cues, far from every word's tone and from the program's own chime.
    static constexpr int dingHz = 3300;
    static constexpr int boingHz = 300;
    static constexpr int cueMs = 200;

    // The folder is made at `path`, which may lie deep or have spaces in its name.
    explicit ContentFolder(QString path);

    // Categories 1..5 get `counts` ready-made items, numbered through all categories.
    void fill(const std::array<int, 5> &counts);
    QList<Item> &category(int k) { return m_categories[std::size_t(k - 1)]; }
    const Item &item(int k, int i) const { return m_categories[std::size_t(k - 1)][i - 1]; }

    // Writes everything; false with a reason when something could not be written.
    bool write(QString *error);

    QString path() const { return m_path; }
    QString program() const { return m_path + QStringLiteral("/tessary"); }
    // Every tone the program can play from this folder: the words' and the two cues.
    QList<int> tones() const;
    // The item of category k whose picture has this colour, 0 for none.
    int itemOfColour(int k, QRgb colour) const;
    // The item of category k whose word has this tone, 0 for none.
    int itemOfTone(int k, int hz) const;

    static bool sameColour(QRgb a, QColor b);

private:
    static Item makeItem(int number);
    static bool writeTone(const QString &file, int hz, int ms);

    QString m_path;
    std::array<QList<Item>, 5> m_categories;
};
