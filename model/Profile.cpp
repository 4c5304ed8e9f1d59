#include "Profile.h"

#include "ArrivalSampler.h"

#include <algorithm>
#include <cmath>

namespace {

// One pattern's electrons: N of them with the centred density 1 + m·cos(2π·F·(x − W/2)/W).
struct TPatternPart {
    std::int32_t FringeCount;
    double Modulation;
    double Electrons;
};

// The share of a pattern's electrons whose draw r lies below R, for the density
// 1 + m·cos(2π·F·(r − ½)) on [0, 1): R + m·(sin(2π·F·(R − ½)) + sin(π·F))/(2π·F), which is 1 at
// R = 1 for any F > 0 (and sin(π·F) is 0 for a whole F).
double PatternShareBelow(double R, std::int32_t FringeCount, double Modulation)
{
    if (FringeCount == 0)
        return R;
    const double Angular = TFringeIntensity::kTwoPi * FringeCount;
    const double AtLeftEdge = TFringeIntensity::PhaseAt(0, FringeCount).Sin();
    return R
        + Modulation * (TFringeIntensity::PhaseAt(R, FringeCount).Sin() - AtLeftEdge) / Angular;
}

double PatternDensity(double X, double Width, const TPatternPart& Part)
{
    return Part.Electrons / Width
        * (TFringeIntensity::kOffset
            + Part.Modulation * TFringeIntensity::PhaseAt(X / Width, Part.FringeCount).Cos());
}

// A hit lands in column c when Width·r rounds to c, that is for r within half a column of
// c / Width; the two edge columns get only the inner half, as the screen ends there.
std::vector<TProfileBin> ProfileOfParts(
    const THitTally& Tally, const std::vector<TPatternPart>& Parts, std::int32_t TargetBins)
{
    const std::vector<std::int64_t>& Columns = Tally.Columns();
    const auto ColumnCount = static_cast<std::int32_t>(Columns.size());
    const std::int32_t Width = Tally.Width();
    const std::int32_t PerBin = ProfileBinColumns(Width, TargetBins);

    std::vector<TProfileBin> Bins;
    Bins.reserve(static_cast<std::size_t>((ColumnCount + PerBin - 1) / PerBin));
    for (std::int32_t First = 0; First < ColumnCount; First += PerBin) {
        TProfileBin Bin;
        Bin.FirstColumn = First;
        Bin.Columns = std::min(PerBin, ColumnCount - First);
        for (std::int32_t Column = First; Column < First + Bin.Columns; ++Column)
            Bin.Hits += Columns[static_cast<std::size_t>(Column)];
        Bin.Left = std::max(0.0, First - 0.5);
        Bin.Right = std::min(static_cast<double>(Width), First + Bin.Columns - 0.5);
        Bins.push_back(Bin);
    }
    std::vector<double> Shares(Bins.size());
    for (const TPatternPart& Part : Parts) {
        double TotalShare = 0;
        for (std::size_t I = 0; I < Bins.size(); ++I) {
            double Share = 1;
            if (Width > 0) {
                Share = PatternShareBelow(Bins[I].Right / Width, Part.FringeCount, Part.Modulation)
                    - PatternShareBelow(Bins[I].Left / Width, Part.FringeCount, Part.Modulation);
            }
            Shares[I] = Share;
            TotalShare += Share;
        }
        // The shares add up to 1 but for rounding; dividing by their sum makes the totals equal.
        for (std::size_t I = 0; I < Bins.size(); ++I)
            Bins[I].Expected += TotalShare > 0 ? Part.Electrons * Shares[I] / TotalShare : 0;
    }
    return Bins;
}

TPatternPart PartOf(const TSetupShare& Share)
{
    return { Share.Setup.FringeCount, Share.Setup.DetectedModulation(),
        static_cast<double>(Share.Count) };
}

} // namespace

std::int32_t ProfileBinColumns(std::int32_t Width, std::int32_t TargetBins)
{
    const double Columns = static_cast<double>(std::max(Width, 0)) + 1;
    const auto PerBin = static_cast<std::int32_t>(std::lround(Columns / std::max(TargetBins, 1)));
    return std::max(PerBin, 1);
}

std::vector<TProfileBin> MakeProfile(
    const THitTally& Tally, std::int32_t FringeCount, std::int32_t TargetBins)
{
    return ProfileOfParts(Tally,
        { { FringeCount, TArrivalSampler::kModulation, static_cast<double>(Tally.Count()) } },
        TargetBins);
}

std::vector<TProfileBin> MakeSetupProfile(const THitTally& Tally, std::int32_t TargetBins)
{
    std::vector<TPatternPart> Parts;
    for (const TSetupShare& Share : Tally.Shares())
        Parts.push_back(PartOf(Share));
    return ProfileOfParts(Tally, Parts, TargetBins);
}

double TheoryDensity(double X, double Width, std::int32_t FringeCount, double Electrons)
{
    if (Width <= 0)
        return 0;
    return PatternDensity(X, Width, { FringeCount, TArrivalSampler::kModulation, Electrons });
}

double TheoryDensity(double X, double Width, const std::vector<TSetupShare>& Shares)
{
    if (Width <= 0)
        return 0;
    double Density = 0;
    for (const TSetupShare& Share : Shares)
        Density += PatternDensity(X, Width, PartOf(Share));
    return Density;
}
