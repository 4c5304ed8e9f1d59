#include "FringeSqueeze.h"

#include "ExperimentSetup.h"
#include "FringeIntensity.h"
#include "UniformSource.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace {

constexpr double kTwoToThe31 = 2147483648.0;
constexpr double kTwoToThe32 = 4294967296.0;
constexpr double kAcceptanceScale = 2.0;

constexpr auto& kFringes = TExperimentSetup::kFringeLadder;
constexpr auto& kModulations = TExperimentSetup::kModulationLadder;

// The pair's place among the proven ones, or -1.
int ProvenIndex(std::int32_t FringeCount, double Modulation)
{
    const auto Fringe = std::find(kFringes.begin(), kFringes.end(), FringeCount);
    const auto Contrast = std::find(kModulations.begin(), kModulations.end(), Modulation);
    if (Fringe == kFringes.end() || Contrast == kModulations.end() || !(Modulation > 0))
        return -1;
    return static_cast<int>((Fringe - kFringes.begin()) * kModulations.size()
        + static_cast<std::size_t>(Contrast - kModulations.begin()));
}

constexpr std::size_t kPairs = kFringes.size() * kModulations.size();

} // namespace

bool TFringeSqueeze::Proven(std::int32_t FringeCount, double Modulation)
{
    return ProvenIndex(FringeCount, Modulation) >= 0;
}

const TFringeSqueeze* TFringeSqueeze::For(std::int32_t FringeCount, double Modulation)
{
    static std::array<std::once_flag, kPairs> Built;
    static std::array<std::unique_ptr<const TFringeSqueeze>, kPairs> Tables;
    const int Index = ProvenIndex(FringeCount, Modulation);
    if (Index < 0)
        return nullptr;
    const auto Slot = static_cast<std::size_t>(Index);
    std::call_once(Built[Slot],
        [&] { Tables[Slot] = std::make_unique<const TFringeSqueeze>(FringeCount, Modulation); });
    return Tables[Slot].get();
}

std::uint64_t TFringeSqueeze::BoundOf(double Threshold)
{
    return static_cast<std::uint64_t>(std::ceil(Threshold * kTwoToThe31));
}

std::uint64_t TFringeSqueeze::BoundAt(double R) const
{
    return BoundOf(TFringeIntensity::Threshold(R, Fringes, Contrast));
}

double TFringeSqueeze::Threshold(std::uint32_t DrawR) const
{
    return TFringeIntensity::Threshold(
        static_cast<double>(DrawR) * TUniformSource::kGridStep, Fringes, Contrast);
}

std::uint64_t TFringeSqueeze::Bound(std::uint32_t DrawR) const
{
    return BoundOf(Threshold(DrawR));
}

bool TFringeSqueeze::Accepts(std::uint32_t DrawR, std::uint32_t DrawA) const
{
    const double R = static_cast<double>(DrawR) * TUniformSource::kGridStep;
    const double A = static_cast<double>(DrawA) * TUniformSource::kGridStep * kAcceptanceScale;
    return A < TFringeIntensity::Threshold(R, Fringes, Contrast);
}

TFringeSqueeze::TFringeSqueeze(std::int32_t FringeCount, double Modulation)
    : Fringes(FringeCount), Contrast(Modulation)
{
    // A phase p comes from the F values of r = (turn * 2^32 + p) / F / 2^32, turn = 0 … F − 1.
    // The upper edge of the last bin is r = 1 in the last turn, outside the draws but a proper
    // edge of the monotone piece.
    constexpr std::uint64_t kPhasesPerBin = std::uint64_t { 1 } << (32 - kBinBits);
    for (std::uint64_t Bin = 0; Bin < Bins.size(); ++Bin) {
        std::uint64_t Least = UINT64_MAX;
        std::uint64_t Most = 0;
        for (const std::uint64_t Phase : { Bin * kPhasesPerBin, (Bin + 1) * kPhasesPerBin }) {
            for (std::int32_t Turn = 0; Turn < Fringes; ++Turn) {
                const double R
                    = (static_cast<double>(Turn) * kTwoToThe32 + static_cast<double>(Phase))
                    / (static_cast<double>(Fringes) * kTwoToThe32);
                const std::uint64_t Edge = BoundAt(R);
                Least = std::min(Least, Edge);
                Most = std::max(Most, Edge);
            }
        }
        Bins[Bin].Low = Least > kMargin ? Least - kMargin : 0;
        Bins[Bin].Spread = Most + kMargin - Bins[Bin].Low;
    }
}
