// The shipped content pack (content/) and the images compiled into the program: the catalogue
// reads with the program's own reader, every file it names is there and usable, every picture is
// a light card filling its box with an object whose whole edge stands out from the card, and has
// a twin of twice the size for denser screens, no two items of a category look alike, no word is
// cut shorter than its own length on the raw synthesis, and every compiled-in image has the size
// its window expects.

#include "catalog/Catalog.h"
#include "catalog/CatalogReader.h"
#include "core/ProgramError.h"
#include "media/ContentPath.h"
#include "media/PictureLoader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QHash>
#include <QSet>
#include <QtTest>

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

const char *const categoryNames[] = {"Foods", "Kitchen", "Around the House", "Clothing", "Animals"};

// The inside of the 137-pixel picture boxes: every picture fills it, card and all.
constexpr int pictureBoxInside = 133;

// White or cream: light, and never cooler than neutral, so it stands out from the box's grey
// (#D4D0C8) behind it.
bool isCardColour(QRgb p)
{
    return qAlpha(p) == 255 && qRed(p) >= 0xF0 && qGreen(p) >= 0xE8 && qBlue(p) >= 0xD8 && qRed(p) >= qGreen(p)
        && qGreen(p) >= qBlue(p);
}

bool isNear(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

struct LookalikePair
{
    QString first, second, why;
};

// WCAG's relative luminance and contrast ratio: 1 for equal colours, 21 for black on white.
double luminance(QRgb p)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where the object's edge fades into its card. The card is every pixel within
// `objectTolerance` of the card's colour (in each channel) that joins the picture's border
// through others like it (left, right, above, below); the object's silhouette is the rest, pale
// patches inside it included. Its edge is every silhouette pixel beside a card pixel. An edge
// pixel is told from the card when a pixel within `reach` of it (a square, so that an
// anti-aliased rim counts with the line behind it) has a contrast of at least 3 : 1 against the
// card, the least WCAG asks of a graphic's boundary. Returns how many edge pixels there are and
// which are not told from the card.
struct EdgeReport
{
    int edgePixels = 0;
    QList<QPoint> faded;
};

constexpr int objectTolerance = 16;
constexpr double edgeContrast = 3.0;

EdgeReport edgeAgainstCard(const QImage &argb, QRgb card, int reach)
{
    const int w = argb.width(), h = argb.height();
    std::vector<char> isCard(std::size_t(w) * h, 0);
    QList<QPoint> todo;
    const auto visit = [&](int x, int y) {
        char &seen = isCard[std::size_t(y) * w + x];
        if (!seen && isNear(argb.pixel(x, y), card, objectTolerance)) {
            seen = 1;
            todo.append(QPoint(x, y));
        }
    };
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        if (p.x() > 0)
            visit(p.x() - 1, p.y());
        if (p.x() + 1 < w)
            visit(p.x() + 1, p.y());
        if (p.y() > 0)
            visit(p.x(), p.y() - 1);
        if (p.y() + 1 < h)
            visit(p.x(), p.y() + 1);
    }
    const auto cardAt = [&](int x, int y) { return isCard[std::size_t(y) * w + x] != 0; };

    EdgeReport report;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (cardAt(x, y))
                continue;
            const bool edge = (x > 0 && cardAt(x - 1, y)) || (x + 1 < w && cardAt(x + 1, y))
                || (y > 0 && cardAt(x, y - 1)) || (y + 1 < h && cardAt(x, y + 1));
            if (!edge)
                continue;
            ++report.edgePixels;
            bool told = false;
            for (int ny = std::max(0, y - reach); ny <= std::min(h - 1, y + reach) && !told; ++ny)
                for (int nx = std::max(0, x - reach); nx <= std::min(w - 1, x + reach) && !told; ++nx)
                    told = contrast(argb.pixel(nx, ny), card) >= edgeContrast;
            if (!told)
                report.faded.append(QPoint(x, y));
        }
    }
    return report;
}

QString sourceDir()
{
    return qEnvironmentVariable("TESSARY_SOURCE_DIR");
}

QString contentPath(const QString &relative)
{
    return sourceDir() + QStringLiteral("/content/") + relative;
}

// "cat.png" gives "cat@2x.png", as the program names a picture's twin.
QString twinOf(const QString &name)
{
    return ContentPath::twinName(name);
}

// A small table of the generator's: lines of tab-separated fields, # starting a comment.
QList<QStringList> readTable(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return {};
    }
    QList<QStringList> rows;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
            rows.append(line.split(u'\t'));
    }
    return rows;
}

