#pragma once

#include <QString>

// Commands the tools print for the parent to copy into a terminal.
class ShellWords
{
public:
    // A path or word as a shell takes it: in single quotes when it holds anything but plain
    // characters.
    static QString quoted(const QString &word);
};
