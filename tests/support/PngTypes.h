#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QTest>
#include <QtEndian>

#include <array>

// PNGs of every colour type, bit depth and interlacing a picture may come in, written here
// byte by byte: Qt's writer makes no grey with alpha and no interlaced file, and picks the
// type itself. Every one shows the same picture, left half red and right half blue (dark and
// lighter grey in a grey type), opaque, so a reader can check what it decoded whatever the type.
namespace PngTypes {

enum class Type { Palette, Grey, GreyAlpha, Rgb, Rgba };

struct Kind
{
    const char *name;
    Type type;
    int depth;
    bool interlaced;
};

// The rows for a `_data` table: each kind a picture may be stored as.
inline QList<Kind> kinds()
{
    return {
        {"palette", Type::Palette, 8, false},
        {"palette 4-bit", Type::Palette, 4, false},
        {"grey", Type::Grey, 8, false},
        {"grey 16-bit", Type::Grey, 16, false},
        {"grey+alpha", Type::GreyAlpha, 8, false},
        {"rgb", Type::Rgb, 8, false},
        {"rgba", Type::Rgba, 8, false},
        {"rgb 16-bit", Type::Rgb, 16, false},
        {"rgba 16-bit", Type::Rgba, 16, false},
        {"palette interlaced", Type::Palette, 8, true},
        {"rgba interlaced", Type::Rgba, 8, true},
    };
}

// True when `left` and `right`, taken from the two halves of a decoded (maybe scaled) picture,
// are the colours the kind stored there.
inline bool halvesRight(const Kind &kind, QRgb left, QRgb right)
{
    auto near = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) < 40 && qAbs(qGreen(a) - qGreen(b)) < 40 && qAbs(qBlue(a) - qBlue(b)) < 40
            && qAlpha(a) == 255;
    };
    if (kind.type == Type::Grey || kind.type == Type::GreyAlpha) {
        const int red = qGray(qRgb(255, 0, 0)), blue = qGray(qRgb(0, 0, 255));
        return near(left, qRgb(red, red, red)) && near(right, qRgb(blue, blue, blue));
    }
    return near(left, qRgb(255, 0, 0)) && near(right, qRgb(0, 0, 255));
}

// A `_data` table of every kind: one column, "row", its index in kinds().
inline void addRows()
{
    QTest::addColumn<int>("row");
    const QList<Kind> all = kinds();
    for (int row = 0; row < all.size(); ++row)
        QTest::addRow("%s", all[row].name) << row;
}

inline quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray chunk(const char *tag, const QByteArray &data)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), out.data());
    const QByteArray body = QByteArray(tag, 4) + data;
    out += body;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32(body), crc.data());
    return out + crc;
}

// Red on the left, blue on the right; on grey types the two show as dark and light grey.
inline QColor colourAt(int x, int width)
{
    return x < width / 2 ? QColor(Qt::red) : QColor(Qt::blue);
}

// The samples of one pixel as the type stores them; a palette index is 0 (red) or 1 (blue).
inline QList<int> samples(const Kind &kind, const QColor &colour)
{
    const int top = (1 << kind.depth) - 1;
    auto scaled = [top](int v) { return v * top / 255; };
    const int grey = qGray(colour.rgb());
    switch (kind.type) {
    case Type::Palette:
        return {colour == QColor(Qt::red) ? 0 : 1};
    case Type::Grey:
        return {scaled(grey)};
    case Type::GreyAlpha:
        return {scaled(grey), top};
    case Type::Rgb:
        return {scaled(colour.red()), scaled(colour.green()), scaled(colour.blue())};
    case Type::Rgba:
        return {scaled(colour.red()), scaled(colour.green()), scaled(colour.blue()), top};
    }
    return {};
}

// One row of the given pixels, filter type 0, samples packed at the kind's depth.
inline QByteArray row(const Kind &kind, int width, const QList<int> &xs)
{
    QByteArray out(1, '\0');
    quint32 bits = 0;
    int count = 0;
    for (const int x : xs) {
        for (const int sample : samples(kind, colourAt(x, width))) {
            if (kind.depth == 16) {
                out.append(char(sample >> 8)).append(char(sample & 0xff));
                continue;
            }
            bits = (bits << kind.depth) | quint32(sample);
            count += kind.depth;
            if (count == 8) {
                out.append(char(bits));
                bits = 0;
                count = 0;
            }
        }
    }
    if (count > 0)
        out.append(char(bits << (8 - count)));
    return out;
}

// The filtered image data: one pass, or Adam7's seven.
inline QByteArray imageData(const Kind &kind, int width, int height)
{
    struct Pass
    {
        int x0, y0, dx, dy;
    };
    const QList<Pass> passes = kind.interlaced
        ? QList<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
        : QList<Pass>{{0, 0, 1, 1}};
    QByteArray raw;
    for (const Pass &pass : passes) {
        QList<int> xs;
        for (int x = pass.x0; x < width; x += pass.dx)
            xs.append(x);
        if (xs.isEmpty())
            continue;
        for (int y = pass.y0; y < height; y += pass.dy)
            raw += row(kind, width, xs);
    }
    return raw;
}

inline QByteArray bytes(const Kind &kind, int width, int height)
{
    const std::array<int, 5> colourType{3, 0, 4, 2, 6};
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = char(kind.depth);
    header[9] = char(colourType[size_t(kind.type)]);
    header[12] = char(kind.interlaced ? 1 : 0);

    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header);
    if (kind.type == Type::Palette)
        png += chunk("PLTE",
                     QByteArray::fromHex("ff0000"
                                         "0000ff"));
    // qCompress puts the length before a zlib stream; PNG takes the stream alone.
    png += chunk("IDAT", qCompress(imageData(kind, width, height)).mid(4));
    return png + chunk("IEND", {});
}

} // namespace PngTypes
