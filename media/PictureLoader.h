#pragma once

#include <QImage>
#include <QString>

// Reads a picture file by full path, whatever its name says: the format is told from the content.
// Throws ProgramError: FileNotFound when nothing is at the path, InvalidPicture when the file
// cannot be read (saying why), is no image this program can read or would take too much memory
// to decode.
namespace PictureLoader {

// Decoding may allocate at most this much; a picture of the program is far smaller.
inline constexpr int allocationLimitMb = 256;
// Longest side accepted, whatever the header claims.
inline constexpr int maxSide = 32767;

// The picture in a 32-bit format (premultiplied where it has alpha), however it was stored.
QImage load(const QString &path);

// `image` in the format load() gives, for pictures read some other way.
QImage drawable(const QImage &image);

// Picture `name` of pics/ under programFolder for a screen of `deviceRatio` device pixels to
// a pixel. Above 1, its twin of twice the size (ContentPath::twinName) when there is one
// that loads, marked with ratio 2 so that it keeps the picture's place and size; otherwise
// the picture itself, as load() gives it. The picture is always loaded, so it fails as at
// ratio 1 (FileNotFound with the formed path when it is missing); a twin that is missing,
// unreadable, not exactly twice the size or not the same picture (isTwinOf) is passed over.
QImage loadForScreen(const QString &programFolder, const QString &name, qreal deviceRatio);

// True when `twin` is `picture` drawn at twice its size: brought down to the picture's size,
// it differs from it by at most twinDifference on average per channel. A twin made from the
// same drawing differs by a few levels at the edges; a picture a parent put in place of a
// shipped one, its old twin left beside it, differs by far more, and the parent's picture
// must show on every screen.
bool isTwinOf(const QImage &twin, const QImage &picture);
inline constexpr int twinDifference = 12;

// False for a JPEG file that ends before its image data does (a copy cut short), which Qt
// would show grey from where the data stops.
bool jpegComplete(const QString &path);

} // namespace PictureLoader
