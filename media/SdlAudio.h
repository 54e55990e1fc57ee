#pragma once

#include <string>

// SDL's audio subsystem, started by whoever needs it (the player, the microphone) and stopped
// by it again; SDL counts the starts.
namespace SdlAudio {

// Starts the audio subsystem, on `driver` when one is named. False, with nothing started, when
// it does not start, or when the sound server it would reach has no default output or no default
// input: SDL's PulseAudio driver reads both names without looking and crashes on such a server
// (an unplugged HDMI output, a session whose server has not found its card yet). It is asked
// again at every start, so sound comes once a device appears.
bool start(const std::string &driver = {});
void stop();

// SDL's stand-ins for a missing sound system: they play to nowhere and record silence.
bool isStandIn(const char *driver);

} // namespace SdlAudio
