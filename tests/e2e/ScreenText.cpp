#include "ScreenText.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

bool ScreenText::available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("tesseract")).isEmpty();
}

QString ScreenText::read(const QImage &image, QString *error, Layout layout)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("text.png"));
    // Dialog text is small; tesseract reads best at about 30 pixels a capital letter.
    const QImage large = image.convertToFormat(QImage::Format_Grayscale8)
                             .scaled(image.size() * 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!large.save(file)) {
        *error = QStringLiteral("cannot write %1").arg(file);
        return {};
    }
    QProcess tesseract;
    tesseract.setStandardErrorFile(QProcess::nullDevice());
    // One column of lines, as a message box holds (read as one uniform block, a line that
    // reaches the box's right edge came apart); a caption as one block, since in a column
    // tesseract finds no line as short as "Exit". No dictionary, since paths are no words.
    const QString pageLayout = layout == Layout::Column ? QStringLiteral("4") : QStringLiteral("6");
    tesseract.start(QStringLiteral("tesseract"),
                    {file, QStringLiteral("stdout"), QStringLiteral("--psm"), pageLayout, QStringLiteral("-c"),
                     QStringLiteral("load_system_dawg=0"), QStringLiteral("-c"), QStringLiteral("load_freq_dawg=0")});
    if (!tesseract.waitForFinished(60000) || tesseract.exitCode() != 0) {
        *error = QStringLiteral("tesseract failed: %1").arg(tesseract.errorString());
        return {};
    }
    return QString::fromUtf8(tesseract.readAllStandardOutput());
}

QString ScreenText::normalised(const QString &text)
{
    QString out;
    for (const QChar c : text.toLower())
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            out += c;
    return out;
}

int ScreenText::distance(const QString &text, const QString &phrase)
{
    // Edit distance of phrase to the best-matching stretch of text (Sellers): the phrase may
    // start anywhere in the text at no cost.
    const QString t = normalised(text);
    const QString p = normalised(phrase);
    std::vector<int> column(std::size_t(p.size()) + 1);
    for (std::size_t i = 0; i < column.size(); ++i)
        column[i] = int(i);
    int best = column.back();
    for (const QChar c : t) {
        int diagonal = column[0];
        column[0] = 0;
        for (qsizetype i = 1; i <= p.size(); ++i) {
            const int previous = column[std::size_t(i)];
            column[std::size_t(i)] = std::min(
                {previous + 1, column[std::size_t(i - 1)] + 1, diagonal + (p[i - 1] == c ? 0 : 1)});
            diagonal = previous;
        }
        best = std::min(best, column.back());
    }
    return best;
}

bool ScreenText::shows(const QString &text, const QString &phrase)
{
    return distance(text, phrase) <= normalised(phrase).size() / 8;
}
