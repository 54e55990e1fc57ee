#include "rules/StdRandomSource.h"

StdRandomSource::StdRandomSource(quint64 seed)
{
    reseed(seed);
}

void StdRandomSource::reseed(quint64 seed)
{
    std::seed_seq sequence{quint32(seed), quint32(seed >> 32)};
    m_engine.seed(sequence);
}

float StdRandomSource::next()
{
    return toUnit(quint32(m_engine()));
}

float StdRandomSource::toUnit(quint32 bits)
{
    // Not std::generate_canonical: it may round up to 1.
    return float(bits >> 8) * 0x1p-24f;
}
