// Where detected electrons land: horizontal positions follow a two-beam interference
// intensity, vertical positions are uniform; under an experiment setup, which of the emitted
// electrons are detected and by which path. Pixels; origin top-left, Y downwards.
#pragma once

#include "Arrival.h"
#include "ArrivalBlockSampler.h"
#include "ExperimentSetup.h"
#include "FringeIntensity.h"
#include "SetupBlockSampler.h"
#include "UniformSource.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <vector>

template <typename Sink>
concept ArrivalSink = std::invocable<Sink&, const TArrival&>;

// A sink that also hears the path each electron took (TBeamPath::Both where nothing tells).
template <typename Sink>
concept PathArrivalSink = std::invocable<Sink&, const TArrival&, TBeamPath>;

template <typename Sink>
concept SetupArrivalSink = ArrivalSink<Sink> || PathArrivalSink<Sink>;

static_assert(TFringeIntensity::kModulation == TExperimentSetup::kDefaultModulation);

class TArrivalSampler {
public:
    static constexpr double kTwoPi = TFringeIntensity::kTwoPi;
    static constexpr double kModulation = TFringeIntensity::kModulation;
    static constexpr double kOffset = TFringeIntensity::kOffset;
    static constexpr double kAcceptanceScale = 2.0;

    // Emit sees each arrival the moment it is accepted (or, on the fast path, the same arrivals
    // in the same order a block later). The real source takes the fast path where it is proven,
    // every other source and input the plain loop below. Count below 1 yields nothing.
    template <UniformSourceLike Source, ArrivalSink Sink>
    static void SampleArrivals(std::int32_t Count, std::int32_t Width, std::int32_t Height,
        std::int32_t FringeCount, Source& Uniform, Sink&& Emit)
    {
        if constexpr (std::is_same_v<Source, TUniformSource>) {
            if (TArrivalBlockSampler::Covers(Width, Height, FringeCount)) {
                TArrivalBlockSampler::SampleArrivals(Count, Width, Height, Uniform, Emit);
                return;
            }
        }
        SampleArrivalsOneByOne(Count, Width, Height, FringeCount, Uniform, Emit);
    }

    // The definition. Rejection sampling: every attempt takes three draws (r, a, v) whether it
    // is accepted or not, and Emit sees each arrival the moment it is accepted.
    template <UniformSourceLike Source, ArrivalSink Sink>
    static void SampleArrivalsOneByOne(std::int32_t Count, std::int32_t Width, std::int32_t Height,
        std::int32_t FringeCount, Source& Uniform, Sink&& Emit)
    {
        for (std::int32_t Accepted = 0; Accepted < Count;) {
            const double R = Uniform.Next();
            const double A = Uniform.Next() * kAcceptanceScale;
            const double V = Uniform.Next();
            const double Threshold = TFringeIntensity::Threshold(R, FringeCount);
            if (A < Threshold) {
                Emit(TArrival { RoundToPixel(Width * R), RoundToPixel(Height * V) });
                ++Accepted;
            }
        }
    }

    template <UniformSourceLike Source>
    static std::vector<TArrival> SampleArrivals(std::int32_t Count, std::int32_t Width,
        std::int32_t Height, std::int32_t FringeCount, Source& Uniform)
    {
        std::vector<TArrival> Arrivals;
        Arrivals.reserve(Count > 0 ? static_cast<std::size_t>(Count) : 0);
        SampleArrivals(Count, Width, Height, FringeCount, Uniform,
            [&Arrivals](const TArrival& Hit) { Arrivals.push_back(Hit); });
        return Arrivals;
    }

    // Emitted electrons under Setup; Emit sees each detected one as SampleArrivals does, with its
    // path if it asks for it. Returns how many were detected: all of them but where a blocker
    // stops about half. The standard setup takes SampleArrivals above, its code path and fast
    // path unchanged; the real source takes TSetupBlockSampler where it is proven, every other
    // source and input the plain loop below.
    template <UniformSourceLike Source, SetupArrivalSink Sink>
    static std::int32_t SampleEmitted(std::int32_t Emitted, std::int32_t Width, std::int32_t Height,
        const TExperimentSetup& Setup, Source& Uniform, Sink&& Emit)
    {
        if (IsStandard(Setup)) {
            SampleArrivals(Emitted, Width, Height, Setup.FringeCount, Uniform,
                [&Emit](const TArrival& Hit) { Deliver(Emit, Hit, TBeamPath::Both); });
            return std::max(Emitted, 0);
        }
        if constexpr (std::is_same_v<Source, TUniformSource>) {
            if (TSetupBlockSampler::Covers(Width, Height, Setup)) {
                return TSetupBlockSampler::SampleEmitted(Emitted, Width, Height, Setup, Uniform,
                    [&Emit](const TArrival& Hit, TBeamPath Path) { Deliver(Emit, Hit, Path); });
            }
        }
        return SampleEmittedOneByOne(Emitted, Width, Height, Setup, Uniform, Emit);
    }

