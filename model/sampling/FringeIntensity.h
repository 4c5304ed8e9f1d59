// The two-beam intensity that decides whether an attempt is accepted: the threshold t at the
// horizontal draw r in [0, 1), for FringeCount periods across the screen. t lies in [0.2, 1.8]
// at the standard modulation, in [1 − V, 1 + V] at modulation V.
//
// The pattern is centred: the two paths are equally long on the axis, so the zero-order bright
// fringe stands at r = ½ for every fringe count and the pattern scales about it. Its phase is
// 2π·F·(r − ½) = 2π·F·r − π·F. Where F is whole, π·F is a whole number of half turns, and the
// centring is the sign (−1)^F in front of cos(2π·F·r): the even counts keep that arithmetic to
// the bit, the odd ones are its exact negative. Any other F keeps π·F in the argument.
#pragma once

#include <cmath>
#include <cstdint>

struct TFringeIntensity {
    static constexpr double kTwoPi = 6.283185307179586477;
    static constexpr double kPi = kTwoPi / 2;
    static constexpr double kModulation = 0.8;
    static constexpr double kOffset = 1.0;

    // The pattern's phase at r as cos(2π·F·(r − ½)) = Sign·cos(Argument), and the same for sin.
    struct TPhase {
        double Argument;
        double Sign;

        double Cos() const { return Sign * std::cos(Argument); }
        double Sin() const { return Sign * std::sin(Argument); }
        // The phase itself, in radians, equal to 2π·F·(r − ½) modulo 2π.
        double Radians() const { return Sign < 0 ? Argument + kPi : Argument; }
    };

    // The one place the pattern's phase is written. Argument is 2π·r·F, evaluated in that order,
    // less π·F where F is not whole.
    static TPhase PhaseAt(double R, double FringeCount)
    {
        const double Argument = kTwoPi * R * FringeCount;
        if (FringeCount != std::floor(FringeCount))
            return { Argument - kPi * FringeCount, 1.0 };
        const double Half = FringeCount / 2;
        return { Argument, Half == std::floor(Half) ? 1.0 : -1.0 };
    }

    // Evaluated in this order, never fused (the model is built with -ffp-contract=off): the
    // centred cosine, times the modulation, plus 1. At an even F it is
    // cos(2π·r·F)·0.8 + 1 exactly, the multiplication by the sign +1 being exact.
    static double Threshold(double R, std::int32_t FringeCount)
    {
        return PhaseAt(R, FringeCount).Cos() * kModulation + kOffset;
    }

    // The same at any modulation: the standard experiment's threshold is Threshold(R, F, 0.8).
    static double Threshold(double R, double FringeCount, double Modulation)
    {
        return PhaseAt(R, FringeCount).Cos() * Modulation + kOffset;
    }
};
