#pragma once

#include <QString>

class QLabel;

// Shows a word in its label's own font or, when the word is too wide for the label, in the
// largest smaller size that fits, so a long word stays whole and readable.
namespace WordLabel {
void setWord(QLabel *label, const QString &word);
}
