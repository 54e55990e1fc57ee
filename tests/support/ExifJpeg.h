#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// A JPEG as a phone writes it: the pixels as the sensor saw them, and an EXIF orientation tag
// saying how to turn them upright (6: a quarter turn clockwise, 8: anticlockwise, 3: a half).
namespace ExifJpeg {

inline QByteArray bytes(const QImage &sensor, int orientation, int quality = 90)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    sensor.save(&buffer, "JPEG", quality);
    // APP1 "Exif": a big-endian TIFF header and one IFD holding the orientation (tag 0x0112,
    // one SHORT), inserted right after the start-of-image marker.
    const QByteArray tiff = QByteArray("MM\x00\x2A\x00\x00\x00\x08", 8) + QByteArray("\x00\x01", 2)
        + QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01", 8) + char(0) + char(orientation) + QByteArray(2, '\0')
        + QByteArray(4, '\0');
    const QByteArray payload = QByteArray("Exif\x00\x00", 6) + tiff;
    const int length = int(payload.size()) + 2;
    const QByteArray app1 = QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + payload;
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

} // namespace ExifJpeg
