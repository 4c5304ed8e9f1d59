// Exhaustive checks behind the sampler's fast paths, over all 2^32 values of a draw: the
// squeeze's bounds for four fringes and for every fringe count and modulation of the setups'
// ladders, and the integer rounding for the screen sizes that occur and the ends of the proven
// range. Each runs on several threads.
#include "AcceptanceSqueeze.h"
#include "ArrivalBlockSampler.h"
#include "ArrivalSampler.h"
#include "ExperimentSetup.h"
#include "FringeSqueeze.h"
#include "UniformSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <thread>
#include <vector>

namespace {

// Tests each property by brute force: a predicate says where it fails, EveryDrawWhere tries it on
// the whole range of draws, and an empty result is the proof. The squeeze tests check that a bin's
// limits enclose the exact bound, and the rounding test compares integer with floating-point
// arithmetic. The count is 64 bits wide because 2^32 does not fit in 32.
constexpr std::uint64_t kDraws = std::uint64_t { 1 } << 32;

// The draws where Fails holds (the first few of each thread's slice), trying every draw on up to
// eight threads.
template <typename Predicate> std::vector<std::uint32_t> EveryDrawWhere(const Predicate& Fails)
{
    // hardware_concurrency() may return 0 when the number is unknown; the lower limit keeps the
    // division below valid.
    const unsigned Threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    const std::uint64_t Slice = kDraws / Threads;
    std::vector<std::vector<std::uint32_t>> Found(Threads);
    std::vector<std::thread> Workers;
    for (unsigned T = 0; T < Threads; ++T) {
        Workers.emplace_back([&, T] {
            // The last thread also takes the remainder: with 3 threads a slice is 1431655765
            // draws, three of them end at 4294967295, and the one draw left goes to the last.
            const std::uint64_t End = T + 1 == Threads ? kDraws : (T + 1) * Slice;
            // A 32-bit counter would wrap to 0 before reaching the last End. Threads share Fails,
            // which must bear concurrent calls, but each writes only its own Found[T], so no lock
            // is needed.
            for (std::uint64_t Draw = T * Slice; Draw < End; ++Draw)
                if (Fails(static_cast<std::uint32_t>(Draw)) && Found[T].size() < 10)
                    Found[T].push_back(static_cast<std::uint32_t>(Draw));
        });
    }
    for (auto& Worker : Workers)
        Worker.join();
    // Joined in slice order, so the front is the smallest failing draw.
    std::vector<std::uint32_t> All;
    for (const auto& Part : Found)
        All.insert(All.end(), Part.begin(), Part.end());
    return All;
}

} // namespace

TEST(ArrivalSamplerProofTest, SqueezeBoundsHoldForEveryDrawR)
{
    const TAcceptanceSqueeze& Squeeze = TAcceptanceSqueeze::Table();
    const auto Failures = EveryDrawWhere([&Squeeze](std::uint32_t R) {
        const std::uint64_t Bound = TAcceptanceSqueeze::Bound(R);
        const auto& Bin = Squeeze.BinOf(R);
        // Widened to 64 bits so that the sum cannot wrap. A bound equal to either limit still
        // holds.
        return Bound < Bin.Low || Bound > std::uint64_t { Bin.Low } + Bin.Spread;
    });
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(Failures.empty()) << "first failing draw " << Failures.front();

    // How many attempts the table leaves to the threshold itself, for the record.
    double Undecided = 0;
    // One draw per bin is enough, as the four turns share the bins. Spread / 2^32 is the chance
    // that a falls between a bin's limits, averaged over equally likely bins: a spread of 2^22
    // throughout would give 0.098 %.
    for (std::uint32_t Bin = 0; Bin < (1u << TAcceptanceSqueeze::kBinBits); ++Bin)
        Undecided += Squeeze.BinOf(Bin << (30 - TAcceptanceSqueeze::kBinBits)).Spread;
    Undecided /= static_cast<double>(kDraws) * (1u << TAcceptanceSqueeze::kBinBits);
    RecordProperty("UndecidedPercent", std::to_string(100 * Undecided));
    std::printf("attempts left to the threshold: %.3f %%\n", 100 * Undecided);
}

