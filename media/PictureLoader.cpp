#include "media/PictureLoader.h"

#include "app/ProgramError.h"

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

QImage PictureLoader::load(const QString &path)
{
    if (!QFileInfo::exists(path))
        throw ProgramError(ProgramError::Kind::FileNotFound).withPath(path);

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

    QImage image;
    if (!reader.read(&image) || image.isNull())
        throw ProgramError(ProgramError::Kind::InvalidPicture, reader.errorString()).withPath(path);
    if (!sizeAcceptable(image.size()))
        throw ProgramError(ProgramError::Kind::InvalidPicture,
                           QStringLiteral("The picture is too large to show."))
            .withPath(path);

    // The reader halves a picture named like "cat@2x.png"; pictures are shown at their own size.
    image.setDevicePixelRatio(1.0);
    return image;
}