struct Sound
{
    bool loaded = false;
    QString error;
    SDL_AudioSpec spec{};
    double seconds = 0;
    double rms = 0;         // of the whole sound, 1.0 = full scale
    double leadSilence = 0; // seconds before the first sample above the silence level
    double tailSilence = 0; // seconds after the last one
};

// Decodes a WAV with SDL, as the player does, and measures it. Only 16-bit samples are measured.
Sound loadSound(const QString &path)
{
    Sound sound;
    Uint8 *buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(QFile::encodeName(path).constData(), &sound.spec, &buffer, &length)) {
        sound.error = QString::fromUtf8(SDL_GetError());
        return sound;
    }
    sound.loaded = true;
    if (sound.spec.format == AUDIO_S16LSB && sound.spec.channels > 0 && sound.spec.freq > 0) {
        const auto *samples = reinterpret_cast<const qint16 *>(buffer);
        const qsizetype count = length / sizeof(qint16);
        const double rate = double(sound.spec.freq) * sound.spec.channels;
        sound.seconds = count / rate;
        double sum = 0;
        qsizetype first = -1, last = -1;
        for (qsizetype i = 0; i < count; ++i) {
            const double v = samples[i] / 32768.0;
            sum += v * v;
            if (std::abs(v) > 0.01) { // -40 dBFS
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        sound.rms = count > 0 ? std::sqrt(sum / count) : 0;
        sound.leadSilence = first < 0 ? sound.seconds : first / rate;
        sound.tailSilence = last < 0 ? sound.seconds : (count - 1 - last) / rate;
    }
    SDL_FreeWAV(buffer);
    return sound;
}

} // namespace

class ContentTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileIsWindowsTextOneItemALine();
    void categorySizesAndWords_data();
    void categorySizesAndWords();
    void noLookalikesInACategory_data();
    void noLookalikesInACategory();
    void pictures_data();
    void pictures();
    void objectEdgesStandOut_data();
    void objectEdgesStandOut();
    void twins_data();
    void twins();
    void sounds_data();
    void sounds();
    void wordsAreWhole_data();
    void wordsAreWhole();
    void loudnessIsEven();
    void resourceImages_data();
    void resourceImages();

private:
    QByteArray m_bytes;
    std::optional<Catalog> m_catalog;
    QList<LookalikePair> m_lookalikes;
    QHash<QString, double> m_wordExtents; // sound file, seconds

    void addPictureRows() const;

    int count(int category) const { return m_catalog->count(category); }
    const Catalog::Item &item(int i, int category) const { return m_catalog->item(category, i); }
};

void ContentTest::initTestCase()
{
    QVERIFY2(!sourceDir().isEmpty(), "TESSARY_SOURCE_DIR is not set");
    QFile file(contentPath(QStringLiteral("picdata.txt")));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName() + ": " + file.errorString()));
    m_bytes = file.readAll();

    QString error;
    try {
        m_catalog = CatalogReader::read(m_bytes).catalog;
    } catch (const ProgramError &e) {
        error = e.message();
    }
    QVERIFY2(m_catalog.has_value(), qPrintable(QStringLiteral("picdata.txt does not read: ") + error));

    // The generator's reviewed table: word, word, why; # starts a comment.
    QFile table(sourceDir() + QStringLiteral("/maker/lookalikes.tsv"));
    QVERIFY2(table.open(QIODevice::ReadOnly | QIODevice::Text),
             qPrintable(table.fileName() + ": " + table.errorString()));
    int lineNumber = 0;
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).chopped(1);
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        QVERIFY2(
            fields.size() == 3 && !fields[0].isEmpty() && !fields[1].isEmpty() && fields[0] != fields[1]
                && !fields[2].trimmed().isEmpty(),
            qPrintable(QStringLiteral("lookalikes.tsv line %1 is not word, word, why: %2").arg(lineNumber).arg(line)));
        m_lookalikes.append({fields[0], fields[1], fields[2]});
    }
    QVERIFY2(!m_lookalikes.isEmpty(), "lookalikes.tsv lists no pairs");

    // The generator's measure of every word on its raw synthesis: sound file, seconds.
    QString tableError;
    const QList<QStringList> extents = readTable(sourceDir() + QStringLiteral("/maker/word-extents.tsv"), &tableError);
    QVERIFY2(tableError.isEmpty(), qPrintable(tableError));
    for (const QStringList &row : extents) {
        bool ok = false;
        const double seconds = row.value(1).toDouble(&ok);
        QVERIFY2(row.size() == 2 && ok && seconds > 0,
                 qPrintable(QStringLiteral("word-extents.tsv: not sound file, seconds: %1").arg(row.join(u'\t'))));
        m_wordExtents.insert(row[0], seconds);
    }
}

