#pragma once

#include <QByteArrayView>

// Tells a text saved as UTF-16 (Notepad's "Unicode") from the UTF-8 and Windows-1252 the
// program reads: by its byte-order mark, or by the NUL byte that UTF-16 puts beside every
// ASCII letter, which no text file of either 8-bit encoding holds.
namespace Utf16Detector {

bool looksLikeUtf16(QByteArrayView bytes);

} // namespace Utf16Detector
