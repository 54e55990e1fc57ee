#pragma once

#include <chrono>

// What a sound server speaking PulseAudio's protocol (PulseAudio, or PipeWire's pipewire-pulse)
// offers as its default output and input, asked through libpulse, which is loaded on first use.
struct PulseDefaults
{
    enum class Answer {
        NoServer, // no libpulse, or no server to connect to
        Answered,
        Silent, // connected, but no answer in time
    };

    Answer answer = Answer::NoServer;
    bool sink = false;   // a default output
    bool source = false; // a default input (a sink's monitor counts)

    // Connects as SDL would (the same server, found the same way), asks, and disconnects.
    static PulseDefaults ask(std::chrono::milliseconds patience = std::chrono::seconds(2));
};
