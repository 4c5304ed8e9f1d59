// The intensity profile of the picture on the screen: the hits' X positions in bins of whole
// pixel columns, beside the number of electrons the interference pattern puts in each bin on
// average for the same total. Pixels; X from the screen's left edge, columns 0 … Width. A bin's
// stretch of the screen is its real width, so a count over it is a density that does not drop in
// the narrower bins at the edges.
#pragma once

#include "HitTally.h"

#include <cstdint>
#include <vector>

struct TProfileBin {
    std::int32_t FirstColumn = 0; // the bin holds columns FirstColumn … FirstColumn + Columns − 1
    std::int32_t Columns = 0;
    std::int64_t Hits = 0;
    double Expected = 0; // the pattern's mean count here for the tally's number of electrons
    // The stretch of the screen the bin covers, Left … Right within 0 … Width: half a pixel
    // either side of its columns, cut at the screen's edges (the edge columns are half columns).
    double Left = 0;
    double Right = 0;
};

// About this many bins across the screen; each bin is a whole number of columns.
constexpr std::int32_t kProfileTargetBins = 64;

// Columns per bin for a screen Width pixels wide: Width + 1 columns shared by about
// TargetBins bins, at least one column each. Only the last bin may hold fewer.
std::int32_t ProfileBinColumns(std::int32_t Width, std::int32_t TargetBins = kProfileTargetBins);

// The tally's columns summed bin by bin, with the theory 1 + 0.8·cos(2π·FringeCount·x/Width)
// integrated over each bin and scaled so the expected counts add up to the tally's count.
std::vector<TProfileBin> MakeProfile(
    const THitTally& Tally, std::int32_t FringeCount, std::int32_t TargetBins = kProfileTargetBins);

// The same bins with the theory of the setups behind the hits: each share's hits spread by its
// own pattern, 1 + V·cos(2π·F·x/Width) with its fringe count F and detected modulation V, the
// expected counts the sum of the shares'. For a screen of the standard setup alone it is
// MakeProfile(Tally, 4) to the bit.
std::vector<TProfileBin> MakeSetupProfile(
    const THitTally& Tally, std::int32_t TargetBins = kProfileTargetBins);

// The pattern's density at X for Electrons across a screen Width wide, in electrons per unit of
// X: (N/W)·(1 + 0.8·cos(2π·FringeCount·X/W)), which integrates to N over the width. X and Width
// in any one unit of length, pixels or millimetres.
double TheoryDensity(double X, double Width, std::int32_t FringeCount, double Electrons);

// The density of the shares' hits at X: the sum of (N/W)·(1 + V·cos(2π·F·X/W)) over the shares,
// N being the share's hits, F its fringe count and V its detected modulation. Integrates to the
// shares' hits over the width.
double TheoryDensity(double X, double Width, const std::vector<TSetupShare>& Shares);
