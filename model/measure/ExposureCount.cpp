#include "ExposureCount.h"

#include <algorithm>
#include <cmath>
#include <limits>

void TExposureCount::Reset(std::int32_t Width, std::int32_t Height)
{
    ScreenWidth = std::max<std::int32_t>(Width, 0);
    ScreenHeight = std::max<std::int32_t>(Height, 0);
    Total = 0;
    Brightest = 0;
    // A fresh block rather than the old one cleared: zeroed by the system as hits reach it.
    PerPixel = decltype(PerPixel)(
        (static_cast<std::size_t>(ScreenWidth) + 1) * (static_cast<std::size_t>(ScreenHeight) + 1));
}

std::uint64_t TExposureCount::AreaFactor(std::int32_t X, std::int32_t Y) const
{
    const std::uint64_t AcrossX = X == 0 || X == ScreenWidth ? 2 : 1;
    const std::uint64_t AcrossY = Y == 0 || Y == ScreenHeight ? 2 : 1;
    return AcrossX * AcrossY;
}

void TExposureCount::Add(const TArrival& Hit)
{
    if (PerPixel.empty())
        Reset(ScreenWidth, ScreenHeight);
    const std::int32_t X = std::clamp(Hit.X, 0, ScreenWidth);
    const std::int32_t Y = std::clamp(Hit.Y, 0, ScreenHeight);
    std::uint32_t& Hits = PerPixel[Index(X, Y)];
    // Four thousand million hits on one pixel take centuries at the highest flux; the count
    // stops there rather than wrap to black.
    if (Hits != std::numeric_limits<std::uint32_t>::max())
        ++Hits;
    ++Total;
    if (X < ScreenWidth && Y < ScreenHeight)
        Brightest = std::max(Brightest, Hits * AreaFactor(X, Y));
}

std::uint32_t TExposureCount::HitsAt(std::int32_t X, std::int32_t Y) const
{
    if (X < 0 || Y < 0 || X > ScreenWidth || Y > ScreenHeight || PerPixel.empty())
        return 0;
    return PerPixel[Index(X, Y)];
}

std::uint64_t TExposureCount::Exposure(std::int32_t X, std::int32_t Y) const
{
    return HitsAt(X, Y) * AreaFactor(X, Y);
}

std::uint8_t TExposureCurve::Level(std::uint64_t Exposure, std::uint64_t Max)
{
    if (Exposure == 0 || Max == 0)
        return 0;
    const double Share = std::min(1.0, static_cast<double>(Exposure) / static_cast<double>(Max));
    const long Rounded = std::lround(kFullBrightness * std::sqrt(Share));
    return static_cast<std::uint8_t>(std::clamp<long>(Rounded, 1, kFullBrightness));
}

std::vector<std::uint8_t> TExposureCurve::Levels(std::uint64_t Max)
{
    std::vector<std::uint8_t> Table(static_cast<std::size_t>(Max) + 1);
    for (std::uint64_t Exposure = 0; Exposure <= Max; ++Exposure)
        Table[static_cast<std::size_t>(Exposure)] = Level(Exposure, Max);
    return Table;
}

std::vector<std::uint8_t> ExposureLevels(const TExposureCount& Count)
{
    const std::int32_t Width = Count.Width();
    const std::int32_t Height = Count.Height();
    std::vector<std::uint8_t> Shown(
        static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height));
    const std::uint64_t Max = Count.MaxExposure();
    // A table while it stays small (a pixel's exposure is some hundreds after hours at the
    // highest flux); beyond, the curve itself.
    constexpr std::uint64_t kLargestTable = 1 << 16;
    const std::vector<std::uint8_t> Table
        = Max <= kLargestTable ? TExposureCurve::Levels(Max) : std::vector<std::uint8_t>();
    std::size_t At = 0;
    for (std::int32_t Y = 0; Y < Height; ++Y)
        for (std::int32_t X = 0; X < Width; ++X) {
            const std::uint64_t Exposure = Count.Exposure(X, Y);
            Shown[At++] = Table.empty() ? TExposureCurve::Level(Exposure, Max)
                                        : Table[static_cast<std::size_t>(Exposure)];
        }
    return Shown;
}
