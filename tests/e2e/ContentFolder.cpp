/*
 * Builds a throwaway program folder and later answers which item a colour or tone seen by the test
 * belongs to. fill() makes numbered items, which callers may still alter through category(), and
 * write() then puts program, pictures, sounds and catalogue on disk from that same list. The
 * lookups read the list and not the files, so a change made after write() leaves the two out of
 * step until write() runs again. Categories and positions count from 1, which leaves 0 free to
 * mean no match.
 */
#include "ContentFolder.h"

#include "support/SmallFolder.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cmath>

namespace {

// Saturated colours, none of them the program's greys, white, black or button face.
const QColor colourTable[] = {
    {230, 25, 75},  {60, 180, 75},  {0, 130, 200},   {255, 225, 25}, {145, 30, 180},  {70, 240, 240},
    {240, 50, 230}, {245, 130, 48}, {210, 245, 60},  {0, 128, 128},  {170, 110, 40},  {128, 0, 0},
    {0, 0, 128},    {128, 128, 0},  {250, 190, 212}, {120, 60, 255}, {255, 100, 100}, {0, 90, 40},
};

// Whole multiples of 50 Hz, so each falls on one bin of the detector's 20 ms windows; at least
// 100 Hz apart, and clear of the cues and of the chime a missing sound plays (880, 1318.5 Hz).
const int toneTable[] = {500,  600,  700,  1000, 1100, 1200, 1500, 1600, 1700,
                         1800, 1900, 2000, 2100, 2300, 2500, 2700, 2900, 3100};

// Samples per second of the written sounds. A tone has to stay below half of this, 11025 Hz, to be
// represented at all; the highest here is the 3300 Hz cue.
constexpr int wavRate = 22050;

} // namespace

ContentFolder::ContentFolder(QString path)
    : m_path(std::move(path))
{
}

// Numbers start at 1. Both tables hold 18 entries and wrap, so item 4 is the yellow {255, 225, 25}
// at 1000 Hz, and item 19 would share the colour and tone of item 1 while keeping its own file
// names. Lookups stay unambiguous only up to 18 items.
ContentFolder::Item ContentFolder::makeItem(int number)
{
    Item item;
    item.picture = QStringLiteral("item%1.png").arg(number);
    item.word = QStringLiteral("word%1").arg(number);
    item.sound = QStringLiteral("item%1.wav").arg(number);
    item.colour = colourTable[std::size_t(number - 1) % std::size(colourTable)];
    item.toneHz = toneTable[std::size_t(number - 1) % std::size(toneTable)];
    return item;
}

// Replaces whatever the categories held, so changes to single items belong after this call. The
// number runs on across categories: counts {3, 3, 4, 3, 3} give category 3 the items 7 to 10.
void ContentFolder::fill(const std::array<int, 5> &counts)
{
    int number = 0;
    for (int k = 1; k <= 5; ++k) {
        category(k).clear();
        for (int i = 0; i < counts[std::size_t(k - 1)]; ++i)
            category(k) << makeItem(++number);
    }
}

