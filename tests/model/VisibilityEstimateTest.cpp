// The measured visibility as a statistic: over many runs of the sampler, each from a fixed
// seed, its square is unbiased, value ± standard error covers the truth in 68 % of the runs,
// and a screen without fringes shows none. Each bound states its false-alarm rate: the chance
// that a correct estimator fails it for a random seed.
#include "ArrivalSampler.h"
#include "HitTally.h"
#include "UniformSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

constexpr int kWidth = 777;
constexpr int kHeight = 409;
constexpr int kFringes = 4;
constexpr int kRuns = 2000;

// The visibility of the hits the sampler puts in the screen's columns: 0.8·sinc(πF/W), 3.5e-5
// below 0.8 (see THitTally::Visibility), far below every tolerance here.
const double kScreenVisibility = [] {
    const double HalfPixelPhase = TArrivalSampler::kTwoPi / 2 * kFringes / kWidth;
    return THitTally::kTheoryVisibility * std::sin(HalfPixelPhase) / HalfPixelPhase;
}();

// The share of a normal distribution within one standard deviation of its mean.
const double kOneSigmaShare = std::erf(1 / std::sqrt(2.0));

// kRuns runs of Electrons electrons each, one after another from one seeded source.
std::vector<TVisibility> MeasureRuns(std::int32_t Electrons, std::uint32_t Seed)
{
    TUniformSource Source(Seed);
    THitTally Tally;
    std::vector<TVisibility> Runs;
    Runs.reserve(kRuns);
    for (int Run = 0; Run < kRuns; ++Run) {
        Tally.Reset(kWidth);
        TArrivalSampler::SampleArrivals(Electrons, kWidth, kHeight, kFringes, Source,
            [&Tally](const TArrival& Hit) { Tally.Add(Hit); });
        Runs.push_back(Tally.Visibility(kFringes));
    }
    return Runs;
}

struct TCoverage {
    int Shown = 0;
    int Covered = 0;
    double MeanShownValue = 0;
    double MeanError = 0;

    double ShownShare() const { return static_cast<double>(Shown) / kRuns; }
    double CoveredShare() const { return static_cast<double>(Covered) / Shown; }
};

// Among the runs that show a number: how many value ± error intervals hold the truth.
TCoverage CoverageOf(const std::vector<TVisibility>& Runs)
{
    TCoverage Coverage;
    for (const TVisibility& Run : Runs) {
        if (!Run.Detectable())
            continue;
        ++Coverage.Shown;
        Coverage.Covered += std::abs(Run.Value - kScreenVisibility) <= Run.StandardError;
        Coverage.MeanShownValue += Run.Value;
        Coverage.MeanError += Run.StandardError;
    }
    if (Coverage.Shown > 0) {
        Coverage.MeanShownValue /= Coverage.Shown;
        Coverage.MeanError /= Coverage.Shown;
    }
    return Coverage;
}

double Mean(const std::vector<double>& Values)
{
    return std::accumulate(Values.begin(), Values.end(), 0.0) / static_cast<double>(Values.size());
}

double StandardDeviation(const std::vector<double>& Values)
{
    const double Centre = Mean(Values);
    double Sum = 0;
    for (const double Value : Values)
        Sum += (Value - Centre) * (Value - Centre);
    return std::sqrt(Sum / static_cast<double>(Values.size() - 1));
}

std::string ElectronsName(const testing::TestParamInfo<std::int32_t>& Info)
{
    return "N" + std::to_string(Info.param);
}

} // namespace

// The binomial SD of a share of 2000 runs at 68.27 % is 1.04 points; a band of ±4 points fails
// a correct interval with probability 1.2e-4 per N (exact binomial; at most 1.8e-4 at the
// coverages measured over longer runs: 68.3 % at N = 100 in 400000 runs, 68.6 % at 1000 and
// 68.2 % at 10000 in 50000). At these N all but about one run in 1400 (at N = 100) show a
// number. The value shown lies a little low, being the root of an unbiased square: by 0.011 at
// N = 100, 0.0005 at 1000 and 0.0001 at 10000, a tenth of its error or less. The bound below,
// a quarter of the mean error, is over 6 SDs of the 2000 runs' mean from those.
class VisibilityCoverageTest : public testing::TestWithParam<std::int32_t> { };

TEST_P(VisibilityCoverageTest, OneStandardErrorEitherWayHoldsTheTruthInItsShareOfRuns)
{
    const std::int32_t Electrons = GetParam();
    const TCoverage Coverage = CoverageOf(MeasureRuns(Electrons, 5100 + Electrons));
    std::printf("N = %d: %d of %d runs show a number, %.1f %% of them cover %.5f; mean value "
                "%.4f, mean error %.4f\n",
        Electrons, Coverage.Shown, kRuns, 100 * Coverage.CoveredShare(), kScreenVisibility,
        Coverage.MeanShownValue, Coverage.MeanError);
    EXPECT_GE(Coverage.ShownShare(), 0.99);
    EXPECT_NEAR(Coverage.CoveredShare(), kOneSigmaShare, 0.04);
    EXPECT_NEAR(Coverage.MeanShownValue, kScreenVisibility, 0.25 * Coverage.MeanError);
}

