/*
 * Turns a catalogue into bytes, either from scratch or by patching an existing file. Patching
 * settles the encoding first, reads the source again, and maps where each count and item stands in
 * the bytes. It then goes through the categories in file order, replacing the span of each changed
 * one and copying the bytes between those spans as they are. Both ways check the fields before
 * producing output.
 */
#include "catalog/CatalogWriter.h"

#include "catalog/CatalogReader.h"
#include "catalog/FieldReader.h"
#include "core/ProgramError.h"

#include <QList>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Where a category stands in the file, in the bytes after any byte-order mark.
struct Block
{
    qsizetype countBegin = 0, countEnd = 0;
    bool quotedCount = false;
    qsizetype end = 0; // after the last item's last field, or the count when it has none
};

// Where everything stands in a file as it was read.
struct FileMap
{
    std::array<Block, Catalog::categoryCount> blocks;
    struct Written
    {
        Catalog::Item item;
        QByteArray bytes; // the item's three fields as they stand, commas and quotes included
        // Set once the line has been written again, so two equal items take two separate source
        // lines.
        bool used = false;
    };
    // Items of all categories share one list, which lets an item moved between categories find its
    // old line.
    QList<Written> items;
};

// The positions of the counts and items, reading the fields as CatalogReader does.
FileMap mapOf(QByteArrayView body, const Catalog &read)
{
    FileMap layout;
    FieldReader reader(body);
    FieldReader::Field field;
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        Block &block = layout.blocks[k - 1];
        // The results of next() go unchecked here and below because CatalogReader has already read
        // these fields from the same source; the catalogue passed in must come from it.
        reader.next(&field);
        block.countBegin = field.begin;
        block.countEnd = block.end = field.end;
        block.quotedCount = body[field.begin] == '"';
        for (int i = 1; i <= read.count(k); ++i) {
            qsizetype begin = 0;
            for (int f = 0; f < 3; ++f) {
                reader.next(&field);
                if (f == 0)
                    begin = field.begin;
            }
            // Ends up at the last item's end. For "1", LF, "cat.bmp,cat,cat.wav" the count spans 0
            // to 1, the item begins at 2 and the block ends at 21, before any line end.
            block.end = field.end;
            layout.items.push_back({read.item(k, i), body.sliced(begin, field.end - begin).toByteArray()});
        }
    }
    return layout;
}

QByteArray lineEndOf(QByteArrayView bytes)
{
    // A single CR LF anywhere decides for CR LF; a file without any line end gets LF.
    if (bytes.contains(QByteArrayView("\r\n")))
        return QByteArrayLiteral("\r\n");
    if (bytes.contains('\r') && !bytes.contains('\n'))
        return QByteArrayLiteral("\r");
    return QByteArrayLiteral("\n");
}

QByteArray quotedItem(const Catalog::Item &item, bool utf8)
{
    QByteArray line;
    for (const QString *field : {&item.picture, &item.word, &item.sound}) {
        if (!line.isEmpty())
            line += ',';
        // The dereference needs text that fits Windows-1252, which rewrite() makes sure of by
        // switching to UTF-8 otherwise. An empty field still writes its two quotes, so the comma
        // test above works after an empty first field.
        line += '"' + (utf8 ? field->toUtf8() : *FieldReader::toWindows1252(*field)) + '"';
    }
    return line;
}

void checkFields(const Catalog &catalog)
{
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        for (int i = 1; i <= catalog.count(k); ++i) {
            const Catalog::Item &item = catalog.item(k, i);
            for (const QString *field : {&item.picture, &item.word, &item.sound}) {
                if (!CatalogWriter::canHold(*field))
                    throw std::invalid_argument("a catalogue field cannot hold a double quote or a line end");
            }
        }
    }
}

bool fitsWindows1252(const Catalog &catalog)
{
    // Tests every item, not just new ones, because one character without a byte forces the whole
    // file into UTF-8.
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        for (int i = 1; i <= catalog.count(k); ++i) {
            const Catalog::Item &item = catalog.item(k, i);
            for (const QString *field : {&item.picture, &item.word, &item.sound}) {
                if (!FieldReader::toWindows1252(*field))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

bool CatalogWriter::canHold(const QString &field)
{
    return !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\r'))
        && !field.contains(QLatin1Char('\n'));
}

QByteArray CatalogWriter::write(const Catalog &catalog)
{
    checkFields(catalog);
    QByteArray out;
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        out += QByteArray::number(catalog.count(k)) + '\n';
        for (int i = 1; i <= catalog.count(k); ++i)
            out += quotedItem(catalog.item(k, i), true) + '\n';
    }
    return out;
}

QByteArray CatalogWriter::rewrite(QByteArrayView original, const Catalog &changed)
{
    checkFields(changed);
    QByteArray source = original.toByteArray();
    FieldReader encoding(source);
    // Taken now because the reader only views the bytes of source, which may be replaced below.
    bool utf8 = encoding.isUtf8();
    if (!utf8 && !fitsWindows1252(changed)) {
        source = FieldReader::fromWindows1252(source).toUtf8();
        utf8 = true;
    }
    // Must follow any conversion, since the positions mapped next have to fit the converted bytes.
    // A source that is no catalogue throws here.
    const Catalog before = CatalogReader::read(source).catalog;
    const qsizetype mark = FieldReader(source).markLength();
    const QByteArrayView body = QByteArrayView(source).sliced(mark);
    FileMap layout = mapOf(body, before);
    const QByteArray lineEnd = lineEndOf(body);

    QByteArray out = source.left(mark);
    // How far body has been dealt with. Unchanged categories leave it alone, and their bytes go
    // out with the next changed block or the final copy.
    qsizetype copied = 0;
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        bool same = before.count(k) == changed.count(k);
        for (int i = 1; same && i <= changed.count(k); ++i)
            same = before.item(k, i) == changed.item(k, i);
        if (same)
            continue;
        const Block &block = layout.blocks[k - 1];
        out += body.sliced(copied, block.countBegin - copied);
        const QByteArray count = QByteArray::number(changed.count(k));
        out += block.quotedCount ? '"' + count + '"' : count;
        for (int i = 1; i <= changed.count(k); ++i) {
            const Catalog::Item &item = changed.item(k, i);
            // The line end goes before each item, because the one that followed the old block is
            // still in body and is copied later.
            out += lineEnd;
            // The first unused equal item wins, wherever it stood; its bytes are already in the
            // output's encoding.
            auto kept = std::find_if(layout.items.begin(), layout.items.end(),
                                     [&](const FileMap::Written &w) { return !w.used && w.item == item; });
            if (kept != layout.items.end()) {
                kept->used = true;
                out += kept->bytes;
            } else {
                out += quotedItem(item, utf8);
            }
        }
        // Skips the old count and items, so the next copy starts with what followed them.
        copied = block.end;
    }
    // Brings the tail, notes included. When no category changed, this copies the whole body.
    out += body.sliced(copied);
    return out;
}
