// The flux ladder 1 … 9, 10 … 90, 100 … 900, 1000 … 10000 (electrons per second per cm²)
// and the timer plan that turns a flux into electrons per tick.
#pragma once

#include <algorithm>
#include <cstdint>

constexpr std::int32_t kMinFlux = 1;
constexpr std::int32_t kMaxFlux = 10000;

// The tests run in this order, each on the value left by the one before, so one call
// moves exactly one rung (9 -> 10, 10000 stays).
constexpr std::int32_t FluxAbove(std::int32_t Flux)
{
    if (1000 <= Flux && Flux < 10000)
        Flux += 1000;
    if (100 <= Flux && Flux < 1000)
        Flux += 100;
    if (10 <= Flux && Flux < 100)
        Flux += 10;
    if (1 <= Flux && Flux < 10)
        Flux += 1;
    return Flux;
}

constexpr std::int32_t FluxBelow(std::int32_t Flux)
{
    if (1 < Flux && Flux <= 10)
        Flux -= 1;
    if (10 < Flux && Flux <= 100)
        Flux -= 10;
    if (100 < Flux && Flux <= 1000)
        Flux -= 100;
    if (1000 < Flux && Flux <= 10000)
        Flux -= 1000;
    return Flux;
}

struct TTickPlan {
    std::int32_t Count = 0; // electrons to produce on this tick
    std::int32_t IntervalMs = 0; // timer interval to install for the next tick

    friend bool operator==(const TTickPlan&, const TTickPlan&) = default;
};

constexpr std::int32_t kStreamIntervalMs = 100;

// Below 10 el./s one electron per tick at a longer interval; from 10 on, ten ticks a second.
// A flux off the ladder is planned as the nearest end of it, so no input divides by zero.
constexpr TTickPlan PlanTickFor(std::int32_t Flux)
{
    Flux = std::clamp(Flux, kMinFlux, kMaxFlux);
    if (Flux < 10)
        return { 1, 1000 / Flux };
    return { Flux / 10, kStreamIntervalMs };
}
