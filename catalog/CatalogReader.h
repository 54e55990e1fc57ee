#pragma once

#include "catalog/Catalog.h"
#include "catalog/ItemLines.h"

#include <QByteArrayView>

// Reads the bytes of a picdata.txt as sequential "Input #" reads it: one flat stream of fields,
// for each category in turn its count and then three fields per item (picture file name, word,
// sound file name). Never touches files or widgets.
//
// The finer points of the field rules, as this reader settles them:
//  - Encoding: decided once for the whole file. If every byte sequence is valid UTF-8 (strict:
//    no overlong forms, no surrogates, nothing above U+10FFFF) the file is UTF-8 and a leading
//    byte-order mark EF BB BF is dropped; otherwise every byte is Windows-1252, the five
//    undefined bytes 81 8D 8F 90 9D giving the C1 controls of the same number (then a leading
//    EF BB BF is not a mark but the three characters it spells). Quote, comma, CR, LF, space
//    and tab are the same bytes in both, so the file is split into fields on the bytes and each
//    field is decoded afterwards.
//  - Line ends: CR LF, LF and a lone CR each end one line.
//  - Blank lines: where a field would begin at the start of a line, lines that are empty or hold
//    only spaces and tabs are skipped entirely; they give no field.
//  - Leading blanks: spaces and tabs in front of a field are skipped.
//  - Unquoted field: the text up to the next comma, line end or the end of the file, with its
//    trailing spaces and tabs dropped. A double quote inside it is an ordinary character.
//  - Quoted field: from the opening quote to the next quote on the same line. An unclosed quote
//    runs to the end of its line (or of the file), so a forgotten closing quote swallows the
//    rest of one line, not the rest of the catalogue, and the error it causes lands near it.
//    Characters after the closing quote up to the next comma or line end are skipped.
//  - A comma directly before a line end leaves an empty field between them (the field after a
//    comma ends at the line end). A field may end at the end of the file without a line end,
//    but the end of the file (after any blanks) never begins a field: a comma there announces
//    nothing more, and a read that finds only the end of the file is input past end of file.
//  - Counts: after leading blanks, trailing blanks dropped, plain ASCII digits give the number,
//    saturated at 32767; an empty field gives 0; any other text fails with a type mismatch
//    before the category's first item is read. A quoted count is judged by the text between its quotes the same way (blanks
//    around it there ignored), so "12" in quotes is 12 and "" is an empty count.
//  - Errors carry the 1-based line on which the offending field begins (for input past end of
//    file the file's last line, 0 for an empty file) and, for a type mismatch or a count
//    above 50, the count's text.
//  - Fields after the last item of category 5 are never read.
namespace CatalogReader {

struct Result
{
    Catalog catalog;
    ItemLines lines; // where each item read stands in the file
};

// The catalogue in the bytes. Throws ProgramError (kind, line, offending field; no path)
// when they are no catalogue.
Result read(QByteArrayView bytes);

} // namespace CatalogReader
