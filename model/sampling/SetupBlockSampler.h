// The sampler's fast path for the real source and an experiment setup other than the standard
// one, electron for electron the same as the plain loop in ArrivalSampler.h: the same draws,
// decisions, positions, paths and order, and the source left where the plain loop leaves it. It
// takes the draws a block at a time and decides on the raw 32-bit draws:
// - both beams unmarked: attempts (r, a, v) as the standard fast path does, accepted by
//   TFringeSqueeze, or at modulation 0 by a < 1, that is DrawA < 2^31 (the threshold
//   cos(…)·0 + 1 is exactly 1 for every r);
// - a blocker or the marker: the path draw s < ½, that is DrawS < 2^31, means the left beam;
//   an electron let through takes the next two draws as r and v.
// Pixels; origin top-left, Y downwards.
#pragma once

#include "Arrival.h"
#include "ArrivalBlockSampler.h"
#include "ExperimentSetup.h"
#include "FringeSqueeze.h"
#include "UniformSource.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

class TSetupBlockSampler {
public:
    static constexpr std::int32_t kBlockAttempts = TArrivalBlockSampler::kBlockAttempts;
    static constexpr std::int32_t kDrawsPerAttempt = 3;
    // A path draw and, for an electron let through, its r and v.
    static constexpr std::int32_t kDrawsPerPath = 3;
    static constexpr std::uint32_t kHalfWord = 0x80000000u;

    // The setups and screen sizes this path is proven for; others take the plain loop.
    static bool Covers(std::int32_t Width, std::int32_t Height, const TExperimentSetup& Setup);

    // Emitted electrons of a covered setup; Deliver(Hit, Path) sees each detected one in order.
    // Returns how many were detected.
    template <typename Deliverer>
    static std::int32_t SampleEmitted(std::int32_t Emitted, std::int32_t Width, std::int32_t Height,
        const TExperimentSetup& Setup, TUniformSource& Uniform, Deliverer&& Deliver)
    {
        if (Setup.DecidesPath())
            return SamplePaths(Emitted, Width, Height, Setup, Uniform, Deliver);
        if (Setup.DetectedModulation() == 0) {
            SampleAttempts(Emitted, Width, Height, Uniform, Deliver, AcceptsFlat);
        } else {
            const TFringeSqueeze& Squeeze
                = *TFringeSqueeze::For(Setup.FringeCount, Setup.DetectedModulation());
            SampleAttempts(Emitted, Width, Height, Uniform, Deliver,
                [&Squeeze](std::uint32_t R, std::uint32_t A) { return Squeeze.Decides(R, A); });
        }
        return std::max(Emitted, 0);
    }

    // Attempts attempts on their draws (r, a, v each), decided by Accepts; the accepted arrivals
    // go to Out in order, which must hold Attempts arrivals. Returns how many were accepted.
    template <typename Acceptance>
    static std::int32_t RunAttempts(const std::uint32_t* Draws, std::int32_t Attempts,
        std::int32_t Width, std::int32_t Height, const Acceptance& Accepts, TArrival* Out)
    {
        TArrival* Next = Out;
        for (const std::uint32_t* End = Draws + kDrawsPerAttempt * Attempts; Draws != End;
             Draws += kDrawsPerAttempt) {
            const bool Accepted = Accepts(Draws[0], Draws[1]);
            // Written whether accepted or not; only an accepted one is kept, by moving past it.
            *Next = Place(Draws[0], Draws[2], Width, Height);
            Next += Accepted;
        }
        return static_cast<std::int32_t>(Next - Out);
    }

    // The decision at modulation 0: a < 1.
    static bool AcceptsFlat(std::uint32_t, std::uint32_t DrawA) { return DrawA < kHalfWord; }

    static TBeamPath PathOf(std::uint32_t DrawS)
    {
        return DrawS < kHalfWord ? TBeamPath::Left : TBeamPath::Right;
    }

private:
    static TArrival Place(std::uint32_t R, std::uint32_t V, std::int32_t Width, std::int32_t Height)
    {
        return TArrival { TArrivalBlockSampler::RoundScaledDraw(Width, R),
            TArrivalBlockSampler::RoundScaledDraw(Height, V) };
    }

    template <typename Deliverer, typename Acceptance>
    static void SampleAttempts(std::int32_t Count, std::int32_t Width, std::int32_t Height,
        TUniformSource& Uniform, Deliverer& Deliver, const Acceptance& Accepts)
    {
        std::array<std::uint32_t, kDrawsPerAttempt * kBlockAttempts> Draws;
        std::array<TArrival, kBlockAttempts> Block;
        for (std::int32_t Accepted = 0; Accepted < Count;) {
            // An electron needs at least one attempt, so none of these runs past the request's
            // last acceptance and the source ends where the plain loop leaves it.
            const std::int32_t Attempts = std::min(Count - Accepted, kBlockAttempts);
            Uniform.NextWords(Draws.data(), static_cast<std::size_t>(kDrawsPerAttempt * Attempts));
            const std::int32_t Hits
                = RunAttempts(Draws.data(), Attempts, Width, Height, Accepts, Block.data());
            for (std::int32_t I = 0; I < Hits; ++I)
                Deliver(Block[I], TBeamPath::Both);
            Accepted += Hits;
        }
    }

    // Each electron takes a path draw; one the blocker stops takes nothing more, one let through
    // its r and v. Every block draws no more than the electrons left will certainly take (one
    // each where a blocker may stop them, three where none can), so the source ends where the
    // plain loop leaves it; the draws of an electron let through at a block's end wait for the
    // next block.
    template <typename Deliverer>
    static std::int32_t SamplePaths(std::int32_t Emitted, std::int32_t Width, std::int32_t Height,
        const TExperimentSetup& Setup, TUniformSource& Uniform, Deliverer& Deliver)
    {
        constexpr std::int32_t kBlockDraws = kDrawsPerPath * kBlockAttempts;
        const std::int32_t LeastDraws = Setup.OneBeamBlocked() ? 1 : kDrawsPerPath;
        const bool LeftOpen = Setup.LetsThrough(TBeamPath::Left);
        const bool RightOpen = Setup.LetsThrough(TBeamPath::Right);
        std::array<std::uint32_t, kBlockDraws + kDrawsPerPath> Draws;
        std::int32_t Done = 0;
        std::int32_t Detected = 0;
        std::int32_t Held = 0;
        while (Done < Emitted) {
            const std::int32_t Waiting = Held > 0 ? 1 : 0;
            const std::int64_t Certain = (Held > 0 ? kDrawsPerPath - Held : 0)
                + static_cast<std::int64_t>(Emitted - Done - Waiting) * LeastDraws;
            const auto Taken
                = static_cast<std::int32_t>(std::min<std::int64_t>(Certain, kBlockDraws));
            Uniform.NextWords(Draws.data() + Held, static_cast<std::size_t>(Taken));
            const std::int32_t End = Held + Taken;
            std::int32_t I = 0;
            while (I < End) {
                const TBeamPath Path = PathOf(Draws[I]);
                if (!(Path == TBeamPath::Left ? LeftOpen : RightOpen)) {
                    ++I;
                    ++Done;
                    continue;
                }
                if (End - I < kDrawsPerPath)
                    break;
                Deliver(Place(Draws[I + 1], Draws[I + 2], Width, Height), Path);
                I += kDrawsPerPath;
                ++Done;
                ++Detected;
            }
            Held = End - I;
            std::memmove(Draws.data(), Draws.data() + I, static_cast<std::size_t>(Held) * 4);
        }
        return Detected;
    }
};
