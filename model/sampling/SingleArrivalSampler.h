// One emitted electron under an experiment setup, with the same draws, decision, position and
// path as TArrivalSampler::SampleEmitted(1, …): for the stream of random timing, which asks for
// its electrons one at a time. The real source decides on its raw draws with the block samplers'
// proven kernels, one attempt at a time, since their block buffers would cost more than the
// electron itself; a blocker or the marker, every other source and every other input take
// SampleEmitted. Pixels; origin top-left, Y downwards.
#pragma once

#include "Arrival.h"
#include "ArrivalBlockSampler.h"
#include "ArrivalSampler.h"
#include "ExperimentSetup.h"
#include "FringeSqueeze.h"
#include "SetupBlockSampler.h"
#include "UniformSource.h"

#include <array>
#include <cstdint>
#include <type_traits>

class TSingleArrivalSampler {
public:
    // Emit(Hit, Path) sees the electron if it is detected. Returns 1 if it is, else 0.
    template <UniformSourceLike Source, PathArrivalSink Sink>
    static std::int32_t SampleEmitted(std::int32_t Width, std::int32_t Height,
        const TExperimentSetup& Setup, Source& Uniform, Sink&& Emit)
    {
        if constexpr (std::is_same_v<Source, TUniformSource>) {
            if (TArrivalSampler::IsStandard(Setup)
                && TArrivalBlockSampler::Covers(Width, Height, Setup.FringeCount)) {
                return Attempt(
                    Uniform, Emit, [Width, Height](const std::uint32_t* Draws, TArrival* Hit) {
                        return TArrivalBlockSampler::RunAttempts(Draws, 1, Width, Height, Hit);
                    });
            }
            if (!Setup.DecidesPath() && TSetupBlockSampler::Covers(Width, Height, Setup))
                return AttemptUnder(Width, Height, Setup, Uniform, Emit);
        }
        return TArrivalSampler::SampleEmitted(1, Width, Height, Setup, Uniform, Emit);
    }

private:
    static constexpr std::size_t kDrawsPerAttempt = TArrivalBlockSampler::kDrawsPerAttempt;

    // Attempts of three draws (r, a, v) until Kernel accepts one.
    template <typename Sink, typename Kernel>
    static std::int32_t Attempt(TUniformSource& Uniform, Sink& Emit, const Kernel& Accepts)
    {
        std::array<std::uint32_t, kDrawsPerAttempt> Draws;
        TArrival Hit;
        do {
            for (std::uint32_t& Draw : Draws)
                Draw = Uniform.NextWord();
        } while (Accepts(Draws.data(), &Hit) == 0);
        Emit(Hit, TBeamPath::Both);
        return 1;
    }

    // Both beams unmarked at another fringe count or modulation, as TSetupBlockSampler decides.
    template <typename Sink>
    static std::int32_t AttemptUnder(std::int32_t Width, std::int32_t Height,
        const TExperimentSetup& Setup, TUniformSource& Uniform, Sink& Emit)
    {
        if (Setup.DetectedModulation() == 0) {
            return Attempt(
                Uniform, Emit, [Width, Height](const std::uint32_t* Draws, TArrival* Hit) {
                    return TSetupBlockSampler::RunAttempts(
                        Draws, 1, Width, Height, TSetupBlockSampler::AcceptsFlat, Hit);
                });
        }
        const TFringeSqueeze& Squeeze
            = *TFringeSqueeze::For(Setup.FringeCount, Setup.DetectedModulation());
        const auto Decides
            = [&Squeeze](std::uint32_t R, std::uint32_t A) { return Squeeze.Decides(R, A); };
        return Attempt(
            Uniform, Emit, [Width, Height, &Decides](const std::uint32_t* Draws, TArrival* Hit) {
                return TSetupBlockSampler::RunAttempts(Draws, 1, Width, Height, Decides, Hit);
            });
    }
};
