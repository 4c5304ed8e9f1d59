// The two-beam intensity that decides whether an attempt is accepted: the threshold t at the
// horizontal draw r in [0, 1), for FringeCount periods across the screen. t lies in [0.2, 1.8]
// at the standard modulation, in [1 − V, 1 + V] at modulation V.
#pragma once

#include <cmath>
#include <cstdint>

struct TFringeIntensity {
    static constexpr double kTwoPi = 6.283185307179586477;
    static constexpr double kModulation = 0.8;
    static constexpr double kOffset = 1.0;

    // Evaluated in this order, never fused (the model is built with -ffp-contract=off).
    static double Threshold(double R, std::int32_t FringeCount)
    {
        return std::cos(kTwoPi * R * FringeCount) * kModulation + kOffset;
    }

    // The same at any modulation: the standard experiment's threshold is Threshold(R, F, 0.8).
    static double Threshold(double R, std::int32_t FringeCount, double Modulation)
    {
        return std::cos(kTwoPi * R * FringeCount) * Modulation + kOffset;
    }
};
