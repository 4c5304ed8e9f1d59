// What the detection screen shows now, in numbers: how many electrons hit it and how many landed
// in each pixel column 0 … Width. It keeps no list of dots, so memory stays one counter a column.
// Also the fringe visibility measured from the hits, and which experiment setups produced them.
// Pixels; X from the screen's left edge.
#pragma once

#include "Arrival.h"
#include "ArrivalSampler.h"
#include "ExperimentSetup.h"

#include <cstdint>
#include <string>
#include <vector>

// The fringe visibility measured from N hits at phases θ = 2π·F·X/W, with S = Σ exp(iθ).
struct TVisibility {
    // Until the Rayleigh test of "no fringes at all" rejects at this level, none is shown: a
    // screen without fringes shows a number once in 100000.
    static constexpr double kDetectionLevel = 1e-5;

    std::int64_t Count = 0;
    // 2|S|/N, the plain first Fourier amplitude, 0 … 2. The noise raises it: with no fringes
    // at all it is about 1.8/√N.
    double Amplitude = 0;
    // (N·Amplitude² − 4)/(N − 1): unbiased for V²; below 0 where the noise outweighs the
    // fringes. 0 for fewer than two electrons.
    double SquaredEstimate = 0;
    // Where Detectable(): the visibility shown and its 68 % interval Lower … Upper, computed
    // among the screens that pass the test (ConditionalVisibilityInterval), so that the
    // interval holds the truth in 68 % of the screens that show one; asymmetric near 0 and 1,
    // 0 ≤ Lower ≤ Value ≤ Upper ≤ 1. Otherwise Value is √max(0, SquaredEstimate), at most 1,
    // and Lower … Upper is 0 … 1.
    double Value = 0;
    double Lower = 0;
    double Upper = 1;
    // The standard error of √SquaredEstimate by the delta method: the half-width the interval
    // tends to at large counts, far from 0 and 1.
    double StandardError = 0;
    // The Rayleigh test's p = exp(−|S|²/N) for "the phases are uniform"; 1 on an empty screen.
    double NoFringesP = 1;
    // What the setups behind the hits lead one to expect (THitTally::TheoryVisibility).
    double Theory = TExperimentSetup::kDefaultModulation;

    bool Detectable() const { return NoFringesP < kDetectionLevel; }
};

// The hits one setup put on the screen.
struct TSetupShare {
    TExperimentSetup Setup;
    std::int64_t Count = 0;

    friend bool operator==(const TSetupShare&, const TSetupShare&) = default;
};

class THitTally {
public:
    // The visibility of the pattern the sampler draws from in the standard setup: its modulation.
    static constexpr double kTheoryVisibility = TArrivalSampler::kModulation;

    // Empties the tally for a blank screen Width pixels wide (columns 0 … Width). The setup in
    // use stays.
    void Reset(std::int32_t ScreenWidth);
    void Add(const TArrival& Hit);

    // Hits added from now on count as Setup's (the standard one until told otherwise).
    void UseSetup(const TExperimentSetup& Setup);
    const TExperimentSetup& CurrentSetup() const { return Current; }
    // The setups behind the hits on the screen, each once, in the order of their first hits.
    const std::vector<TSetupShare>& Shares() const { return ByShare; }
    // The visibility the shares give at FringeCount periods: each share's detected modulation
    // where its fringe count is FringeCount (fringes of another spacing have no first Fourier
    // coefficient there), weighted by its hits. On an empty screen, that of the setup in use.
    double TheoryVisibility(std::int32_t FringeCount) const;

    std::int64_t Count() const { return Total; }
    std::int32_t Width() const { return ScreenWidth; }
    // Hits per pixel column, index = X; Width + 1 entries.
    const std::vector<std::int64_t>& Columns() const { return PerColumn; }

    // The visibility of the hits' X at FringeCount periods across the width, from their first
    // Fourier coefficient, beside TheoryVisibility(FringeCount).
    TVisibility Visibility(std::int32_t FringeCount) const;

private:
    static constexpr std::size_t kNoShare = static_cast<std::size_t>(-1);

    std::int32_t ScreenWidth = 0;
    std::int64_t Total = 0;
    std::vector<std::int64_t> PerColumn;
    TExperimentSetup Current;
    std::vector<TSetupShare> ByShare;
    // Where Current's hits go in ByShare, kNoShare before its first.
    std::size_t CurrentShare = kNoShare;
};

// "1 electron", "5000 electrons".
std::string ElectronCountText(std::int64_t Count);
// A value and its standard error as "0.799 ± 0.004", the error rounded by the Particle Data
// Group's rule and the value to the same decimal; DecimalsForError is that decimal.
int DecimalsForError(double StandardError);
std::string ValueWithErrorText(double Value, double StandardError);

// An interval Lower … Upper around Value as the window shows it: the larger of the two errors
// to two significant digits, the value rounded to that decimal and the ends rounded outward, so
// the interval shown always holds the one computed. (One digit, as the Particle Data Group's
// rule has for 355 … 949, would widen an interval by up to a quarter of its error.)
struct TShownInterval {
    int Decimals = 0;
    double Value = 0;
    double Lower = 0;
    double Upper = 0;
};
TShownInterval ShownInterval(double Value, double Lower, double Upper);
// "0.799 ± 0.004" where the two errors shown differ by at most a unit of the last decimal (the
// larger one shown), else "0.93 +0.07 −0.20".
std::string IntervalText(const TShownInterval& Shown);
// "visibility 0.799 ± 0.004 (theory 0.80)" or "visibility 0.93 +0.07 −0.20 (theory 0.80)", the
// theory being Measured.Theory, or "no fringes detectable yet (12 electrons)" while the Rayleigh
// test cannot tell the hits from a screen without fringes.
std::string VisibilityText(const TVisibility& Measured);
// The interval part of VisibilityText, "0.799 ± 0.004".
std::string VisibilityIntervalText(const TVisibility& Measured);
