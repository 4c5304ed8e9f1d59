// The measured visibility as a statistic: over many runs of the sampler, each from a fixed
// seed, its square is unbiased, the interval shown covers the truth in 68 % of the runs that
// show one, and a screen without fringes shows none. Each bound states its false-alarm rate: the
// chance that a correct estimator fails it for a random seed.
#include "ArrivalSampler.h"
#include "ExperimentSetup.h"
#include "HitTally.h"
#include "StatisticalBounds.h"
#include "UniformSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 777;
constexpr int kHeight = 409;
constexpr int kFringes = 4;
constexpr int kRuns = 2000;

// The visibility of the hits the sampler puts in the screen's columns: V·sinc(πF/W), 0.8 less
// 3.5e-5 in the standard setup (see THitTally::Visibility), far below every tolerance here.
double ScreenVisibility(double Modulation)
{
    const double HalfPixelPhase = TArrivalSampler::kTwoPi / 2 * kFringes / kWidth;
    return Modulation * std::sin(HalfPixelPhase) / HalfPixelPhase;
}

const double kScreenVisibility = ScreenVisibility(THitTally::kTheoryVisibility);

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

// The visibility shown at small and large counts, at each modulation of the setup: 2000 runs of
// each cell give the share of runs that show a number. Where at least 20 % do, the runs go on
// from the same source until 5000 show one, and among those:
// - the interval computed holds the truth in 63 … 73 %, and none is narrower than a quarter of
//   the plain amplitude's error (a central region at V = 1 leaves "1.0000 ± 0.0000" to the
//   screens beyond it, a Feldman–Cousins one "1.000 +0.000 −0.004" at 1000 electrons);
// - the interval shown (rounded outward) holds the one computed in every run, so it covers at
//   least as often, and at most 78 %. (No bound at 68 %: at 1000 electrons the rounding widens
//   the interval by 0.7 … 2.1 points of coverage only, so a correct one would fall below 68 %
//   by chance in up to 3 % of seeds.);
// - the shown value's mean bias is at most half the mean of its larger shown error (the error
//   that says how far the truth may lie: at a bound the other one is 0).
// Over 100000 runs a cell (the same measurement, longer), the coverages lie at 68.1 … 69.0 %
// computed and 69.0 … 72.3 % shown, at least 6 binomial SDs of 5000 runs inside their bands: a
// false-alarm rate under 1e-9 per bound. The biases are at most 0.40 of the error, over 8 of
// their SDs inside the bound, and the shares lie within 4.89 SDs of 2000 runs of the long runs'
// share, a rate of 1e-6. Print the figures with
// build/tests/model/VisibilityEstimateTest --gtest_filter='Cells/*'.
struct TCell {
    std::int32_t Electrons;
    double Modulation;
    // The share of runs that show a number, over 100000 runs.
    double Share;
};

void PrintTo(const TCell& Cell, std::ostream* Out)
{
    *Out << Cell.Electrons << " electrons at V = " << Cell.Modulation;
}

constexpr int kShownRuns = 5000;
constexpr int kMaxRuns = 100000;
constexpr double kMinShownShare = 0.2;
// Narrower than this share of the plain amplitude's error √((2 − V²)/N), an interval claims a
// certainty the hits do not have.
constexpr double kNarrowShare = 0.25;

struct TCellFigures {
    int Shown = 0; // of the first kRuns
    int Measured = 0; // shown runs from the first on, up to kShownRuns
    int Covered = 0;
    int CoveredAsShown = 0;
    int ShownMissesComputed = 0;
    int TooNarrow = 0;
    double Bias = 0;
    double LargerError = 0;
    double BiasSd = 0;

    double ShownShare() const { return static_cast<double>(Shown) / kRuns; }
};

