#include "catalog/Utf16Detector.h"

#include <algorithm>

bool Utf16Detector::looksLikeUtf16(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    // Without a mark: NUL in at least half of the even or of the odd places, looked at over the
    // first few kilobytes. Text in Latin letters gives one in every such place.
    const qsizetype size = std::min<qsizetype>(bytes.size(), 4096);
    if (size < 2)
        return false;
    qsizetype nuls[2] = {0, 0};
    for (qsizetype i = 0; i < size; ++i) {
        if (bytes[i] == '\0')
            ++nuls[i % 2];
    }
    const qsizetype places = size / 2;
    return nuls[0] * 2 >= places || nuls[1] * 2 >= places;
}
