// The experiment's one pseudo-random source: reals uniform in [0, 1) on the 2^-32 grid.
#pragma once

#include "MersenneTwister.h"

#include <chrono>
#include <concepts>
#include <cstddef>
#include <cstdint>

class TUniformSource {
public:
    static constexpr double kGridStep = 1.0 / 4294967296.0;

    explicit TUniformSource(std::uint32_t Seed = TMersenneTwister::kDefaultSeed) : Generator(Seed)
    {
    }

    void Seed(std::uint32_t Seed) { Generator.Seed(Seed); }

    // Milliseconds since midnight UTC, so every start of the program gives another sequence.
    void SeedFromClock();
    static std::uint32_t ClockSeed(std::chrono::system_clock::time_point Now);

    // A 32-bit draw times 2^-32: 0 can occur, 1 cannot, and every value is exact in a double.
    double Next() { return static_cast<double>(NextWord()) * kGridStep; }

    // The 32-bit draws behind Next(), one or Count at a time: the same sequence either way.
    std::uint32_t NextWord() { return Generator(); }
    void NextWords(std::uint32_t* Out, std::size_t Count) { Generator.Fill(Out, Count); }

    // Equal sources give the same draws from here on.
    friend bool operator==(const TUniformSource&, const TUniformSource&) = default;

private:
    TMersenneTwister Generator;
};

// What the sampler and the counts draw from: this source, or in tests a scripted one.
template <typename Source>
concept UniformSourceLike = requires(Source& S)
{
    {
        S.Next()
        } -> std::convertible_to<double>;
};
