#pragma once

#include "app/ProgramError.h"
#include "catalog/Catalog.h"

#include <QByteArrayView>
#include <optional>

// Reads the bytes of a picdata.txt. Returns the catalogue, or nothing and sets *error (kind,
// line, offending field) when reading failed. Never touches files or widgets.
class CatalogReader
{
public:
    static std::optional<Catalog> read(QByteArrayView bytes, ProgramError *error);
};
