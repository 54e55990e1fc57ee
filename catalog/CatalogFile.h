#pragma once

#include "catalog/CatalogReader.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A program folder's picdata.txt: where it is, and its reading, the one way the program and both
// tools read it.
class CatalogFile
{
public:
    static QString pathIn(const QString &programFolder);

    // The program folder a command-line argument names: the folder itself, or the folder of the
    // picdata.txt it names.
    static QString folderOf(const QString &argument);

    // The program's reading: a file that cannot be opened or read stops it with the error a
    // child's program stops with, the file's path added.
    static CatalogReader::Result read(const QString &programFolder);

    // A tool's reading of the same file: never stops, and says in plain words why it cannot be
    // read (no file, an empty one, UTF-16, where the counts and the items part), and on which line.
    struct Reading
    {
        QByteArray bytes;
        std::optional<CatalogReader::Result> read;
        int problemLine = 0; // 0 when there is none to give
        QString problem;

        // The problem as a report line: "picdata.txt line 7: ...".
        QString locatedProblem() const;
    };
    static Reading readForTool(const QString &programFolder);
};
