#pragma once

#include "core/AccessSettings.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

class KeyRepeats;
class QLabel;

// The program's modal message: titled "Tessary", its whole text, and one OK button or the
// answers of a question, named by what they do. Words
// wrap, and a path, one long word to the line breaker, may break after any '/' where a line is
// full (an endless word anywhere). The box is as wide as a short text needs and, for a long one, as wide as reads well,
// wider only where the screen would otherwise be too short; it never cuts the text off.
class MessageBox : public QDialog
{
    Q_OBJECT

public:
    enum class Icon { None, Critical };

    // With answers, the last is the safe one: it has the focus, and Escape and the close box
    // choose it.
    // A picture, when given, stands under the text.
    MessageBox(const QString &text, Icon icon, QWidget *parent = nullptr, const QStringList &answers = {},
               const QImage &picture = {});

    // Switch access: the answers become the choices the switch steps through and picks, and a
    // click-type switch pressed anywhere in the box picks too.
    void scanAnswers(const AccessSettings &settings, const KeyRepeats &repeats);

    const QString &text() const { return m_text; }
    // The index of the answer chosen, once the box is closed.
    int chosen() const { return m_chosen; }

    // The text as laid out: a zero-width space, where a line may break, after each '/' and
    // inside long runs of letters; a word joiner after each '-', where it may not.
    static QString breakable(const QString &text);

private:
    int textWidth(const QString &text, int iconWidth) const;

    QString m_text;
    QLabel *m_label;
    QList<QWidget *> m_answers;
    int m_chosen = 0;
};
