// The acceptance test of an attempt on its raw 32-bit draws for any fringe count F and modulation
// V of the setup's ladders (the standard experiment keeps its own TAcceptanceSqueeze). As there:
// a = DrawA * 2^-31 exactly, so a < t holds exactly when DrawA < Bound(DrawR) = ceil(t * 2^31),
// and a table over the phase (DrawR * F mod 2^32, which is r·F mod 1 times 2^32 exactly, its top
// kBinBits bits) holds Low <= Bound <= Low + Spread for every DrawR of the bin. Below Low an
// attempt is certainly accepted, from Low + Spread on certainly rejected, and only in between is
// the threshold itself evaluated.
//
// Why the bounds hold: t = ±V·cos(2π·phase/2^32) + 1 (the sign of the centred pattern, + at an
// even F, − at an odd one) is monotone on each bin, its extremes (phase 0 and 2^31) falling on
// bin edges, so on a bin the exact t * 2^31 lies between its values at the two edges. The
// computed threshold is off the exact one by at most kThresholdError = 3e-14, 2^31 * 3e-14 < 1e-4
// units: the argument 2π·r·F (below 24π) by two roundings and the 2.5e-16 by which the double 2π
// misses 2π, times r·F < 12, at most 2.2e-14; the cosine, the sign (exact), the product by V and
// the sum add at most 2^-51. The edges, whose r is a double near (turn * 2^32 + phase) / F / 2^32,
// are off as little. So no draw's Bound lies more than one unit outside the range of the Bounds
// computed on its bin's edges (in all F turns of r), whichever cosine of that accuracy computes
// them; the table widens that range by kMargin units either side.
//
// What the margin is for: every step from r to the Bound but the cosine is monotone (the
// roundings, the sign, the ceiling), and the edges' r bracket the draws' r, so with a cosine that
// is monotone to its last bit, as this machine's is on every bin, the draws' Bounds lie between
// the edges' and the table holds without a margin: ArrivalSamplerProofTest's check of the plain
// Bounds, for all 2^32 values of DrawR at every F and V > 0 of the ladders, passes even with
// kMargin = 0. The margin makes the table right for any cosine within the error above, monotone
// or not (another C library, such as the Windows build's): the same proof checks that the Bound
// of every threshold within 2 * kThresholdError of this one still lies within the table, and that
// fails with kMargin = 0 (at three fringes and V = 1).
#pragma once

#include <array>
#include <cstdint>

class TFringeSqueeze {
public:
    static constexpr int kBinBits = 10;
    static constexpr std::uint64_t kMargin = 2;
    // How far the computed threshold may lie from the exact one (see above).
    static constexpr double kThresholdError = 3e-14;

    struct TBin {
        std::uint64_t Low;
        std::uint64_t Spread;
    };

    // Whether a table is proven for this fringe count and modulation: F and V on the setup's
    // ladders, V above 0 (at V = 0 the threshold is exactly 1 and needs none).
    static bool Proven(std::int32_t FringeCount, double Modulation);
    // The one table for a proven pair, built on first use; nullptr for any other.
    static const TFringeSqueeze* For(std::int32_t FringeCount, double Modulation);

    std::int32_t FringeCount() const { return Fringes; }
    double Modulation() const { return Contrast; }

    const TBin& BinOf(std::uint32_t DrawR) const
    {
        return Bins[static_cast<std::uint32_t>(DrawR * static_cast<std::uint32_t>(Fringes))
            >> (32 - kBinBits)];
    }

    // The sampler's threshold t at r = DrawR * 2^-32.
    double Threshold(std::uint32_t DrawR) const;
    // ceil(t * 2^31) for r = DrawR * 2^-32: the least DrawA that is rejected.
    std::uint64_t Bound(std::uint32_t DrawR) const;
    // ceil(T * 2^31) for a threshold T.
    static std::uint64_t BoundOf(double Threshold);

    // Exactly the sampler's test a < t, on the draws behind r and a.
    bool Accepts(std::uint32_t DrawR, std::uint32_t DrawA) const;

    // Whether an attempt on these draws is accepted: the table, else the threshold itself.
    bool Decides(std::uint32_t DrawR, std::uint32_t DrawA) const
    {
        const TBin& Bin = BinOf(DrawR);
        bool Accepted = DrawA < Bin.Low;
        if (DrawA - Bin.Low < Bin.Spread) [[unlikely]]
            Accepted = Accepts(DrawR, DrawA);
        return Accepted;
    }

    TFringeSqueeze(std::int32_t FringeCount, double Modulation);

private:
    std::uint64_t BoundAt(double R) const;

    std::int32_t Fringes;
    double Contrast;
    std::array<TBin, (1u << kBinBits)> Bins {};
};
