#pragma once

#include <QDialog>

class QLabel;

// The program's modal message: titled "Tessary", one OK button, and its whole text. Words
// wrap, and a path, one long word to the line breaker, may break after any '/' where a line is
// full (an endless word anywhere). The box is as wide as a short text needs and, for a long one, as wide as reads well,
// wider only where the screen would otherwise be too short; it never cuts the text off.
class MessageBox : public QDialog
{
    Q_OBJECT

public:
    enum class Icon { None, Critical };

    MessageBox(const QString &text, Icon icon, QWidget *parent = nullptr);

    // The text as laid out: a zero-width space, where a line may break, after each '/' and
    // inside long runs of letters; a word joiner after each '-', where it may not.
    static QString breakable(const QString &text);

private:
    int textWidth(const QString &text, int iconWidth) const;

    QLabel *m_label;
};
