#include "state/Module1.h"

#include "catalog/CatalogReader.h"
#include "core/ProgramError.h"
#include "core/ProgramFolder.h"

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
    const QString path = ProgramFolder::path() + QLatin1Char('/') + QLatin1String(Catalog::fileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ProgramError(ProgramError::Kind::FileNotFound).withPath(path);
    try {
        catalogue() = CatalogReader::read(file.readAll()).catalog;
    } catch (ProgramError &error) {
        throw error.withPath(path);
    }
}

int currentCategory()
{
    const qint32 k = intCategory.toInt32();
    Catalog::checkCategory(k);
    return k;
}

} // namespace Module1
