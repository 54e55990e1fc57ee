#pragma once

#include <QString>

// Commands the tools print for the parent to copy into a terminal.
namespace ShellWords {

// A path or word as a shell takes it: in single quotes when it holds anything but plain
// characters.
QString quoted(const QString &word);

} // namespace ShellWords
