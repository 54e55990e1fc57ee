#include "tools/tessary-check/CatalogueLines.h"

#include <QString>
#include <QStringDecoder>
#include <algorithm>

namespace {

// The reader takes strict UTF-8 when the whole file is, else Windows-1252. Latin-1 stands in
// for the latter here: it differs only in 0x80..0x9F, where a name is then not found.
QString decodeLikeReader(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace

CatalogueLines::CatalogueLines(QByteArrayView bytes, const Catalog &catalog)
{
    const QString text = decodeLikeReader(bytes);

    // Where each line starts; CR LF, LF and a lone CR each end one, as the reader has it.
    std::vector<qsizetype> lineStarts{0};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n'))
            lineStarts.push_back(i + 1);
    }
    auto lineOf = [&lineStarts](qsizetype pos) {
        return int(std::upper_bound(lineStarts.begin(), lineStarts.end(), pos) - lineStarts.begin());
    };

    qsizetype cursor = 0;
    for (int k = 1; k <= Catalog::categoryCount; ++k) {
        const int count = std::clamp(int(catalog.intPicCount(k).toNumber()), 0, Catalog::capacity);
        for (int i = 1; i <= count; ++i) {
            int line = 0;
            for (int field = Catalog::Picture; field <= Catalog::Sound; ++field) {
                const QString &value = catalog.strPicData(i, field, k);
                if (value.isEmpty())
                    continue;
                const qsizetype at = text.indexOf(value, cursor);
                if (at < 0)
                    continue;
                if (line == 0)
                    line = lineOf(at);
                cursor = at + value.size();
            }
            m_lines[k - 1].push_back(line);
        }
    }
}

int CatalogueLines::itemLine(int item, int category) const
{
    if (category < 1 || category > Catalog::categoryCount)
        return 0;
    const std::vector<int> &lines = m_lines[category - 1];
    return item >= 1 && item <= int(lines.size()) ? lines[item - 1] : 0;
}
