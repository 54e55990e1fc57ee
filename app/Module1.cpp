#include "app/Module1.h"

#include "app/ProgramError.h"
#include "app/ProgramFolder.h"
#include "catalog/CatalogReader.h"

#include <QFile>

namespace Module1 {

Catalog &catalogue()
{
    static Catalog catalog;
    return catalog;
}

void LoadPicData()
{
    intSound = qint16(1);
    const QString path = ProgramFolder::path() + QStringLiteral("/picdata.txt");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ProgramError(ProgramError::Kind::FileNotFound).withPath(path);
    const QByteArray bytes = file.readAll();
    ProgramError error(ProgramError::Kind::FileNotFound);
    std::optional<Catalog> read = CatalogReader::read(bytes, &error);
    if (!read)
        throw error.withPath(path);
    catalogue() = std::move(*read);
}

int currentCategory()
{
    const qint32 k = intCategory.toInt32();
    if (k < 1 || k > Catalog::categoryCount)
        throw ProgramError(ProgramError::Kind::SubscriptOutOfRange,
                           QStringLiteral("Category %1 is not one of 1 to 5.").arg(k));
    return k;
}

} // namespace Module1
