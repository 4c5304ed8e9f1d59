// What the detection screen shows now, in numbers: how many electrons hit it and how many landed
// in each pixel column 0 … Width. It keeps no list of dots, so memory stays one counter a column.
// Also the fringe visibility measured from the hits. Pixels; X from the screen's left edge.
#pragma once

#include "Arrival.h"
#include "ArrivalSampler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TVisibility {
    double Value = 0; // measured fringe visibility, 0 … 2 (the ideal pattern gives 0.8)
    double StandardError = 0;
};

class THitTally {
public:
    // Electrons needed before a visibility is reported: below this its error exceeds ~0.3.
    static constexpr std::int64_t kMinCountForVisibility = 20;
    // The visibility of the pattern the sampler draws from: its modulation.
    static constexpr double kTheoryVisibility = TArrivalSampler::kModulation;

    // Empties the tally for a blank screen Width pixels wide (columns 0 … Width).
    void Reset(std::int32_t ScreenWidth);
    void Add(const TArrival& Hit);

    std::int64_t Count() const { return Total; }
    std::int32_t Width() const { return ScreenWidth; }
    // Hits per pixel column, index = X; Width + 1 entries.
    const std::vector<std::int64_t>& Columns() const { return PerColumn; }

    // The first Fourier coefficient of the hits' X at FringeCount periods across the width,
    // or nothing while fewer than kMinCountForVisibility electrons are on the screen.
    std::optional<TVisibility> Visibility(std::int32_t FringeCount) const;

private:
    std::int32_t ScreenWidth = 0;
    std::int64_t Total = 0;
    std::vector<std::int64_t> PerColumn;
};

// "1 electron", "5000 electrons".
std::string ElectronCountText(std::int64_t Count);
// "visibility 0.79 ± 0.02 (theory 0.80)", or "not enough electrons yet".
std::string VisibilityText(const std::optional<TVisibility>& Measured);
