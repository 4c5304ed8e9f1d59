#include "Profile.h"

#include "ArrivalSampler.h"

#include <algorithm>
#include <cmath>

namespace {

// The share of accepted electrons whose draw r lies below R, for the density
// 1 + m·cos(2π·F·r) on [0, 1), which integrates to 1 over whole fringe periods.
double PatternShareBelow(double R, std::int32_t FringeCount)
{
    if (FringeCount == 0)
        return R;
    const double Angular = TArrivalSampler::kTwoPi * FringeCount;
    return R + TArrivalSampler::kModulation * std::sin(Angular * R) / Angular;
}

} // namespace

std::int32_t ProfileBinColumns(std::int32_t Width, std::int32_t TargetBins)
{
    const double Columns = static_cast<double>(std::max(Width, 0)) + 1;
    const auto PerBin = static_cast<std::int32_t>(std::lround(Columns / std::max(TargetBins, 1)));
    return std::max(PerBin, 1);
}

// A hit lands in column c when Width·r rounds to c, that is for r within half a column of
// c / Width; the two edge columns get only the inner half, as the screen ends there.
std::vector<TProfileBin> MakeProfile(
    const THitTally& Tally, std::int32_t FringeCount, std::int32_t TargetBins)
{
    const std::vector<std::int64_t>& Columns = Tally.Columns();
    const auto ColumnCount = static_cast<std::int32_t>(Columns.size());
    const std::int32_t Width = Tally.Width();
    const std::int32_t PerBin = ProfileBinColumns(Width, TargetBins);
    const auto Electrons = static_cast<double>(Tally.Count());

    std::vector<TProfileBin> Bins;
    Bins.reserve(static_cast<std::size_t>((ColumnCount + PerBin - 1) / PerBin));
    std::vector<double> Shares;
    double TotalShare = 0;
    for (std::int32_t First = 0; First < ColumnCount; First += PerBin) {
        TProfileBin Bin;
        Bin.FirstColumn = First;
        Bin.Columns = std::min(PerBin, ColumnCount - First);
        for (std::int32_t Column = First; Column < First + Bin.Columns; ++Column)
            Bin.Hits += Columns[static_cast<std::size_t>(Column)];
        Bin.Left = std::max(0.0, First - 0.5);
        Bin.Right = std::min(static_cast<double>(Width), First + Bin.Columns - 0.5);
        double Share = 1;
        if (Width > 0) {
            Share = PatternShareBelow(Bin.Right / Width, FringeCount)
                - PatternShareBelow(Bin.Left / Width, FringeCount);
        }
        Shares.push_back(Share);
        TotalShare += Share;
        Bins.push_back(Bin);
    }
    // The shares add up to 1 but for rounding; dividing by their sum makes the totals equal.
    for (std::size_t I = 0; I < Bins.size(); ++I)
        Bins[I].Expected = TotalShare > 0 ? Electrons * Shares[I] / TotalShare : 0;
    return Bins;
}

double TheoryDensity(double X, double Width, std::int32_t FringeCount, double Electrons)
{
    if (Width <= 0)
        return 0;
    return Electrons / Width
        * (TArrivalSampler::kOffset
            + TArrivalSampler::kModulation
                * std::cos(TArrivalSampler::kTwoPi * FringeCount * X / Width));
}
