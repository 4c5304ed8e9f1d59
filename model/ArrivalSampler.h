// Where detected electrons land: horizontal positions follow a two-beam interference
// intensity, vertical positions are uniform. Pixels; origin top-left, Y downwards.
#pragma once

#include "Arrival.h"
#include "ArrivalBlockSampler.h"
#include "FringeIntensity.h"
#include "UniformSource.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <vector>

template <typename Source>
concept UniformSourceLike = requires(Source& S)
{
    {
        S.Next()
        } -> std::convertible_to<double>;
};

template <typename Sink>
concept ArrivalSink = std::invocable<Sink&, const TArrival&>;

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

    // Nearest integer, ties to even (the default floating-point rounding mode).
    static std::int32_t RoundToPixel(double Coordinate)
    {
        return static_cast<std::int32_t>(std::nearbyint(Coordinate));
    }
};