struct TSqueezePair {
    std::int32_t FringeCount;
    double Modulation;

    friend void PrintTo(const TSqueezePair& Pair, std::ostream* Out)
    {
        *Out << Pair.FringeCount << " fringes at modulation " << Pair.Modulation;
    }
};

class FringeSqueezeProofTest : public testing::TestWithParam<TSqueezePair> { };

// The table holds every draw's Bound, and also the Bound of every threshold within twice the
// threshold's error of this one: what another cosine of the stated accuracy could compute. The
// second is what the table's margin is for; with kMargin = 0 it fails at three fringes and
// V = 1, whose brightest threshold, 2, times 2^31 is a whole number that the least error above
// lifts to the next.
// The Bound grows with the threshold, so the two ends of that range suffice, the draw's own
// threshold between them included. One pass over the draws for both, the cosine taken once a
// draw.
TEST_P(FringeSqueezeProofTest, SqueezeBoundsHoldForEveryDrawR)
{
    constexpr double kOtherCosine = 2 * TFringeSqueeze::kThresholdError;
    const TFringeSqueeze* Squeeze
        = TFringeSqueeze::For(GetParam().FringeCount, GetParam().Modulation);
    ASSERT_NE(Squeeze, nullptr);
    const auto Outside = [Squeeze](std::uint32_t R, double Threshold) {
        const std::uint64_t Bound = TFringeSqueeze::BoundOf(Threshold);
        const auto& Bin = Squeeze->BinOf(R);
        return Bound < Bin.Low || Bound > Bin.Low + Bin.Spread;
    };
    const auto Failures = EveryDrawWhere([&](std::uint32_t R) {
        const double Threshold = Squeeze->Threshold(R);
        return Outside(R, Threshold - kOtherCosine) || Outside(R, Threshold + kOtherCosine);
    });
    ASSERT_TRUE(Failures.empty()) << "first failing draw " << Failures.front()
                                  << (Outside(
                                          Failures.front(), Squeeze->Threshold(Failures.front()))
                                             ? " (its own Bound)"
                                             : " (a threshold within the error)");
}

// Pairs come from the ladders themselves, so a new step is tested without a change here;
// modulation 0 gets no pair.
std::vector<TSqueezePair> LadderPairs()
{
    std::vector<TSqueezePair> Pairs;
    for (const std::int32_t Fringes : TExperimentSetup::kFringeLadder)
        for (const double Modulation : TExperimentSetup::kModulationLadder)
            if (Modulation > 0)
                Pairs.push_back({ Fringes, Modulation });
    return Pairs;
}

INSTANTIATE_TEST_SUITE_P(
    Ladders, FringeSqueezeProofTest, testing::ValuesIn(LadderPairs()), [](const auto& Info) {
        // Test names allow no decimal point, so 4 fringes at 0.5 become "F4V5". Modulations that
        // round to the same tenth would clash.
        return "F" + std::to_string(Info.param.FringeCount) + "V"
            + std::to_string(static_cast<int>(std::lround(Info.param.Modulation * 10)));
    });

class ArrivalSamplerRoundingProofTest : public testing::TestWithParam<int> { };

TEST_P(ArrivalSamplerRoundingProofTest, IntegerRoundingEqualsNearbyintForEveryDraw)
{
    const int Size = GetParam();
    const auto Failures = EveryDrawWhere([Size](std::uint32_t Draw) {
        // The same product the plain loop rounds. For size 1, draw 2^31 gives 0.5, a tie that goes
        // to 0, and the next draw gives 1.
        const double R = static_cast<double>(Draw) * TUniformSource::kGridStep;
        return TArrivalBlockSampler::RoundScaledDraw(Size, Draw)
            != TArrivalSampler::RoundToPixel(Size * R);
    });
    EXPECT_TRUE(Failures.empty()) << "first failing draw " << Failures.front();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ArrivalSamplerRoundingProofTest,
    testing::Values(1, 409, 777, TArrivalBlockSampler::kLargestSize),
    [](const auto& Info) { return "Size" + std::to_string(Info.param); });