// Stops at the first failure and leaves what was already written in place. The reason goes through
// error without a null check, so callers must pass a real string.
bool ContentFolder::write(QString *error)
{
    const QDir dir(m_path);
    if (!dir.mkpath(QStringLiteral("pics")) || !dir.mkpath(QStringLiteral("sounds"))) {
        *error = QStringLiteral("cannot make %1").arg(m_path);
        return false;
    }
    const QString built = qEnvironmentVariable("TESSARY_PROGRAM_DIR") + QStringLiteral("/tessary");
    // QFile::copy refuses to overwrite, so a program left from an earlier write() has to go first.
    QFile::remove(program());
    if (!QFile::copy(built, program())
        || !QFile::setPermissions(program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        *error = QStringLiteral("cannot copy the built program %1 (is TESSARY_PROGRAM_DIR set?)").arg(built);
        return false;
    }

    // One block per category: a line with the item count, then one line per item. An empty
    // category still writes its "0" line, which keeps the later blocks in their places.
    QByteArray catalogue;
    for (const QList<Item> &items : m_categories) {
        catalogue += QByteArray::number(items.size()) + "\r\n";
        for (const Item &item : items) {
            catalogue += SmallFolder::itemLine(item.picture, item.word, item.sound) + "\r\n";
            if (item.writePicture) {
                QImage image(128, 128, QImage::Format_RGB32);
                image.fill(item.colour);
                if (!image.save(dir.filePath(QStringLiteral("pics/") + item.picture))) {
                    *error = QStringLiteral("cannot write picture %1").arg(item.picture);
                    return false;
                }
            }
            if (!writeTone(dir.filePath(QStringLiteral("sounds/") + item.sound), item.toneHz, item.toneMs)) {
                *error = QStringLiteral("cannot write sound %1").arg(item.sound);
                return false;
            }
        }
    }
    // Opened without the Text flag, so the CR LF line ends reach the file exactly as built above.
    QFile file(dir.filePath(QStringLiteral("picdata.txt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(catalogue) != catalogue.size()) {
        *error = QStringLiteral("cannot write picdata.txt");
        return false;
    }
    file.close();
    if (!writeTone(dir.filePath(QStringLiteral("sounds/ding.wav")), dingHz, cueMs)
        || !writeTone(dir.filePath(QStringLiteral("sounds/boing.wav")), boingHz, cueMs)) {
        *error = QStringLiteral("cannot write the answer cues");
        return false;
    }
    return true;
}

// Builds samples and header in memory, then writes both in one go; a short write counts as
// failure. At 300 ms there are 6615 frames, so 13230 data bytes and a RIFF size of 13266.
bool ContentFolder::writeTone(const QString &file, int hz, int ms)
{
    // 16-bit PCM mono, with 5 ms ramps so that neither end splashes into other frequencies.
    const int frames = wavRate * ms / 1000;
    const int ramp = wavRate * 5 / 1000;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < frames; ++i) {
        // The ramp is 110 frames long. The factor is 0 at the first and last frame, 0.5 at frame
        // 55, and 1 from frame 110 until the closing ramp.
        const double envelope = std::min({1.0, double(i) / ramp, double(frames - 1 - i) / ramp});
        // Peaks at half of full scale. The cast to qint16 matters: the stream writes as many bytes
        // as the type has, and the header promises two per sample.
        out << qint16(std::lround(0.5 * 32767 * envelope * std::sin(2 * M_PI * hz * double(i) / wavRate)));
    }
    QByteArray wav;
    QDataStream header(&wav, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    // Raw writes, because QDataStream's << would put a length in front of the text and break the
    // chunk layout.
    header.writeRawData("RIFF", 4);
    header << quint32(36 + data.size());
    header.writeRawData("WAVEfmt ", 8);
    header << quint32(16) << quint16(1) << quint16(1) << quint32(wavRate) << quint32(wavRate * 2) << quint16(2)
           << quint16(16);
    header.writeRawData("data", 4);
    header << quint32(data.size());
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(wav + data) == wav.size() + data.size();
}

// The two cues come first, then the words in catalogue order. Tones shared by several items appear
// once for each of them.
QList<int> ContentFolder::tones() const
{
    QList<int> list{dingHz, boingHz};
    for (const QList<Item> &items : m_categories)
        for (const Item &item : items)
            list << item.toneHz;
    return list;
}

// Allows 6 steps either way in each channel and ignores alpha: a red of 230 matches 224 to 236.
bool ContentFolder::sameColour(QRgb a, QColor b)
{
    return std::abs(qRed(a) - b.red()) <= 6 && std::abs(qGreen(a) - b.green()) <= 6
        && std::abs(qBlue(a) - b.blue()) <= 6;
}

// k must be 1 to 5, as it is not checked. The first match wins, so two items of one category need
// colours further apart than the tolerance.
int ContentFolder::itemOfColour(int k, QRgb colour) const
{
    const QList<Item> &items = m_categories[std::size_t(k - 1)];
    for (int i = 0; i < items.size(); ++i)
        if (sameColour(colour, items[i].colour))
            return i + 1;
    return 0;
}

// Compares exactly, unlike the colour lookup, so hz must be a nominal tone such as 600 and not a
// raw measurement like 598.
int ContentFolder::itemOfTone(int k, int hz) const
{
    const QList<Item> &items = m_categories[std::size_t(k - 1)];
    for (int i = 0; i < items.size(); ++i)
        if (items[i].toneHz == hz)
            return i + 1;
    return 0;
}
