// How many electrons a Poisson process of a given mean puts into an interval, drawn from the
// experiment's uniform source. Exact in distribution (up to the doubles and the 2^-32 grid of the
// draws), never a normal approximation:
// - means below kInversionBelow by inversion: one draw u, and the least k whose cumulative
//   probability P(0) + … + P(k) exceeds u;
// - larger means by Hörmann's transformed rejection with squeeze (PTRS; W. Hörmann, "The
//   transformed rejection method for generating Poisson random variables", Insurance:
//   Mathematics and Economics 12 (1993) 39–45), proven exact for means of 10 and more: two
//   draws per attempt, about 1.1 attempts per count, and log k! from std::lgamma where the
//   squeeze cannot decide.
#pragma once

#include "UniformSource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

struct TPoissonCount {
    static constexpr double kInversionBelow = 10;
    // Inversion stops here whatever u: past it the terms of means below 10 are far below the
    // 2^-32 grid of u, so it is never reached.
    static constexpr std::int32_t kInversionLimit = 200;

    // A mean of 0 or less (or no number) gives 0 without a draw; a count beyond the 32-bit range,
    // which no mean of the experiment comes near, is cut to its top.
    template <UniformSourceLike Source> static std::int32_t Draw(double Mean, Source& Uniform)
    {
        if (!(Mean > 0))
            return 0;
        if (Mean < kInversionBelow)
            return ByInversion(Mean, Uniform);
        return ByTransformedRejection(Mean, Uniform);
    }

    template <UniformSourceLike Source>
    static std::int32_t ByInversion(double Mean, Source& Uniform)
    {
        const double U = Uniform.Next();
        double Term = std::exp(-Mean);
        double Cumulative = Term;
        std::int32_t Count = 0;
        while (U >= Cumulative && Count < kInversionLimit) {
            ++Count;
            Term *= Mean / Count;
            Cumulative += Term;
        }
        return Count;
    }

    // Hörmann's constants and steps; U uniform on [−½, ½), V on [0, 1).
    template <UniformSourceLike Source>
    static std::int32_t ByTransformedRejection(double Mean, Source& Uniform)
    {
        const double LogMean = std::log(Mean);
        const double B = 0.931 + 2.53 * std::sqrt(Mean);
        const double A = -0.059 + 0.02483 * B;
        const double InverseAlpha = 1.1239 + 1.1328 / (B - 3.4);
        const double SqueezeV = 0.9277 - 3.6224 / (B - 2);
        constexpr double kTop = std::numeric_limits<std::int32_t>::max();
        for (;;) {
            const double U = Uniform.Next() - 0.5;
            const double V = Uniform.Next();
            const double Us = 0.5 - std::fabs(U);
            // At Us = 0 (u = 0) the hat's tail is infinitely far: k is −∞ and rejected.
            const double K = std::floor((2 * A / Us + B) * U + Mean + 0.43);
            if (Us >= 0.07 && V <= SqueezeV)
                return static_cast<std::int32_t>(std::min(K, kTop));
            if (K < 0 || (Us < 0.013 && V > Us))
                continue;
            if (std::log(V) + std::log(InverseAlpha) - std::log(A / (Us * Us) + B)
                <= -Mean + K * LogMean - std::lgamma(K + 1))
                return static_cast<std::int32_t>(std::min(K, kTop));
        }
    }
};
