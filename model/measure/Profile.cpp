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
// c / Width; the two edge columns get only the inner half, as the screen ends there. Column c
// goes to the bin j whose stretch Width/2 + (j ∓ ½)·BinWidth holds its centre c, a centre on an
// edge to the inner bin: the bins mirror each other about the middle, and a screen edge that
// falls on a bin edge leaves no half column alone.
std::vector<TProfileBin> ProfileOfParts(
    const THitTally& Tally, const std::vector<TPatternPart>& Parts, std::int32_t BinFringeCount)
{
    const std::vector<std::int64_t>& Columns = Tally.Columns();
    const auto ColumnCount = static_cast<std::int32_t>(Columns.size());
    const std::int32_t Width = Tally.Width();
    const double BinWidth = ProfileBinWidth(Width, BinFringeCount, Tally.Count());
    const double Middle = Width / 2.0;
    const auto BinOf = [&](std::int32_t Column) {
        const double FromMiddle = (Column - Middle) / BinWidth;
        return FromMiddle >= 0 ? std::ceil(FromMiddle - 0.5) : -std::ceil(-FromMiddle - 0.5);
    };

    std::vector<TProfileBin> Bins;
    for (std::int32_t First = 0; First < ColumnCount;) {
        TProfileBin Bin;
        Bin.FirstColumn = First;
        std::int32_t End = First + 1;
        while (End < ColumnCount && BinOf(End) == BinOf(First))
            ++End;
        Bin.Columns = End - First;
        for (std::int32_t Column = First; Column < End; ++Column)
            Bin.Hits += Columns[static_cast<std::size_t>(Column)];
        Bin.Left = std::max(0.0, First - 0.5);
        Bin.Right = std::min(static_cast<double>(Width), End - 0.5);
        Bins.push_back(Bin);
        First = End;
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

double ProfileBinWidth(std::int32_t Width, std::int32_t FringeCount, std::int64_t Electrons)
{
    constexpr std::int32_t kBinsPerPeriod[] = { kProfileBinsPerPeriod, 12, 8, 6, 4, 2 };
    constexpr double kLeastColumns = 1;
    const double Screen = std::max(Width, 1);
    const double Period = Screen / std::max(FringeCount, 1);
    // Whether a bin this wide expects enough electrons on average (all do on an empty screen).
    const auto Enough = [&](double BinWidth) {
        return BinWidth >= kLeastColumns
            && (Electrons == 0
                || static_cast<double>(Electrons) * BinWidth / Screen
                    >= kProfileLeastElectronsPerBin);
    };
    for (const std::int32_t PerPeriod : kBinsPerPeriod)
        if (Enough(Period / PerPeriod))
            return Period / PerPeriod;
    std::int32_t Periods = 1;
    while (Period * Periods < Screen && !Enough(Period * Periods))
        ++Periods;
    return Period * Periods;
}

std::vector<TProfileBin> MakeProfile(const THitTally& Tally, std::int32_t FringeCount)
{
    return ProfileOfParts(Tally,
        { { FringeCount, TArrivalSampler::kModulation, static_cast<double>(Tally.Count()) } },
        FringeCount);
}

std::vector<TProfileBin> MakeSetupProfile(const THitTally& Tally)
{
    std::vector<TPatternPart> Parts;
    for (const TSetupShare& Share : Tally.Shares())
        Parts.push_back(PartOf(Share));
    return ProfileOfParts(Tally, Parts, Tally.CurrentSetup().FringeCount);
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
