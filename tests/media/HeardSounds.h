#pragma once

#include "media/WavWriter.h"

#include <QString>

#include <vector>

// What a recording of the null sink's monitor (mono 16-bit at the sounds' rate) holds against
// the sounds that were played: each must be there in full, in order, with nothing else audible.
// The server may only add silence: before, between and after the sounds, or inside one when it
// ran dry under load. PipeWire, when a stream's samples come late, drops them instead: up to
// `droppable` samples may then be missing inside a sound, once its start has been heard and
// as long as the recording goes on with the rest of it (so never its start or its end).
struct HeardSounds
{
    bool holdsAll = false;
    QString why;
    int pauses = 0; // stretches of silence the server put inside the sounds (underruns)
    double pausedMs = 0;
    int drops = 0; // stretches of a sound the server left out
    double droppedMs = 0;
    double betweenMs = 0; // silence between the end of one sound and the start of the next

    static HeardSounds compare(const std::vector<qint16> &recording, const std::vector<WavWriter::Sound> &sounds,
                               std::size_t droppable = 0);
    // The pauses and drops, for a warning when there were any.
    QString disturbances() const;
};
