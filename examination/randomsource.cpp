#include "randomsource.h"

#include <QTime>

#include <bit>
#include <cstdint>

namespace examination {

void EngineRandomSource::reseed(float seed)
{
    m_engine.seed(std::bit_cast<std::uint32_t>(seed));
}

float EngineRandomSource::next()
{
    // 24 random bits fill a float's mantissa exactly, so the result never rounds up to 1.
    return float(m_engine() >> 8) * 0x1p-24f;
}

float secondsSinceMidnight()
{
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

} // namespace examination
