#include "catalog/CatalogReader.h"

std::optional<Catalog> CatalogReader::read(QByteArrayView, ProgramError *)
{
    return std::nullopt; // to be written
}
