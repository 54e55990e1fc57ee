#include "media/RawPicture.h"

#include <QResource>

#include <limits>

namespace RawPicture {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads one decimal header field at `pos`, after white space and '#' comments; -1 when there
// is none or it is too large to be a side.
qint64 field(QByteArrayView bytes, qsizetype &pos)
{
    while (pos < bytes.size()) {
        if (isSpace(bytes[pos])) {
            ++pos;
        } else if (bytes[pos] == '#') {
            while (pos < bytes.size() && bytes[pos] != '\n' && bytes[pos] != '\r')
                ++pos;
        } else {
            break;
        }
    }
    qint64 value = -1;
    while (pos < bytes.size() && bytes[pos] >= '0' && bytes[pos] <= '9') {
        value = (value < 0 ? 0 : value * 10) + (bytes[pos] - '0');
        if (value > std::numeric_limits<int>::max())
            return -1;
        ++pos;
    }
    return value;
}

} // namespace

QImage fromPpm(QByteArrayView bytes)
{
    if (!bytes.startsWith("P6") || bytes.size() < 3 || !isSpace(bytes[2]))
        return {};
    qsizetype pos = 2;
    const qint64 width = field(bytes, pos);
    const qint64 height = field(bytes, pos);
    const qint64 maxValue = field(bytes, pos);
    // Exactly one white-space character separates the header from the samples.
    if (width <= 0 || height <= 0 || maxValue != 255 || pos >= bytes.size() || !isSpace(bytes[pos]))
        return {};
    ++pos;
    const qint64 rowBytes = width * 3;
    if (height > (bytes.size() - pos) / rowBytes)
        return {};
    return QImage(reinterpret_cast<const uchar *>(bytes.data() + pos), int(width), int(height), rowBytes,
                  QImage::Format_RGB888);
}

QPixmap load(const QString &resourcePath)
{
    const QResource resource(resourcePath);
    // Uncompressed resources are handed out in place, without a copy.
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        const QImage image = fromPpm(QByteArrayView(resource.data(), resource.size()));
        if (!image.isNull())
            return QPixmap::fromImage(image);
    }
    return QPixmap(resourcePath);
}

} // namespace RawPicture
