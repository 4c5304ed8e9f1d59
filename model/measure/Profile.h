// The intensity profile of the picture on the screen: the hits' X positions in bins of whole
// pixel columns that follow the fringes, beside the number of electrons the interference pattern
// puts in each bin on average for the same total. Pixels; X from the screen's left edge, columns 0
// … Width. A bin's stretch of the screen is its real width, so a count over it is a density that
// does not drop in the narrower bins at the edges.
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

// The bins follow the fringes: a whole number of them to a fringe period (or, for very few
// electrons, whole periods to a bin), laid out from the screen's middle, where the bright zero
// order stands, so a bin is centred on the middle and on every bright and dark fringe, and the
// screen's edges cut the two outermost bins alike. Each bin holds the columns whose centres lie
// on its stretch; its edges are the column boundaries nearest the ideal ones.
constexpr std::int32_t kProfileBinsPerPeriod = 16; // the finest bins, 1/16 of a period
// Fewer, wider bins for few electrons: a bin expects at least this many on average.
constexpr double kProfileLeastElectronsPerBin = 10;

// The bins' width in pixels for Electrons at FringeCount periods across a screen Width wide:
// the narrowest of 1/16, 1/12, 1/8, 1/6, 1/4 and 1/2 of a period, then 1, 2, 3 … periods, that
// is at least a column wide and in which a bin expects at least kProfileLeastElectronsPerBin
// electrons on average; the whole screen where none does; on an empty screen the narrowest at
// least a column wide. A fringe count below 1 counts as one period across the screen.
double ProfileBinWidth(std::int32_t Width, std::int32_t FringeCount, std::int64_t Electrons);

// The tally's columns summed bin by bin, the bins following FringeCount's fringes, with the
// centred theory 1 + 0.8·cos(2π·FringeCount·(x − Width/2)/Width) integrated over each bin and
// scaled so the expected counts add up to the tally's count.
std::vector<TProfileBin> MakeProfile(const THitTally& Tally, std::int32_t FringeCount);

// The same with the theory of the setups behind the hits: each share's hits spread by its own
// centred pattern, 1 + V·cos(2π·F·(x − Width/2)/Width) with its fringe count F and detected
// modulation V, the expected counts the sum of the shares'. The bins follow the fringes of the
// setup in use, those the visibility is measured at. For a screen of the standard setup alone
// it is MakeProfile(Tally, 4) to the bit.
std::vector<TProfileBin> MakeSetupProfile(const THitTally& Tally);

// The pattern's density at X for Electrons across a screen Width wide, in electrons per unit of
// X: (N/W)·(1 + 0.8·cos(2π·FringeCount·(X − W/2)/W)), which integrates to N over the width, its
// bright zero order at the middle X = W/2. X and Width in any one unit of length, pixels or
// millimetres.
double TheoryDensity(double X, double Width, std::int32_t FringeCount, double Electrons);

// The density of the shares' hits at X: the sum of (N/W)·(1 + V·cos(2π·F·(X − W/2)/W)) over the
// shares, N being the share's hits, F its fringe count and V its detected modulation. Integrates
// to the shares' hits over the width.
double TheoryDensity(double X, double Width, const std::vector<TSetupShare>& Shares);
