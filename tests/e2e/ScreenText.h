#pragma once

#include <QImage>
#include <QString>

// Reads the text a window shows, with tesseract, and compares it with what it should say in a
// way that forgives the reader's small mistakes but not a missing word.
class ScreenText
{
public:
    // How the text lies: a column of lines, as a message box holds them, or the caption of a
    // single control (a word or two, maybe wrapped), which tesseract finds no column in.
    enum class Layout { Column, Caption };

    static bool available();
    // The text in a screenshot; empty with *error set when tesseract failed.
    static QString read(const QImage &image, QString *error, Layout layout = Layout::Column);
    // Lower-case letters and digits only: what reading reliably gets right.
    static QString normalised(const QString &text);
    // The fewest edits that turn `phrase` into some stretch of `text`, both normalised.
    static int distance(const QString &text, const QString &phrase);
    // Whether `text` shows `phrase`, allowing one edit in eight characters of it.
    static bool shows(const QString &text, const QString &phrase);
};
