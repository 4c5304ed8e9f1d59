// The acceptance test of an attempt on its raw 32-bit draws, for four fringes. The acceptance
// variate is a = DrawA * 2^-31 exactly, so a < t holds exactly when DrawA < Bound(DrawR), the
// integer ceil(t * 2^31). A table over the phase (DrawR * 4 mod 2^32, its top kBinBits bits)
// holds Low <= Bound <= Low + Spread for every DrawR of the bin: below Low an attempt is
// certainly accepted, from Low + Spread on certainly rejected, and only in between is the
// threshold itself evaluated.
//
// Why the bounds hold: t(phase) = cos(2 pi phase / 2^32) * 0.8 + 1 is monotone on each bin,
// since its extremes (phase 0 and 2^31) fall on bin edges, so on a bin the exact t * 2^31 lies
// between its values at the two edges. The computed threshold differs from that exact value by
// at most 2^31 * 5e-15 < 1e-5: the argument 2 pi r 4 is off by at most 4e-15 (one rounding of a
// product below 8 pi, plus the 2.5e-16 by which the double 2 pi misses 2 pi, times r * 4 < 4),
// and the cosine, the product and the sum each add at most 2^-52. So no Bound of the bin lies
// more than one unit outside the range of the Bounds computed on its edges (in all four turns
// of r); the table widens that range by kMargin units on either side.
// ArrivalSamplerProofTest checks this for all 2^32 values of DrawR.
#pragma once

#include <array>
#include <cstdint>

class TAcceptanceSqueeze {
public:
    static constexpr std::int32_t kFringeCount = 4;
    static constexpr int kBinBits = 10;
    static constexpr std::uint32_t kMargin = 2;

    struct TBin {
        std::uint32_t Low;
        std::uint32_t Spread;
    };

    // The one table, built on first use.
    static const TAcceptanceSqueeze& Table();

    const TBin& BinOf(std::uint32_t DrawR) const
    {
        return Bins[static_cast<std::uint32_t>(DrawR * kFringeCount) >> (32 - kBinBits)];
    }

    // ceil(t * 2^31) for r = DrawR * 2^-32: the least DrawA that is rejected.
    static std::uint64_t Bound(std::uint64_t DrawR);

    // Exactly the sampler's test a < t, on the draws behind r and a.
    static bool Accepts(std::uint32_t DrawR, std::uint32_t DrawA);

private:
    TAcceptanceSqueeze();

    std::array<TBin, (1u << kBinBits)> Bins {};
};
