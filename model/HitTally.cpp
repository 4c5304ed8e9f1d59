#include "HitTally.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>

void THitTally::Reset(std::int32_t Width)
{
    ScreenWidth = std::max<std::int32_t>(Width, 0);
    Total = 0;
    PerColumn.assign(static_cast<std::size_t>(ScreenWidth) + 1, 0);
}

// Arrivals lie on 0 … Width; one outside (a screen that shrank without a blank) still counts,
// in the nearest column, so the total always equals the dots painted.
void THitTally::Add(const TArrival& Hit)
{
    if (PerColumn.empty())
        PerColumn.assign(1, 0);
    const auto Last = static_cast<std::int32_t>(PerColumn.size()) - 1;
    ++PerColumn[static_cast<std::size_t>(std::clamp(Hit.X, 0, Last))];
    ++Total;
}

// With phases θ = 2π·F·X/W and S = Σ exp(iθ), V̂ = 2|S|/N. Written as V̂ = 2·mean cos(θ − φ)
// with φ = arg S, the delta method gives Var V̂ ≈ 4·Var(cos(θ − φ))/N, where
// Var(cos(θ − φ)) = (1 + mean cos 2(θ − φ))/2 − (V̂/2)²; for the ideal pattern
// 1 + V·cos θ that is SE ≈ √((2 − V²)/N). X = 0 and X = W have the same phase.
std::optional<TVisibility> THitTally::Visibility(std::int32_t FringeCount) const
{
    if (Total < kMinCountForVisibility || ScreenWidth <= 0)
        return std::nullopt;
    std::complex<double> First = 0, Second = 0;
    for (std::size_t Column = 0; Column < PerColumn.size(); ++Column) {
        if (PerColumn[Column] == 0)
            continue;
        const double Phase
            = TArrivalSampler::kTwoPi * FringeCount * static_cast<double>(Column) / ScreenWidth;
        const auto Hits = static_cast<double>(PerColumn[Column]);
        First += Hits * std::polar(1.0, Phase);
        Second += Hits * std::polar(1.0, 2 * Phase);
    }
    const auto N = static_cast<double>(Total);
    const double Value = 2 * std::abs(First) / N;
    const double PhaseOfFirst = std::arg(First);
    const double MeanCos2 = (Second * std::polar(1.0, -2 * PhaseOfFirst)).real() / N;
    const double Spread = std::max(0.0, (1 + MeanCos2) / 2 - Value * Value / 4);
    return TVisibility { Value, 2 * std::sqrt(Spread / N) };
}

std::string ElectronCountText(std::int64_t Count)
{
    return std::to_string(Count) + (Count == 1 ? " electron" : " electrons");
}

std::string VisibilityText(const std::optional<TVisibility>& Measured)
{
    if (!Measured)
        return "not enough electrons yet";
    char Text[96];
    std::snprintf(Text, sizeof Text, "visibility %.2f \u00b1 %.2f (theory %.2f)", Measured->Value,
        Measured->StandardError, THitTally::kTheoryVisibility);
    return Text;
}