TCellFigures MeasureCell(const TCell& Cell, std::uint32_t Seed)
{
    const TExperimentSetup Setup { TBeams::Both, kFringes, Cell.Modulation,
        TArrivalTiming::Regular };
    const double Truth = ScreenVisibility(Cell.Modulation);
    const double Error = std::sqrt((2 - Truth * Truth) / Cell.Electrons);
    TUniformSource Source(Seed);
    THitTally Tally;
    TCellFigures Figures;
    double BiasSquares = 0;
    for (int Run = 0; Run < kMaxRuns; ++Run) {
        if (Run >= kRuns
            && (Figures.ShownShare() < kMinShownShare || Figures.Measured >= kShownRuns))
            break;
        Tally.Reset(kWidth);
        TArrivalSampler::SampleEmitted(Cell.Electrons, kWidth, kHeight, Setup, Source,
            [&Tally](const TArrival& Hit) { Tally.Add(Hit); });
        const TVisibility Measured = Tally.Visibility(kFringes);
        if (!Measured.Detectable())
            continue;
        if (Run < kRuns)
            ++Figures.Shown;
        if (Figures.Measured >= kShownRuns)
            continue;
        ++Figures.Measured;
        const TShownInterval Shown = ShownInterval(Measured.Value, Measured.Lower, Measured.Upper);
        Figures.Covered += Measured.Lower <= Truth && Truth <= Measured.Upper;
        Figures.CoveredAsShown += Shown.Lower <= Truth && Truth <= Shown.Upper;
        Figures.ShownMissesComputed += Shown.Lower > Measured.Lower || Shown.Upper < Measured.Upper;
        Figures.TooNarrow += Measured.Upper - Measured.Lower < kNarrowShare * Error;
        Figures.Bias += Shown.Value - Truth;
        BiasSquares += (Shown.Value - Truth) * (Shown.Value - Truth);
        Figures.LargerError += std::max(Shown.Value - Shown.Lower, Shown.Upper - Shown.Value);
    }
    if (Figures.Measured > 0) {
        const auto Count = static_cast<double>(Figures.Measured);
        Figures.Bias /= Count;
        Figures.LargerError /= Count;
        Figures.BiasSd = std::sqrt((BiasSquares / Count - Figures.Bias * Figures.Bias) / Count);
    }
    return Figures;
}

class VisibilityCellTest : public testing::TestWithParam<TCell> { };

TEST_P(VisibilityCellTest, AmongTheRunsThatShowANumberTheIntervalCoversItsShare)
{
    const TCell& Cell = GetParam();
    const TCellFigures Figures = MeasureCell(Cell,
        static_cast<std::uint32_t>(8100 + Cell.Electrons + std::lround(100 * Cell.Modulation)));
    const double Share = Figures.ShownShare();
    const double ShareSd = std::sqrt(Cell.Share * (1 - Cell.Share) / kRuns);
    std::printf("N = %4d, V = %.1f: %5.1f %% of %d runs show a number", Cell.Electrons,
        Cell.Modulation, 100 * Share, kRuns);
    if (Share >= kMinShownShare) {
        const auto Measured = static_cast<double>(Figures.Measured);
        std::printf("; of %d shown, %.1f %% covered (%.1f %% as shown); mean bias %+.4f, "
                    "%.2f ± %.3f of the mean larger error %.4f",
            Figures.Measured, 100 * Figures.Covered / Measured,
            100 * Figures.CoveredAsShown / Measured, Figures.Bias,
            std::fabs(Figures.Bias) / Figures.LargerError, Figures.BiasSd / Figures.LargerError,
            Figures.LargerError);
    }
    std::printf("\n");
    EXPECT_NEAR(Share, Cell.Share, kNormalTwoSided1e6 * ShareSd + 1.0 / kRuns);
    if (Share < kMinShownShare)
        return;
    ASSERT_EQ(Figures.Measured, kShownRuns);
    const double Covered = static_cast<double>(Figures.Covered) / kShownRuns;
    const double CoveredAsShown = static_cast<double>(Figures.CoveredAsShown) / kShownRuns;
    EXPECT_GE(Covered, 0.63);
    EXPECT_LE(Covered, 0.73);
    EXPECT_EQ(Figures.ShownMissesComputed, 0);
    EXPECT_EQ(Figures.TooNarrow, 0);
    EXPECT_LE(CoveredAsShown, 0.78);
    EXPECT_LE(std::fabs(Figures.Bias), 0.5 * Figures.LargerError);
}

