// SPDX-License-Identifier: GPL-3.0-or-later
// What the detection screen shows, in words a screen reader can say: empty, scattered dots,
// stripes beginning, clear stripes (how many bright and dark, how far apart), or dots spread
// evenly where no stripes are. The stage is decided by what is measured from the hits (the
// visibility with its Rayleigh gate and its interval, the fitted fringe period), never by the
// count alone, and each stage is kept until its own looser condition fails, so noise near a
// threshold does not make the description flicker. Millimetres of the screen's width.
#pragma once

#include "FringePeriod.h"
#include "HitTally.h"

#include <cstdint>

enum class TPatternStage : std::uint8_t {
    Empty,
    Scattered, // dots, no pattern yet
    Emerging, // stripes begin to show
    Clear, // clear stripes
    Even, // no stripes: the dots spread evenly (a beam blocked or marked)
};

const char* PatternStageName(TPatternStage Stage);

// What is said of the screen.
struct TPatternReading {
    TPatternStage Stage = TPatternStage::Empty;
    // Clear only: the bright and dark stripes on the screen and their spacing, rounded to
    // kSpacingStepMm.
    std::int32_t Bright = 0;
    std::int32_t Dark = 0;
    double SpacingMm = 0;

    friend bool operator==(const TPatternReading&, const TPatternReading&) = default;
};

// The numbers a stage is decided by.
struct TPatternMeasures {
    TVisibility Visibility;
    TFringePeriod Period;
};

// The period over the whole scan, and the visibility at the fringe count the screen shows: the
// period's, rounded, where one is measured (so a screen of four fringes is not called even
// after the voltage changed), else SetupFringeCount's.
TPatternMeasures MeasurePattern(
    const THitTally& Tally, const TFringePeriodMeter& Meter, std::int32_t SetupFringeCount);

class TPatternStager {
public:
    // Stripes begin once the visibility passes its gate (TVisibility::kDetectionLevel), and stay
    // until the Rayleigh test's p rises above this.
    static constexpr double kKeepStripesP = 1e-3;
    // Clear once the period is measured and the visibility's 68 % interval, and twice its
    // standard error, are at most this share of its value wide (about 400 electrons at the
    // standard modulation, 180 at 1, 1200 at 0.5); kept while at most kKeepClearWidth.
    static constexpr double kClearWidth = 0.15;
    static constexpr double kKeepClearWidth = 0.2;
    // Even once an upper bound of the visibility is at most kEvenVisibility (below the weakest
    // modulation but none, 0.2); kept while at most kKeepEvenVisibility. The bound is the
    // amplitude 2|S|/N plus kEvenBoundSigmas of its noise √(2/N): a screen whose visibility is
    // really above it lies below its bound in at most 0.1 % of the screens.
    static constexpr double kEvenVisibility = 0.15;
    static constexpr double kKeepEvenVisibility = 0.2;
    static constexpr double kEvenBoundSigmas = 3.09;
    // The stripes counted stay while the fitted fringe count is within this of the count
    // they stand for, the spacing while the period is within kKeepSpacingMm of the one said.
    static constexpr double kKeepFringesWithin = 0.6;
    static constexpr double kSpacingStepMm = 0.1;
    static constexpr double kKeepSpacingMm = 0.075;

    // The stage after Measured, on a screen WidthMm wide, given the stage said last.
    TPatternReading Next(const TPatternMeasures& Measured, double WidthMm);
    const TPatternReading& Current() const { return Said; }
    void Reset() { Said = {}; }

private:
    TPatternStage NextStage(const TPatternMeasures& Measured) const;

    TPatternReading Said;
    // The fringe count the stripes said stand for.
    std::int32_t SaidFringes = 0;
};

// The upper bound of the visibility the even stage is decided by.
double VisibilityUpperBound(const TVisibility& Measured);
