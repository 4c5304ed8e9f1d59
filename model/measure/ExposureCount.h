// The detection screen as a film or a counting detector records it: how many electrons hit each
// pixel, and the brightness a pixel gets from its count. One counter a pixel, so the picture
// never fills up: where the dots of the main window merge into solid white, the counts go on
// rising and the brightness follows them.
// Pixels; X from the screen's left edge, Y from its top, each 0 … Width and 0 … Height as the
// arrivals are.
#pragma once

#include "Arrival.h"
#include "ZeroedAllocator.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TExposureCount {
public:
    // Empties the count for a blank screen Width × Height pixels: (Width + 1) × (Height + 1)
    // counters, one for each place an arrival can have.
    void Reset(std::int32_t Width, std::int32_t Height);
    // A hit outside (a screen that shrank without a blank) counts at the nearest place, so the
    // total always equals the dots painted.
    void Add(const TArrival& Hit);

    std::int32_t Width() const { return ScreenWidth; }
    std::int32_t Height() const { return ScreenHeight; }
    std::int64_t Count() const { return Total; }
    std::uint32_t HitsAt(std::int32_t X, std::int32_t Y) const;
    // Hits per pixel's area at X, Y. An arrival's X is W·r rounded, so the places 0 and W take
    // the r within half a pixel of the edge only (and Y the same): their hits count twice, a
    // corner's four times, so the edges are no darker than the pattern there.
    std::uint64_t Exposure(std::int32_t X, std::int32_t Y) const;
    // The largest exposure of the pixels a picture shows, X 0 … Width − 1 and Y 0 … Height − 1;
    // 0 on a blank screen.
    std::uint64_t MaxExposure() const { return Brightest; }
    // What the counters take in memory.
    std::size_t MemoryBytes() const { return PerPixel.capacity() * sizeof(std::uint32_t); }

private:
    std::size_t Index(std::int32_t X, std::int32_t Y) const
    {
        return static_cast<std::size_t>(Y) * (static_cast<std::size_t>(ScreenWidth) + 1)
            + static_cast<std::size_t>(X);
    }
    std::uint64_t AreaFactor(std::int32_t X, std::int32_t Y) const;

    std::int32_t ScreenWidth = 0;
    std::int32_t ScreenHeight = 0;
    std::int64_t Total = 0;
    std::uint64_t Brightest = 0;
    std::vector<std::uint32_t, TZeroedAllocator<std::uint32_t>>
        PerPixel; // row by row, Width + 1 to a row
};

// The brightness curve: a pixel of Exposure hits on a screen whose brightest pixel has Max
// shows √(Exposure/Max) of full brightness, rounded, 0 … kFullBrightness; never 0 for a pixel
// with a hit. The square root does not saturate, and it spreads the counting noise evenly: the
// root of a Poisson count varies by about ½ whatever its mean, so the grain looks the same in
// bright and dark fringes while their contrast stays √(I_max/I_min).
struct TExposureCurve {
    static constexpr int kFullBrightness = 255;

    static std::uint8_t Level(std::uint64_t Exposure, std::uint64_t Max);
    // Level(E, Max) for E = 0 … Max, for a picture's pixels to look up.
    static std::vector<std::uint8_t> Levels(std::uint64_t Max);
};

// The brightness of the pixels a picture shows, Width × Height row by row, by the curve scaled
// to the count's MaxExposure.
std::vector<std::uint8_t> ExposureLevels(const TExposureCount& Count);
