#pragma once

#include <QByteArray>
#include <QString>

// A file written whole or not at all: its folder made if need be, the bytes written to a
// temporary file beside it, renamed over the name at the end, so no reader ever finds half a
// file. Every file the programs write goes through it.
struct AtomicWrite
{
    enum class Failure {
        None,
        Folder, // the folder (or one above it) cannot be made
        File,   // the file cannot be written or renamed into place
    };

    Failure failure = Failure::None;
    QString reason; // the system's words for what failed

    bool done() const { return failure == Failure::None; }

    static AtomicWrite write(const QString &path, const QByteArray &bytes);
};
