// What the detection screen shows now, in numbers: how many electrons hit it and how many landed
// in each pixel column 0 … Width. It keeps no list of dots, so memory stays one counter a column.
// Also the fringe visibility measured from the hits. Pixels; X from the screen's left edge.
#pragma once

#include "Arrival.h"
#include "ArrivalSampler.h"

#include <cstdint>
#include <string>
#include <vector>

// The fringe visibility measured from N hits at phases θ = 2π·F·X/W, with S = Σ exp(iθ).
struct TVisibility {
    // Until the Rayleigh test of "no fringes at all" rejects at this level, none is shown.
    static constexpr double kDetectionLevel = 0.01;

    std::int64_t Count = 0;
    // 2|S|/N, the plain first Fourier amplitude, 0 … 2. The noise raises it: with no fringes
    // at all it is about 1.8/√N.
    double Amplitude = 0;
    // (N·Amplitude² − 4)/(N − 1): unbiased for V²; below 0 where the noise outweighs the
    // fringes. 0 for fewer than two electrons.
    double SquaredEstimate = 0;
    // √max(0, SquaredEstimate), at most 1; and its standard error (value ± error is a 68 %
    // interval), meaningful where Detectable().
    double Value = 0;
    double StandardError = 0;
    // The Rayleigh test's p = exp(−|S|²/N) for "the phases are uniform"; 1 on an empty screen.
    double NoFringesP = 1;

    bool Detectable() const { return NoFringesP < kDetectionLevel; }
};

class THitTally {
public:
    // The visibility of the pattern the sampler draws from: its modulation.
    static constexpr double kTheoryVisibility = TArrivalSampler::kModulation;

    // Empties the tally for a blank screen Width pixels wide (columns 0 … Width).
    void Reset(std::int32_t ScreenWidth);
    void Add(const TArrival& Hit);

    std::int64_t Count() const { return Total; }
    std::int32_t Width() const { return ScreenWidth; }
    // Hits per pixel column, index = X; Width + 1 entries.
    const std::vector<std::int64_t>& Columns() const { return PerColumn; }

    // The visibility of the hits' X at FringeCount periods across the width, from their first
    // Fourier coefficient.
    TVisibility Visibility(std::int32_t FringeCount) const;

private:
    std::int32_t ScreenWidth = 0;
    std::int64_t Total = 0;
    std::vector<std::int64_t> PerColumn;
};

// "1 electron", "5000 electrons".
std::string ElectronCountText(std::int64_t Count);
// A value and its standard error as "0.799 ± 0.004", the error rounded by the Particle Data
// Group's rule and the value to the same decimal; DecimalsForError is that decimal.
int DecimalsForError(double StandardError);
std::string ValueWithErrorText(double Value, double StandardError);
// "visibility 0.799 ± 0.004 (theory 0.80)", or "no fringes detectable yet (12 electrons)"
// while the Rayleigh test cannot tell the hits from a screen without fringes.
std::string VisibilityText(const TVisibility& Measured);
