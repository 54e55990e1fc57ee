#include "SoundFacts.h"

#include <cmath>
#include <cstring>

SoundFacts SoundFacts::of(const WavDecoder::Samples &samples, const SampleFormat &format)
{
    SoundFacts facts;
    if (format.format != AUDIO_F32SYS || format.frameBytes() == 0 || format.rate <= 0)
        return facts;
    facts.seconds = double(samples.size() / format.frameBytes()) / format.rate;
    const std::size_t count = samples.size() / sizeof(float);
    for (std::size_t i = 0; i < count && facts.silent; ++i) {
        float value;
        std::memcpy(&value, samples.data() + i * sizeof(float), sizeof value);
        facts.silent = std::fabs(value) < silenceLevel;
    }
    return facts;
}
