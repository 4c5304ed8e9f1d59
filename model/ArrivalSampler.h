// Where detected electrons land: horizontal positions follow a two-beam interference
// intensity, vertical positions are uniform. Pixels; origin top-left, Y downwards.
#pragma once

#include "Arrival.h"

#include <cmath>
#include <concepts>
#include <cstdint>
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
    static constexpr double kTwoPi = 6.283185307179586477;
    static constexpr double kModulation = 0.8;
    static constexpr double kOffset = 1.0;
    static constexpr double kAcceptanceScale = 2.0;

    // Rejection sampling: every attempt takes three draws (r, a, v) whether it is accepted or
    // not, and Emit sees each arrival the moment it is accepted. Count below 1 yields nothing.
    template <UniformSourceLike Source, ArrivalSink Sink>
    static void SampleArrivals(std::int32_t Count, std::int32_t Width, std::int32_t Height,
        std::int32_t FringeCount, Source& Uniform, Sink&& Emit)
    {
        for (std::int32_t Accepted = 0; Accepted < Count;) {
            const double R = Uniform.Next();
            const double A = Uniform.Next() * kAcceptanceScale;
            const double V = Uniform.Next();
            const double Threshold = std::cos(kTwoPi * R * FringeCount) * kModulation + kOffset;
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