// The reader ignores anything after category 5 and never resynchronises on lines, so a stray
// or missing line can still read; the file itself must say exactly what was read.
void ContentTest::fileIsWindowsTextOneItemALine()
{
    QVERIFY2(m_bytes.endsWith("\r\n"), "the last line has no CRLF");
    for (qsizetype i = 0; i < m_bytes.size(); ++i) {
        const char c = m_bytes[i];
        if (c == '\n')
            QVERIFY2(i > 0 && m_bytes[i - 1] == '\r', qPrintable(QStringLiteral("bare LF at byte %1").arg(i)));
        else if (c == '\r')
            QVERIFY2(i + 1 < m_bytes.size() && m_bytes[i + 1] == '\n',
                     qPrintable(QStringLiteral("bare CR at byte %1").arg(i)));
        else
            QVERIFY2(c >= 0x20 && c < 0x7F, qPrintable(QStringLiteral("not printable ASCII at byte %1").arg(i)));
    }

    static const QRegularExpression itemLine(
        QStringLiteral("^\"([a-z0-9]+(?:-[a-z0-9]+)*)\\.png\",\"((?:[a-z]+|[A-Z]+)(?:[ "
                       "-][a-z]+)*)\",\"([a-z0-9]+(?:-[a-z0-9]+)*)\\.wav\"$"));
    const QStringList lines = QString::fromLatin1(m_bytes.chopped(2)).split(QStringLiteral("\r\n"));
    qsizetype line = 0;
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        QVERIFY2(line < lines.size(), "the file ends early");
        QCOMPARE(lines[line++], QString::number(count(k)));
        for (int i = 1; i <= count(k); ++i) {
            QVERIFY2(line < lines.size(), "the file ends early");
            const QString text = lines[line++];
            const auto match = itemLine.match(text);
            QVERIFY2(match.hasMatch(),
                     qPrintable(
                         QStringLiteral("line %1 is not \"name.png\",\"word\",\"name.wav\": %2").arg(line).arg(text)));
            QCOMPARE(match.captured(1) + QStringLiteral(".png"), item(i, k).picture);
            QCOMPARE(match.captured(2), item(i, k).word);
            QCOMPARE(match.captured(3) + QStringLiteral(".wav"), item(i, k).sound);
        }
    }
    QCOMPARE(line, lines.size());
}

void ContentTest::categorySizesAndWords_data()
{
    QTest::addColumn<int>("category");
    for (int k = 1; k <= Catalog::categoryCount; ++k)
        QTest::addRow("%d %s", k, categoryNames[k - 1]) << k;
}

void ContentTest::categorySizesAndWords()
{
    QFETCH(int, category);
    QVERIFY2(count(category) >= 18 && count(category) <= 50,
             qPrintable(QStringLiteral("%1 items").arg(count(category))));
    QSet<QString> words;
    for (int i = 1; i <= count(category); ++i) {
        const QString word = item(i, category).word;
        QVERIFY2(!words.contains(word), qPrintable(QStringLiteral("'%1' twice").arg(word)));
        words.insert(word);
    }
}

void ContentTest::noLookalikesInACategory_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("why");
    for (const LookalikePair &pair : m_lookalikes)
        QTest::addRow("%s / %s", qPrintable(pair.first), qPrintable(pair.second))
            << pair.first << pair.second << pair.why;
}

// The Match Game shows three items of one category and counts one as right: a look-alike beside
// the answer would tell a child who is right that they are wrong.
void ContentTest::noLookalikesInACategory()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, why);
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        QStringList words;
        for (int i = 1; i <= count(k); ++i)
            words.append(item(i, k).word);
        QVERIFY2(
            !(words.contains(first) && words.contains(second)),
            qPrintable(
                QStringLiteral("%1 has both \"%2\" and \"%3\": %4").arg(categoryNames[k - 1], first, second, why)));
    }
}

void ContentTest::addPictureRows() const
{
    QTest::addColumn<QString>("name");
    QSet<QString> seen;
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        for (int i = 1; i <= count(k); ++i) {
            const QString name = item(i, k).picture;
            if (!seen.contains(name))
                QTest::addRow("%s", qPrintable(name)) << name;
            seen.insert(name);
        }
    }
}

void ContentTest::pictures_data()
{
    addPictureRows();
}

