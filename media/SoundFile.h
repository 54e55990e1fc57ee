#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// A sound file as the program reads it: a regular file of at most maxBytes, read whole. Anything
// else at the path is no sound: a folder, whose "size" SDL would read and crash on, a pipe or a
// device, on which a read would wait for ever.
class SoundFile
{
public:
    // A spoken word is a few hundred kilobytes, and a decoded sound is kept whole in memory.
    static constexpr qint64 maxBytes = qint64(256) << 20;

    struct Read
    {
        QByteArray bytes;
        QString problem; // empty when read; else why not, e.g. "it is a folder"
        bool ok() const { return problem.isEmpty(); }
    };

    static Read read(const QString &path);
};
