// The sampler's fast path for the real source, attempt for attempt the same as the plain loop
// in ArrivalSampler.h: the same draws, decisions, positions and order. It takes the draws a
// block at a time, decides acceptance on the raw draws with TAcceptanceSqueeze, rounds the
// positions in integers, and writes every attempt's arrival to the block, moving on only past
// the accepted ones. Pixels; origin top-left, Y downwards.
#pragma once

#include "Arrival.h"
#include "UniformSource.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>

class TArrivalBlockSampler {
public:
    static constexpr std::int32_t kLargestSize = (1 << 21) - 1;
    static constexpr std::int32_t kBlockAttempts = 512;
    static constexpr std::int32_t kDrawsPerAttempt = 3;

    // The fringe count and screen sizes this path is proven for; others take the plain loop.
    static bool Covers(std::int32_t Width, std::int32_t Height, std::int32_t FringeCount);

    template <std::invocable<const TArrival&> Sink>
    static void SampleArrivals(std::int32_t Count, std::int32_t Width, std::int32_t Height,
        TUniformSource& Uniform, Sink& Emit)
    {
        std::array<std::uint32_t, kDrawsPerAttempt * kBlockAttempts> Draws;
        std::array<TArrival, kBlockAttempts> Block;
        for (std::int32_t Accepted = 0; Accepted < Count;) {
            // An attempt accepts at most one arrival, so none of these runs past the request's
            // last acceptance and the source ends where the plain loop leaves it.
            const std::int32_t Attempts = std::min(Count - Accepted, kBlockAttempts);
            Uniform.NextWords(Draws.data(), static_cast<std::size_t>(kDrawsPerAttempt * Attempts));
            const std::int32_t Hits
                = RunAttempts(Draws.data(), Attempts, Width, Height, Block.data());
            for (std::int32_t I = 0; I < Hits; ++I)
                Emit(Block[I]);
            Accepted += Hits;
        }
    }

    // Attempts attempts on their draws (r, a, v each); the accepted arrivals go to Out in order,
    // which must hold Attempts arrivals. Returns how many were accepted.
    static std::int32_t RunAttempts(const std::uint32_t* Draws, std::int32_t Attempts,
        std::int32_t Width, std::int32_t Height, TArrival* Out);

    // Size * Draw * 2^-32 to the nearest integer, ties to even, as nearbyint does in the default
    // rounding mode (which nothing in the program changes). Size * Draw < 2^53, so the double
    // product is exact and rounding it is rounding this 32.32 fixed-point product.
    static std::int32_t RoundScaledDraw(std::int32_t Size, std::uint32_t Draw)
    {
        const std::uint64_t Product = static_cast<std::uint64_t>(Size) * Draw;
        const std::uint64_t Odd = (Product >> 32) & 1u;
        return static_cast<std::int32_t>((Product + 0x7fffffffu + Odd) >> 32);
    }
};
