// The detection screen's real size. Whatever its size in pixels, it stands for 1 cm² of a real
// screen, so its sides in millimetres follow from its aspect: width · height = 100 mm².
#pragma once

#include <cmath>
#include <cstdint>

struct TScreenGeometry {
    static constexpr double kAreaMm2 = 100;
    // The screen as the window lays it out.
    static constexpr std::int32_t kLayoutWidth = 777;
    static constexpr std::int32_t kLayoutHeight = 409;

    static double WidthMm(std::int32_t Width, std::int32_t Height)
    {
        return std::sqrt(kAreaMm2 * Width / Height);
    }
    static double HeightMm(std::int32_t Width, std::int32_t Height)
    {
        return kAreaMm2 / WidthMm(Width, Height);
    }
    // One period of FringeCount across the width.
    static double FringePeriodMm(std::int32_t Width, std::int32_t Height, std::int32_t FringeCount)
    {
        return WidthMm(Width, Height) / FringeCount;
    }
};
