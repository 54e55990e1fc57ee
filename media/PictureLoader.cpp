#include "media/PictureLoader.h"

#include "core/ProgramError.h"
#include "media/ContentPath.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

bool sizeAcceptable(const QSize &size)
{
    if (size.width() > PictureLoader::maxSide || size.height() > PictureLoader::maxSide)
        return false;
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    return bytes <= qint64(PictureLoader::allocationLimitMb) * 1024 * 1024;
}

} // namespace

// Qt shows a JPEG that ends early, grey where its data stops. A whole one has its end-of-image
// marker after the start of its image data, whose own bytes can never form that marker.
bool PictureLoader::jpegComplete(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    const uchar *mapped = file.map(0, file.size());
    const QByteArray read = mapped ? QByteArray() : file.readAll();
    const QByteArrayView bytes = mapped ? QByteArrayView(mapped, file.size()) : QByteArrayView(read);
    const qsizetype scan = bytes.indexOf(QByteArrayView("\xff\xda", 2));
    return scan >= 0 && bytes.indexOf(QByteArrayView("\xff\xd9", 2), scan + 2) >= 0;
}

QImage PictureLoader::load(const QString &path)
{
    if (!QFileInfo::exists(path))
        throw ProgramError(ProgramError::Kind::FileNotFound).withPath(path);
    // The image reader calls a file it may not open "not found"; say why it cannot be read.
    if (QFile file(path); !file.open(QIODevice::ReadOnly))
        throw ProgramError(ProgramError::Kind::InvalidPicture,
                           QStringLiteral("The file cannot be read: %1.").arg(file.errorString()))
            .withPath(path);

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(allocationLimitMb);

    // Refuse before decoding when the header already declares an absurd size.
    const QSize declared = reader.size();
    if (declared.isValid() && !sizeAcceptable(declared))
        throw ProgramError(ProgramError::Kind::InvalidPicture,
                           QStringLiteral("The picture declares %1 x %2 pixels, too large to show.")
                               .arg(declared.width())
                               .arg(declared.height()))
            .withPath(path);

    if (reader.format() == "jpeg" && !jpegComplete(path))
        throw ProgramError(ProgramError::Kind::InvalidPicture, QStringLiteral("The picture ends early."))
            .withPath(path);

    QImage image;
    if (!reader.read(&image) || image.isNull())
        throw ProgramError(ProgramError::Kind::InvalidPicture, reader.errorString()).withPath(path);
    if (!sizeAcceptable(image.size()))
        throw ProgramError(ProgramError::Kind::InvalidPicture, QStringLiteral("The picture is too large to show."))
            .withPath(path);

    // The reader halves a picture named like "cat@2x.png"; pictures are shown at their own size.
    image.setDevicePixelRatio(1.0);
    return drawable(image);
}

QImage PictureLoader::drawable(const QImage &image)
{
    // Qt 6.4's smooth scaling of a palette picture reads its colour table through a null pointer
    // on its worker threads, and a palette or grey picture would reach it in every scaled view.
    // In one of the two formats Qt paints natively, nothing that scales or paints the picture
    // can meet another.
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    return image.format() == format ? image : image.convertToFormat(format);
}

QImage PictureLoader::loadForScreen(const QString &programFolder, const QString &name, qreal deviceRatio)
{
    const QString folder = QLatin1String(ContentPath::pictureFolder);
    const ContentPath::Resolution picture = ContentPath::resolve(programFolder, folder, name);
    if (!picture.exists())
        throw ProgramError(ProgramError::Kind::FileNotFound).withPath(picture.formed);
    const QImage plain = load(picture.path);
    if (deviceRatio <= 1.0)
        return plain;
    const ContentPath::Resolution twin = ContentPath::resolve(programFolder, folder, ContentPath::twinName(name));
    if (!twin.exists())
        return plain;
    try {
        QImage sharp = load(twin.path);
        if (sharp.size() != plain.size() * 2 || !isTwinOf(sharp, plain))
            return plain;
        sharp.setDevicePixelRatio(2.0);
        return sharp;
    } catch (const ProgramError &) {
        return plain; // tessary-check reports it; the picture itself still shows
    }
}

bool PictureLoader::isTwinOf(const QImage &twin, const QImage &picture)
{
    if (twin.isNull() || picture.isNull() || twin.size() != picture.size() * 2)
        return false;
    const QImage small = twin.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage plain = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    qint64 difference = 0;
    for (int y = 0; y < plain.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(small.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(plain.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x) {
            difference += qAbs(qRed(a[x]) - qRed(b[x])) + qAbs(qGreen(a[x]) - qGreen(b[x]))
                + qAbs(qBlue(a[x]) - qBlue(b[x])) + qAbs(qAlpha(a[x]) - qAlpha(b[x]));
        }
    }
    const qint64 channels = 4 * qint64(plain.width()) * plain.height();
    return difference <= twinDifference * channels;
}
