#pragma once

#include <random>

namespace examination {

// The examination's random numbers: reseeded from the time of day before every draw.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void reseed(float seed) = 0;
    // The next number in [0, 1), single precision.
    virtual float next() = 0;
};

class EngineRandomSource : public RandomSource {
  public:
    void reseed(float seed) override;
    float next() override;

  private:
    std::mt19937 m_engine;
};

// The time of day in seconds since midnight.
float secondsSinceMidnight();

} // namespace examination
