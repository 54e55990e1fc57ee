#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QPixmap>
#include <QString>

// Pictures compiled into the program and needed at once (the splash's) are stored as binary
// PPM: 8-bit RGB with a short text header, read here without waking Qt's image plugins. That
// keeps the image decoders' libraries out of the start-up.
namespace RawPicture {

// The image in a binary PPM ("P6", maxval 255), or a null image for anything else or for a
// header that does not fit the bytes. The image refers to `bytes`, which must outlive it.
QImage fromPpm(QByteArrayView bytes);

// A compiled-in picture: read directly when it is such a PPM, otherwise through Qt's decoders.
QPixmap load(const QString &resourcePath);

} // namespace RawPicture