void ContentTest::pictures()
{
    QFETCH(QString, name);
    QImageReader reader(contentPath(QStringLiteral("pics/") + name));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.fileName() + ": " + reader.errorString()));
    // Filling the box's inside exactly: smaller would leave a grey strip at the right and bottom.
    QCOMPARE(image.size(), QSize(pictureBoxInside, pictureBoxInside));

    // A plain light card: the whole outer ring of pixels is one white or cream colour.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    const QRgb card = argb.pixel(0, 0);
    QVERIFY2(
        isCardColour(card),
        qPrintable(
            QStringLiteral("the card is #%1, neither white nor cream").arg(card & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            if (x > 1 && x < w - 2 && y > 1 && y < h - 2)
                continue;
            QVERIFY2(isNear(argb.pixel(x, y), card, 4),
                     qPrintable(QStringLiteral("the edge at %1,%2 is not the card's colour").arg(x).arg(y)));
        }
    }

    // The object itself fills most of the card.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (isNear(argb.pixel(x, y), card, 12))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    QVERIFY2(right >= 0, "the picture is empty");
    const int span = std::max(right - left + 1, bottom - top + 1);
    QVERIFY2(span >= w * 3 / 4 || span >= h * 3 / 4,
             qPrintable(QStringLiteral("the picture spans only %1 pixels").arg(span)));
}

void ContentTest::objectEdgesStandOut_data()
{
    addPictureRows();
}

// White and pale things on the cream card (a plate, milk, a sheep) must not fade into it: the
// object's whole edge is told from the card, in the picture and in its twin.
void ContentTest::objectEdgesStandOut()
{
    QFETCH(QString, name);
    for (const auto &[file, scale] : {std::pair{name, 1}, std::pair{twinOf(name), 2}}) {
        QImageReader reader(contentPath(QStringLiteral("pics/") + file));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(reader.fileName() + ": " + reader.errorString()));
        // Two pixels of the picture: an anti-aliased rim and the line behind it.
        const EdgeReport report = edgeAgainstCard(image, image.pixel(0, 0), 2 * scale);
        QVERIFY2(report.edgePixels > 0, qPrintable(file + QStringLiteral(": no object on the card")));
        if (!report.faded.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1: %2 of %3 edge pixels fade into the card (contrast under %4 : 1), "
                                            "the first at %5,%6")
                                 .arg(file)
                                 .arg(report.faded.size())
                                 .arg(report.edgePixels)
                                 .arg(edgeContrast)
                                 .arg(report.faded.first().x())
                                 .arg(report.faded.first().y())));
    }
}

void ContentTest::twins_data()
{
    addPictureRows();
}

// Every picture has its twin for screens of twice the density: exactly twice its size, and the
// same picture, drawn finer, as the program tells it.
void ContentTest::twins()
{
    QFETCH(QString, name);
    QImageReader pictureReader(contentPath(QStringLiteral("pics/") + name));
    const QImage picture = pictureReader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!picture.isNull(), qPrintable(pictureReader.fileName() + ": " + pictureReader.errorString()));
    QImageReader twinReader(contentPath(QStringLiteral("pics/") + twinOf(name)));
    QImage twin = twinReader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!twin.isNull(), qPrintable(twinReader.fileName() + ": " + twinReader.errorString()));
    QCOMPARE(twin.size(), picture.size() * 2);

    // Each is drawn from the artwork at its own size, outline and all, so they differ by a few
    // shades along the lines; the program takes the twin only when it is the same picture.
    QVERIFY2(PictureLoader::isTwinOf(twin, picture), "the twin, scaled down, is not the picture");
}

void ContentTest::sounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("longest");
    QSet<QString> seen;
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        for (int i = 1; i <= count(k); ++i) {
            const QString name = item(i, k).sound;
            if (!seen.contains(name))
                QTest::addRow("%s", qPrintable(name)) << name << 1.5;
            seen.insert(name);
        }
    }
    // The answer cues hold up the next try, so they stay short.
    QTest::addRow("cue ding.wav") << QStringLiteral("ding.wav") << 0.7;
    QTest::addRow("cue boing.wav") << QStringLiteral("boing.wav") << 0.7;
}

void ContentTest::sounds()
{
    QFETCH(QString, name);
    QFETCH(double, longest);
    const Sound sound = loadSound(contentPath(QStringLiteral("sounds/") + name));
    QVERIFY2(sound.loaded, qPrintable(sound.error));
    QCOMPARE(sound.spec.format, SDL_AudioFormat(AUDIO_S16LSB));
    QCOMPARE(int(sound.spec.channels), 1);
    QCOMPARE(sound.spec.freq, 22050);
    QVERIFY2(sound.seconds >= 0.15 && sound.seconds <= longest,
             qPrintable(QStringLiteral("lasts %1 s").arg(sound.seconds)));
    QVERIFY2(sound.rms > 0.05, qPrintable(QStringLiteral("RMS %1 of full scale: too quiet").arg(sound.rms)));
    // Trimmed: the sound starts and ends at once, so the picture and the word stay together. A
    // word's own quiet start and end (the hold before the t of "turtle", the m of "broom" dying
    // away) and its 40 ms of margin lie under the silence level too.
    QVERIFY2(sound.leadSilence < 0.1, qPrintable(QStringLiteral("%1 s of silence first").arg(sound.leadSilence)));
    QVERIFY2(sound.tailSilence < 0.15, qPrintable(QStringLiteral("%1 s of silence last").arg(sound.tailSilence)));
}