INSTANTIATE_TEST_SUITE_P(Cells, VisibilityCellTest,
    testing::Values(TCell { 20, 1.0, 0.010 }, TCell { 30, 1.0, 0.121 }, TCell { 50, 1.0, 0.674 },
        TCell { 100, 1.0, 0.999 }, TCell { 1000, 1.0, 1.0 }, TCell { 20, 0.8, 0.002 },
        TCell { 30, 0.8, 0.023 }, TCell { 50, 0.8, 0.203 }, TCell { 100, 0.8, 0.877 },
        TCell { 1000, 0.8, 1.0 }, TCell { 20, 0.5, 0.0 }, TCell { 30, 0.5, 0.001 },
        TCell { 50, 0.5, 0.009 }, TCell { 100, 0.5, 0.111 }, TCell { 1000, 0.5, 1.0 },
        TCell { 20, 0.2, 0.0 }, TCell { 30, 0.2, 0.0 }, TCell { 50, 0.2, 0.0 },
        TCell { 100, 0.2, 0.001 }, TCell { 1000, 0.2, 0.413 }),
    [](const testing::TestParamInfo<TCell>& Info) {
        return "N" + std::to_string(Info.param.Electrons) + "V"
            + std::to_string(std::lround(10 * Info.param.Modulation));
    });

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

// A screen with no fringes expected, N electrons at a time: one beam blocked, both marked, or a
// source too large for any modulation. The test rejects "no fringes" at 1e-5, so 2000 runs show
// a number 0.02 times on average; three or more (over 0.1 %) has probability 1.3e-6 per case
// (Poisson). Hits through the setup's own sampler.
struct TNoFringesCase {
    const char* Name;
    TExperimentSetup Setup;
    std::int32_t Electrons;
};

void PrintTo(const TNoFringesCase& Case, std::ostream* Out)
{
    *Out << Case.Name << " at " << Case.Electrons;
}

class VisibilityNoFringesTest : public testing::TestWithParam<TNoFringesCase> { };

TEST_P(VisibilityNoFringesTest, AScreenWithoutFringesShowsANumberInAtMostATenthOfAPercent)
{
    const TNoFringesCase& Case = GetParam();
    TUniformSource Source(static_cast<std::uint32_t>(7301 + Case.Electrons));
    THitTally Tally;
    int Shown = 0;
    for (int Run = 0; Run < kRuns; ++Run) {
        Tally.Reset(kWidth);
        Tally.UseSetup(Case.Setup);
        while (Tally.Count() < Case.Electrons) {
            TArrivalSampler::SampleEmitted(
                Case.Electrons - static_cast<std::int32_t>(Tally.Count()), kWidth, kHeight,
                Case.Setup, Source, [&Tally, &Case](const TArrival& Hit) {
                    if (Tally.Count() < Case.Electrons)
                        Tally.Add(Hit);
                });
        }
        const TVisibility Measured = Tally.Visibility(kFringes);
        ASSERT_EQ(Measured.Theory, 0);
        if (Measured.Detectable())
            ++Shown;
        else
            EXPECT_EQ(VisibilityText(Measured),
                "no fringes detectable yet (" + ElectronCountText(Case.Electrons) + ")");
    }
    std::printf(
        "%s, N = %d: %d of %d runs show a number\n", Case.Name, Case.Electrons, Shown, kRuns);
    EXPECT_LE(Shown, kRuns / 1000);
}

const TExperimentSetup kLeftOnly { TBeams::LeftOnly, kFringes, 0.8, TArrivalTiming::Regular };
const TExperimentSetup kMarked { TBeams::BothMarked, kFringes, 0.8, TArrivalTiming::Regular };
const TExperimentSetup kIncoherent { TBeams::Both, kFringes, 0.0, TArrivalTiming::Regular };

INSTANTIATE_TEST_SUITE_P(Screens, VisibilityNoFringesTest,
    testing::Values(TNoFringesCase { "LeftOnly", kLeftOnly, 1000 },
        TNoFringesCase { "LeftOnly", kLeftOnly, 10000 }, TNoFringesCase { "Marked", kMarked, 1000 },
        TNoFringesCase { "Marked", kMarked, 10000 },
        TNoFringesCase { "Incoherent", kIncoherent, 1000 },
        TNoFringesCase { "Incoherent", kIncoherent, 10000 }),
    [](const testing::TestParamInfo<TNoFringesCase>& Info) {
        return std::string(Info.param.Name) + "N" + std::to_string(Info.param.Electrons);
    });
