#pragma once

#include <QString>

// The folder that holds the program file, never the working directory. Tests point it at a
// fixture folder of their own.
class ProgramFolder
{
public:
    static QString path();
    static void setPathForTesting(const QString &path);
};
