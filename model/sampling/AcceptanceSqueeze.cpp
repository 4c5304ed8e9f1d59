#include "AcceptanceSqueeze.h"

#include "FringeIntensity.h"
#include "UniformSource.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoToThe31 = 2147483648.0;
constexpr double kAcceptanceScale = 2.0;

} // namespace

const TAcceptanceSqueeze& TAcceptanceSqueeze::Table()
{
    static const TAcceptanceSqueeze Squeeze;
    return Squeeze;
}

std::uint64_t TAcceptanceSqueeze::Bound(std::uint64_t DrawR)
{
    const double R = static_cast<double>(DrawR) * TUniformSource::kGridStep;
    return static_cast<std::uint64_t>(
        std::ceil(TFringeIntensity::Threshold(R, kFringeCount) * kTwoToThe31));
}

bool TAcceptanceSqueeze::Accepts(std::uint32_t DrawR, std::uint32_t DrawA)
{
    const double R = static_cast<double>(DrawR) * TUniformSource::kGridStep;
    const double A = static_cast<double>(DrawA) * TUniformSource::kGridStep * kAcceptanceScale;
    return A < TFringeIntensity::Threshold(R, kFringeCount);
}

TAcceptanceSqueeze::TAcceptanceSqueeze()
{
    // A phase p comes from the four draws (q * 2^32 + p) / 4, q = 0 … 3; on a bin edge these
    // are whole numbers. The upper edge of the last bin is r = 1, outside the draws but a
    // proper edge of the monotone piece.
    constexpr std::uint64_t kPhasesPerBin = std::uint64_t { 1 } << (32 - kBinBits);
    for (std::uint64_t Bin = 0; Bin < Bins.size(); ++Bin) {
        std::uint64_t Least = UINT64_MAX;
        std::uint64_t Most = 0;
        for (const std::uint64_t Phase : { Bin * kPhasesPerBin, (Bin + 1) * kPhasesPerBin }) {
            for (std::uint64_t Turn = 0; Turn < kFringeCount; ++Turn) {
                const std::uint64_t Edge = Bound(((Turn << 32) + Phase) / kFringeCount);
                Least = std::min(Least, Edge);
                Most = std::max(Most, Edge);
            }
        }
        Bins[Bin].Low = static_cast<std::uint32_t>(Least - kMargin);
        Bins[Bin].Spread = static_cast<std::uint32_t>(Most - Least + 2 * kMargin);
    }
}
