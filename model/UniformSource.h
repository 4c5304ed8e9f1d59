// The experiment's one pseudo-random source: reals uniform in [0, 1) on the 2^-32 grid.
#pragma once

#include <chrono>
#include <cstdint>
#include <random>

class TUniformSource {
public:
    explicit TUniformSource(std::uint32_t Seed = std::mt19937::default_seed) : Generator(Seed) { }

    void Seed(std::uint32_t Seed) { Generator.seed(Seed); }

    // Milliseconds since midnight UTC, so every start of the program gives another sequence.
    void SeedFromClock();
    static std::uint32_t ClockSeed(std::chrono::system_clock::time_point Now);

    // A 32-bit draw times 2^-32: 0 can occur, 1 cannot, and every value is exact in a double.
    double Next() { return static_cast<double>(Generator()) * kGridStep; }

private:
    static constexpr double kGridStep = 1.0 / 4294967296.0;
    std::mt19937 Generator;
};
