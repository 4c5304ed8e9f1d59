/*
 * Derives the generator's seed from the time of day.
 */
#include "UniformSource.h"

#include <chrono>

void TUniformSource::SeedFromClock()
{
    Seed(ClockSeed(std::chrono::system_clock::now()));
}

std::uint32_t TUniformSource::ClockSeed(std::chrono::system_clock::time_point Now)
{
    using namespace std::chrono;
    const auto SinceEpoch = Now.time_since_epoch();
    // floor rounds down even before 1970, so the seed stays within 0 to 86399999; 00:00:01.5 gives
    // 1500.
    const auto SinceMidnight = SinceEpoch - floor<days>(SinceEpoch);
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(SinceMidnight).count());
}
