#pragma once

#include <QImage>
#include <QString>

// Reads a picture file by full path, whatever its name says: the format is told from the content.
// Throws ProgramError: FileNotFound when nothing is at the path, InvalidPicture when the file
// cannot be read (saying why), is no image this program can read or would take too much memory
// to decode.
class PictureLoader
{
public:
    // Decoding may allocate at most this much; a picture of the program is far smaller.
    static constexpr int allocationLimitMb = 256;
    // Longest side accepted, whatever the header claims.
    static constexpr int maxSide = 32767;

    static QImage load(const QString &path);
};
