// SPDX-License-Identifier: GPL-3.0-or-later
#include "PatternStage.h"

#include <algorithm>
#include <cmath>

namespace {

// The width of the visibility's 68 % interval as a share of its value, at least twice its
// standard error: near 1 the interval is cut at 1 and can be narrow on a few lucky hits.
double RelativeWidth(const TVisibility& Measured)
{
    const double Width = std::max(Measured.Upper - Measured.Lower, 2 * Measured.StandardError);
    return Measured.Value > 0 ? Width / Measured.Value : INFINITY;
}

// Kept, a stage of stripes needs only the Rayleigh test's looser p; entered, its gate.
bool StripesHold(const TVisibility& Measured, bool Kept)
{
    return Kept ? Measured.NoFringesP < TPatternStager::kKeepStripesP : Measured.Detectable();
}

bool ClearHolds(const TPatternMeasures& Measured, bool Kept)
{
    return Measured.Period.Detectable() && StripesHold(Measured.Visibility, Kept)
        && RelativeWidth(Measured.Visibility)
        <= (Kept ? TPatternStager::kKeepClearWidth : TPatternStager::kClearWidth);
}

bool EvenHolds(const TPatternMeasures& Measured, double Bound)
{
    return !Measured.Visibility.Detectable() && !Measured.Period.Detectable()
        && VisibilityUpperBound(Measured.Visibility) <= Bound;
}

} // namespace

const char* PatternStageName(TPatternStage Stage)
{
    switch (Stage) {
    case TPatternStage::Empty:
        return "empty";
    case TPatternStage::Scattered:
        return "scattered";
    case TPatternStage::Emerging:
        return "emerging";
    case TPatternStage::Clear:
        return "clear";
    case TPatternStage::Even:
        return "even";
    }
    return "?";
}

double VisibilityUpperBound(const TVisibility& Measured)
{
    if (Measured.Count <= 0)
        return INFINITY;
    return Measured.Amplitude
        + TPatternStager::kEvenBoundSigmas * std::sqrt(2.0 / static_cast<double>(Measured.Count));
}

TPatternMeasures MeasurePattern(
    const THitTally& Tally, const TFringePeriodMeter& Meter, std::int32_t SetupFringeCount)
{
    TPatternMeasures Measured;
    Measured.Period = Meter.Measure(Tally.Columns());
    const std::int32_t Fringes = Measured.Period.Detectable()
        ? static_cast<std::int32_t>(std::lround(Measured.Period.Fringes))
        : SetupFringeCount;
    Measured.Visibility = Tally.Visibility(Fringes);
    return Measured;
}

// The first stage whose condition holds, stripes before the rest; a stage already said (or,
// for the stripes, one above it) is held to its looser condition.
TPatternStage TPatternStager::NextStage(const TPatternMeasures& Measured) const
{
    if (Measured.Visibility.Count <= 0)
        return TPatternStage::Empty;
    const TPatternStage Was = Said.Stage;
    const bool WasClear = Was == TPatternStage::Clear;
    const bool WasStriped = WasClear || Was == TPatternStage::Emerging;
    if (ClearHolds(Measured, WasClear))
        return TPatternStage::Clear;
    if (StripesHold(Measured.Visibility, WasStriped))
        return TPatternStage::Emerging;
    if (EvenHolds(Measured, Was == TPatternStage::Even ? kKeepEvenVisibility : kEvenVisibility))
        return TPatternStage::Even;
    return TPatternStage::Scattered;
}

TPatternReading TPatternStager::Next(const TPatternMeasures& Measured, double WidthMm)
{
    const TPatternStage Stage = NextStage(Measured);
    if (Stage != TPatternStage::Clear) {
        Said = { Stage, 0, 0, 0 };
        SaidFringes = 0;
        return Said;
    }
    const double Fringes = Measured.Period.Fringes;
    if (SaidFringes == 0 || std::abs(Fringes - SaidFringes) > kKeepFringesWithin)
        SaidFringes = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(Fringes)));
    // The pattern's bright zero order stands in the middle, so an even count of periods has a
    // bright stripe at each edge and an odd one a dark stripe there.
    const bool EvenCount = SaidFringes % 2 == 0;
    const double Spacing = Measured.Period.PeriodMm(WidthMm);
    double Shown = Said.Stage == TPatternStage::Clear ? Said.SpacingMm : 0;
    if (Shown == 0 || std::abs(Spacing - Shown) > kKeepSpacingMm)
        Shown = std::round(Spacing / kSpacingStepMm) * kSpacingStepMm;
    Said = { Stage, EvenCount ? SaidFringes + 1 : SaidFringes,
        EvenCount ? SaidFringes : SaidFringes + 1, Shown };
    return Said;
}