INSTANTIATE_TEST_SUITE_P(
    Electrons, VisibilityCoverageTest, testing::Values(100, 1000, 10000), ElectronsName);

// At N = 20 the Rayleigh test rejects in only 36 % of runs (36.1 % of 400000), those whose hits
// happen to line up, so the numbers shown run high (mean 0.97, many at the limit 1) with errors
// near 0.25; their intervals cover the truth in 86 % (86.4 % of 400000), more than 68 %. Loose
// bounds only: the share shown within 0.25 … 0.50 and the coverage at least the stated 68 %,
// each over 10 binomial SDs (1.1 and 1.3 points at 2000 runs) from what is measured.
TEST(VisibilityCoverageTest, AtTwentyElectronsMostRunsShowNoNumberAndTheRestCoverAtLeastTheirShare)
{
    const TCoverage Coverage = CoverageOf(MeasureRuns(20, 5120));
    std::printf("N = 20: %d of %d runs show a number, %.1f %% of them cover %.5f; mean value "
                "%.4f, mean error %.4f\n",
        Coverage.Shown, kRuns, 100 * Coverage.CoveredShare(), kScreenVisibility,
        Coverage.MeanShownValue, Coverage.MeanError);
    EXPECT_GT(Coverage.ShownShare(), 0.25);
    EXPECT_LT(Coverage.ShownShare(), 0.50);
    EXPECT_GE(Coverage.CoveredShare(), kOneSigmaShare);
}

// The mean of (N·A² − 4)/(N − 1) over 2000 runs, against V² with a tolerance of four of its own
// standard errors (the runs' SD/√2000): a false-alarm rate of 6e-5 (normal mean of 2000 runs).
// The SD is 0.45 at N = 20 and 0.19 at N = 100, so the tolerance is about 0.04 and 0.017; the
// plain A², high by (4 − V²)/N = 0.17 and 0.034, fails it. Over 400000 runs the means are
// 0.6402 and 0.6395, 0.4 and 1.4 of their standard errors from V². The value √max(0, ·), at
// most 1, averages 0.707 at N = 20 and 0.789 at N = 100 over all runs, shown or not (400000
// runs): low by 0.093 and 0.011, where the plain A is high, at 0.86 and 0.81 (100000 runs).
class VisibilitySquareTest : public testing::TestWithParam<std::int32_t> { };

TEST_P(VisibilitySquareTest, TheSquaresEstimateIsUnbiased)
{
    const std::int32_t Electrons = GetParam();
    std::vector<double> Squares, Values;
    for (const TVisibility& Run : MeasureRuns(Electrons, 6200 + Electrons)) {
        Squares.push_back(Run.SquaredEstimate);
        Values.push_back(Run.Value);
    }
    const double Tolerance = 4 * StandardDeviation(Squares) / std::sqrt(double { kRuns });
    std::printf("N = %d: mean squared estimate %.4f ± %.4f (V² = %.4f); mean value %.4f\n",
        Electrons, Mean(Squares), Tolerance / 4, kScreenVisibility * kScreenVisibility,
        Mean(Values));
    EXPECT_NEAR(Mean(Squares), kScreenVisibility * kScreenVisibility, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Electrons, VisibilitySquareTest, testing::Values(20, 100), ElectronsName);

// A screen without fringes: X uniform over the columns, rounded as the sampler rounds. The
// Rayleigh test rejects at 1 %, so 1 % of runs should show fringes, 20 of 2000 (50000 runs:
// 0.99 %). More than 40, under 98 % without, has probability 2.3e-5 (exact binomial).
TEST(VisibilityUniformScreenTest, AScreenWithoutFringesShowsNoneInNinetyEightPercentOfRuns)
{
    constexpr int kElectrons = 1000;
    TUniformSource Source(7301);
    THitTally Tally;
    int WithoutFringes = 0;
    for (int Run = 0; Run < kRuns; ++Run) {
        Tally.Reset(kWidth);
        for (int I = 0; I < kElectrons; ++I)
            Tally.Add({ TArrivalSampler::RoundToPixel(kWidth * Source.Next()), 0 });
        const TVisibility Measured = Tally.Visibility(kFringes);
        if (!Measured.Detectable()) {
            ++WithoutFringes;
            EXPECT_EQ(VisibilityText(Measured), "no fringes detectable yet (1000 electrons)");
        }
    }
    std::printf("uniform screen, N = %d: %d of %d runs show no fringes\n", kElectrons,
        WithoutFringes, kRuns);
    EXPECT_GE(WithoutFringes, 0.98 * kRuns);
}