    // The definition for every setup, one emitted electron after the other.
    // - Both beams, unmarked: they interfere. The electron's position is drawn as in the
    //   standard experiment, with the setup's fringe count F and modulation V: attempts of three
    //   draws (r, a, v) until a < ±cos(2π·r·F)·V + 1 (TFringeIntensity: + at an even F, − at an
    //   odd one), so X has the centred density 1 + V·cos(2π·F·(x − W/2)/W), the bright zero order
    //   at the screen's middle. At F = 4 and V = 0.8 this is the plain loop above, draw for draw.
    // - A blocker or the which-way marker: first the path draw s; s < ½ is the left beam. An
    //   electron whose beam is blocked is stopped there: no arrival and no further draw, so the
    //   blocker stops each electron with probability ½. One let through, and every marked one,
    //   lands at (W·r, H·v) from the next two draws: one beam alone lights the screen evenly
    //   (its own slow variation left out), and two marked beams add up without fringes.
    // The sink hears the path: Both for unmarked beams, else the one taken.
    template <UniformSourceLike Source, SetupArrivalSink Sink>
    static std::int32_t SampleEmittedOneByOne(std::int32_t Emitted, std::int32_t Width,
        std::int32_t Height, const TExperimentSetup& Setup, Source& Uniform, Sink&& Emit)
    {
        std::int32_t Detected = 0;
        for (std::int32_t Electron = 0; Electron < Emitted; ++Electron) {
            if (!Setup.DecidesPath()) {
                for (;;) {
                    const double R = Uniform.Next();
                    const double A = Uniform.Next() * kAcceptanceScale;
                    const double V = Uniform.Next();
                    const double Threshold
                        = TFringeIntensity::Threshold(R, Setup.FringeCount, Setup.Modulation);
                    if (A < Threshold) {
                        Deliver(Emit,
                            TArrival { RoundToPixel(Width * R), RoundToPixel(Height * V) },
                            TBeamPath::Both);
                        break;
                    }
                }
                ++Detected;
                continue;
            }
            const double S = Uniform.Next();
            const TBeamPath Path = S < kLeftPathShare ? TBeamPath::Left : TBeamPath::Right;
            if (!Setup.LetsThrough(Path))
                continue;
            const double R = Uniform.Next();
            const double V = Uniform.Next();
            Deliver(Emit, TArrival { RoundToPixel(Width * R), RoundToPixel(Height * V) }, Path);
            ++Detected;
        }
        return Detected;
    }

    template <UniformSourceLike Source>
    static std::vector<TArrival> SampleEmitted(std::int32_t Emitted, std::int32_t Width,
        std::int32_t Height, const TExperimentSetup& Setup, Source& Uniform)
    {
        std::vector<TArrival> Arrivals;
        Arrivals.reserve(Emitted > 0 ? static_cast<std::size_t>(Emitted) : 0);
        SampleEmitted(Emitted, Width, Height, Setup, Uniform,
            [&Arrivals](const TArrival& Hit) { Arrivals.push_back(Hit); });
        return Arrivals;
    }

    // The setups whose arrivals are the standard experiment's, draw for draw: both beams
    // unmarked at the standard fringe count and modulation (the timing is no matter here).
    static bool IsStandard(const TExperimentSetup& Setup)
    {
        return Setup.Beams == TBeams::Both
            && Setup.FringeCount == TExperimentSetup::kDefaultFringeCount
            && Setup.Modulation == kModulation;
    }

    // Nearest integer, ties to even (the default floating-point rounding mode).
    static std::int32_t RoundToPixel(double Coordinate)
    {
        return static_cast<std::int32_t>(std::nearbyint(Coordinate));
    }

private:
    // The share of the electrons that take the left beam where the path is decided.
    static constexpr double kLeftPathShare = 0.5;

    template <SetupArrivalSink Sink>
    static void Deliver(Sink& Emit, const TArrival& Hit, TBeamPath Path)
    {
        if constexpr (PathArrivalSink<Sink>)
            Emit(Hit, Path);
        else
            Emit(Hit);
    }
};
