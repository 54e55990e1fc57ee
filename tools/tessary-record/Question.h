#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// A modal question to the parent, titled "Tessary", its buttons named by what they do. The
// last answer is the safe one: the default button, and what Escape and the close box choose.
namespace Question {

// The index of the answer chosen.
int ask(QWidget *parent, const QString &text, const QStringList &answers);

} // namespace Question