void ContentTest::wordsAreWhole_data()
{
    QTest::addColumn<QString>("name");
    QSet<QString> seen;
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        for (int i = 1; i <= count(k); ++i) {
            const QString name = item(i, k).sound;
            if (!seen.contains(name))
                QTest::addRow("%s", qPrintable(name)) << name;
            seen.insert(name);
        }
    }
}

// A word trimmed inside itself loses its first or last sound ("shee" for "sheep"). Every word
// lasts at least as long as the word itself on the raw synthesis, as the generator measured it,
// less 20 ms.
void ContentTest::wordsAreWhole()
{
    QFETCH(QString, name);
    QVERIFY2(m_wordExtents.contains(name), qPrintable(name + QStringLiteral(" is not in maker/word-extents.tsv")));
    const double extent = m_wordExtents.value(name);
    const Sound sound = loadSound(contentPath(QStringLiteral("sounds/") + name));
    QVERIFY2(sound.loaded, qPrintable(sound.error));
    constexpr double allowance = 0.02;
    QVERIFY2(sound.seconds >= extent - allowance,
             qPrintable(QStringLiteral("lasts %1 s, the word itself %2 s").arg(sound.seconds).arg(extent)));
}

// A child should not have to reach for the volume between one word and the next.
void ContentTest::loudnessIsEven()
{
    QStringList names{QStringLiteral("ding.wav"), QStringLiteral("boing.wav")};
    for (int k = 1; k <= Catalog::categoryCount; ++k)
        for (int i = 1; i <= count(k); ++i)
            names.append(item(i, k).sound);

    QList<std::pair<double, QString>> levels;
    for (const QString &name : names) {
        const Sound sound = loadSound(contentPath(QStringLiteral("sounds/") + name));
        QVERIFY2(sound.loaded && sound.rms > 0, qPrintable(name + QStringLiteral(" does not decode")));
        levels.append({20 * std::log10(sound.rms), name});
    }
    std::sort(levels.begin(), levels.end());
    const double median = levels[levels.size() / 2].first;
    for (const auto &[db, name] : levels)
        QVERIFY2(std::abs(db - median) <= 3.0,
                 qPrintable(QStringLiteral("%1: %2 dB RMS, the pack's median is %3 dB").arg(name).arg(db).arg(median)));
}

void ContentTest::resourceImages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("palette");

    // The 32-pixel icon is the 256-colour one every window shows.
    QTest::addRow("icon-32") << QStringLiteral(":/images/icon-32.png") << QSize(32, 32) << QByteArray("png") << true;
    for (int size : {48, 64, 128, 256})
        QTest::addRow("icon-%d", size) << QStringLiteral(":/images/icon-%1.png").arg(size) << QSize(size, size)
                                       << QByteArray("png") << false;
    // Picture 1 is larger than its 133-pixel box on purpose; the box clips it.
    QTest::addRow("splash-0") << QStringLiteral(":/images/splash-0.ppm") << QSize(136, 134) << QByteArray("ppm")
                              << false;
    QTest::addRow("splash-1") << QStringLiteral(":/images/splash-1.ppm") << QSize(152, 138) << QByteArray("ppm")
                              << false;
    QTest::addRow("splash-2") << QStringLiteral(":/images/splash-2.ppm") << QSize(136, 134) << QByteArray("ppm")
                              << false;
    for (int row = 1; row <= 5; ++row)
        QTest::addRow("menu-%d %s", row, categoryNames[row - 1])
            << QStringLiteral(":/images/menu-%1.jpg").arg(row) << QSize(70, 70) << QByteArray("jpeg") << false;
}

void ContentTest::resourceImages()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QFETCH(bool, palette);

    QCOMPARE(QImageReader::imageFormat(path), format);
    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(path + ": " + reader.errorString()));
    QCOMPARE(image.size(), size);
    if (palette) {
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QVERIFY(image.colorCount() <= 256);
    }
}

QTEST_MAIN(ContentTest)
#include "ContentTest.moc"
