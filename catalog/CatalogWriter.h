#pragma once

#include "catalog/Catalog.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Writes a catalogue in the form CatalogReader reads: for each category its count on a line of
// its own, then one line per item with its three fields in double quotes.
//
// A file made by hand is changed only where the catalogue changed. A category whose items
// stayed the same keeps its bytes; in one that changed, the count keeps its quoting, an item
// that is still there (in that category or moved from another) keeps its line as written, and
// new or changed items are written quoted. What a changed category loses is what lay between
// its lines: blank lines and whatever followed an item on its line. Everything before the
// first count and after the last item (where makers leave notes) stays. The file keeps its
// line ends and its encoding; a Windows-1252 file that has to take a character it has no byte
// for is turned into UTF-8 as a whole, since the reader decides the encoding once per file.
namespace CatalogWriter {

// A field the format can hold: the reader ends a quoted field at a double quote and any
// field at a line end.
bool canHold(const QString &field);

// The whole catalogue, UTF-8 with LF line ends.
QByteArray write(const Catalog &catalog);

// `original`, a file CatalogReader reads, changed so that it reads as `changed`. Throws
// ProgramError when `original` is no catalogue, std::invalid_argument for a field that
// cannot be held (as write() does).
QByteArray rewrite(QByteArrayView original, const Catalog &changed);

} // namespace CatalogWriter
