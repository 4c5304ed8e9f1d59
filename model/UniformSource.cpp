/*
 * Restarts the random sequence from the system clock's time of day.
 */
#include "UniformSource.h"

#include <chrono>

void TUniformSource::SeedFromClock()
{
    using namespace std::chrono;
    const auto SinceEpoch = system_clock::now().time_since_epoch();
    // Under 86400000 ms remain, so the 32-bit cast loses nothing.
    const auto SinceMidnight = SinceEpoch - floor<days>(SinceEpoch);
    Seed(static_cast<std::uint32_t>(duration_cast<milliseconds>(SinceMidnight).count()));
}
