// The fringe period measured from the hits: exact on screens whose columns hold the pattern's
// mean counts, at any fringe count and wherever the fringes stand; and as a statistic over many
// runs of the sampler, each from a fixed seed: value ± error covers the truth in 68 % of the
// runs, and a screen without fringes shows a period in at most 0.1 % of them. Each bound states
// its false-alarm rate: the chance that a correct estimator fails it for a random seed.
#include "FringePeriod.h"

#include "ArrivalSampler.h"
#include "ExperimentSetup.h"
#include "HitTally.h"
#include "ScreenGeometry.h"
#include "UniformSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = TScreenGeometry::kLayoutWidth;
constexpr int kHeight = TScreenGeometry::kLayoutHeight;
constexpr double kTwoPi = 6.283185307179586477;
const double kWidthMm = TScreenGeometry::WidthMm(kWidth, kHeight);

// The columns of a screen Width pixels wide holding Electrons times the share of the density
// 1 + V·cos(2π·F·(x − Bright)/W) that falls within each column's stretch, rounded: the pattern's
// bright fringe at x = Bright. Each share is the density's integral over the stretch, its cosine
// integrated as a difference of sines.
std::vector<std::int64_t> MeanColumns(
    std::int32_t Width, double Fringes, double Modulation, double Bright, double Electrons)
{
    const double K = kTwoPi * Fringes / Width;
    const auto Integral = [&](double X) { return X + Modulation * std::sin(K * (X - Bright)) / K; };
    const double Total = Integral(Width) - Integral(0);
    std::vector<std::int64_t> Columns;
    for (std::int32_t Column = 0; Column <= Width; ++Column) {
        const double Left = std::max(0.0, Column - 0.5);
        const double Right = std::min(static_cast<double>(Width), Column + 0.5);
        Columns.push_back(std::llround(Electrons * (Integral(Right) - Integral(Left)) / Total));
    }
    return Columns;
}

struct TExactCase {
    const char* Name;
    std::int32_t Width;
    double Fringes;
    double Modulation;
    double Bright; // where a bright fringe stands, in pixels
};

void PrintTo(const TExactCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

} // namespace

class FringePeriodExactTest : public testing::TestWithParam<TExactCase> { };

// A billion electrons spread exactly as the pattern says (to the rounding of each column's
// count, a few parts in 10⁹): the fit finds the fringe count to 10⁻⁵, far below its error of
// 3·10⁻⁵ … 1.2·10⁻⁴ here, and the modulation to 10⁻⁴, whether the bright fringes stand at the
// centre or at the edge and whether the count is whole.
TEST_P(FringePeriodExactTest, FindsThePatternsFringeCount)
{
    const TExactCase& Case = GetParam();
    const TFringePeriodMeter Meter(Case.Width);
    const TFringePeriod Measured
        = Meter.Measure(MeanColumns(Case.Width, Case.Fringes, Case.Modulation, Case.Bright, 1e9));
    EXPECT_TRUE(Measured.Detectable());
    EXPECT_NEAR(Measured.Fringes, Case.Fringes, 1e-5);
    EXPECT_NEAR(Measured.Modulation, Case.Modulation, 1e-4);
    EXPECT_GT(Measured.FringesError, 0);
    EXPECT_LT(Measured.FringesError, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Patterns, FringePeriodExactTest,
    testing::Values(TExactCase { "FourFringesFromTheEdge", kWidth, 4, 0.8, 0 },
        TExactCase { "ThreeFringesAboutTheCentre", kWidth, 3, 0.8, kWidth / 2.0 },
        TExactCase { "ThreeFringesFromTheEdge", kWidth, 3, 0.8, 0 },
        TExactCase { "EightFringesPointSource", kWidth, 8, 1.0, kWidth / 2.0 },
        TExactCase { "TwelveFringesFaint", kWidth, 12, 0.2, kWidth / 2.0 },
        TExactCase { "TwoFringes", kWidth, 2, 0.5, kWidth / 2.0 },
        TExactCase { "FourAndAHalfFringes", kWidth, 4.5, 0.8, kWidth / 2.0 },
        TExactCase { "AnotherWidth", 500, 6, 0.8, 123.4 }),
    [](const testing::TestParamInfo<TExactCase>& Info) { return std::string(Info.param.Name); });

// Electrons spread evenly give no fringes to see, however many; nor does an empty screen, or
// columns of another screen's width.
TEST(FringePeriodTest, NoPeriodWithoutFringes)
{
    const TFringePeriodMeter Meter(kWidth);
    const TFringePeriod Even = Meter.Measure(MeanColumns(kWidth, 4, 0, 0, 1e9));
    EXPECT_FALSE(Even.Detectable());
    EXPECT_GT(Even.NoFringesP, 0.5);
    const TFringePeriod Empty = Meter.Measure(std::vector<std::int64_t>(kWidth + 1, 0));
    EXPECT_EQ(Empty.Count, 0);
    EXPECT_FALSE(Empty.Detectable());
    const TFringePeriod Other = Meter.Measure(MeanColumns(500, 4, 0.8, 0, 1e6));
    EXPECT_FALSE(Other.Detectable());
}

// The period in millimetres and its error follow from the fringe count's: W/F and W·σ_F/F².
TEST(FringePeriodTest, PeriodTextInMillimetres)
{
    TFringePeriod Measured;
    Measured.Fringes = 4;
    Measured.FringesError = 0.0232 * 16 / 13.8;
    EXPECT_DOUBLE_EQ(Measured.PeriodMm(13.8), 3.45);
    EXPECT_NEAR(Measured.PeriodErrorMm(13.8), 0.0232, 1e-12);
    EXPECT_EQ(FringePeriodText(Measured, 13.8), "period 3.450 \u00b1 0.023 mm");
    Measured.FringesError = 0.0042 * 16 / 13.8;
    EXPECT_EQ(FringePeriodValueText(Measured, 13.8), "3.450 \u00b1 0.004");
}

namespace {

constexpr int kRuns = 2000;
// The share of a normal distribution within one standard deviation of its mean.
const double kOneSigmaShare = std::erf(1 / std::sqrt(2.0));

struct TCoverageCase {
    std::int32_t Fringes;
    std::int32_t Electrons;
    double Modulation;
};

void PrintTo(const TCoverageCase& Case, std::ostream* Out)
{
    *Out << Case.Fringes << " fringes, " << Case.Electrons << " electrons, V = " << Case.Modulation;
}

} // namespace

// The runs of kRuns screens of the setup with Fringes fringes: the binomial SD of a share of
// 2000 runs at 68.27 % is 1.04 points, so a band of ±4 points fails a correct interval with
// probability 1.2e-4 per case. All runs show a period: the scan's strongest point lies near
// z = N·V²/4 = 160 at 1000 electrons, where the gate asks for 11.3. The mean period lies
// within four of its standard errors (the runs' SD/√2000) of the truth W/F: a false-alarm rate
// of 6e-5; the fit's bias, of order 1/N, is far smaller.
class FringePeriodCoverageTest : public testing::TestWithParam<TCoverageCase> { };

TEST_P(FringePeriodCoverageTest, OneStandardErrorEitherWayHoldsTheTruthInItsShareOfRuns)
{
    const TCoverageCase& Case = GetParam();
    TExperimentSetup Setup;
    Setup.FringeCount = Case.Fringes;
    Setup.Modulation = Case.Modulation;
    const double Truth = kWidthMm / Case.Fringes;
    const TFringePeriodMeter Meter(kWidth);
    TUniformSource Source(8100 + 10 * Case.Fringes + Case.Electrons);
    THitTally Tally;
    int Shown = 0;
    int Covered = 0;
    double Sum = 0, SumSquares = 0, SumErrors = 0;
    for (int Run = 0; Run < kRuns; ++Run) {
        Tally.Reset(kWidth);
        TArrivalSampler::SampleEmitted(Case.Electrons, kWidth, kHeight, Setup, Source,
            [&Tally](const TArrival& Hit) { Tally.Add(Hit); });
        const TFringePeriod Measured = Meter.Measure(Tally.Columns());
        if (!Measured.Detectable())
            continue;
        ++Shown;
        const double Period = Measured.PeriodMm(kWidthMm);
        const double Error = Measured.PeriodErrorMm(kWidthMm);
        Covered += std::abs(Period - Truth) <= Error;
        Sum += Period;
        SumSquares += Period * Period;
        SumErrors += Error;
    }
    ASSERT_GT(Shown, 1);
    const double Mean = Sum / Shown;
    const double Spread = std::sqrt((SumSquares - Shown * Mean * Mean) / (Shown - 1));
    const double Coverage = static_cast<double>(Covered) / Shown;
    std::printf("%2d fringes, V = %.1f, N = %5d: %d of %d runs show a period, %.1f %% of them "
                "cover %.4f mm; mean %.4f mm, spread %.4f mm, mean error %.4f mm\n",
        Case.Fringes, Case.Modulation, Case.Electrons, Shown, kRuns, 100 * Coverage, Truth, Mean,
        Spread, SumErrors / Shown);
    EXPECT_EQ(Shown, kRuns);
    EXPECT_NEAR(Coverage, kOneSigmaShare, 0.04);
    EXPECT_NEAR(Mean, Truth, 4 * Spread / std::sqrt(static_cast<double>(Shown)));
}

INSTANTIATE_TEST_SUITE_P(Setups, FringePeriodCoverageTest,
    testing::Values(TCoverageCase { 3, 1000, 0.8 }, TCoverageCase { 3, 10000, 0.8 },
        TCoverageCase { 4, 1000, 0.8 }, TCoverageCase { 4, 10000, 0.8 },
        TCoverageCase { 8, 1000, 0.8 }, TCoverageCase { 8, 10000, 0.8 },
        TCoverageCase { 4, 1000, 1.0 }),
    [](const testing::TestParamInfo<TCoverageCase>& Info) {
        return "F" + std::to_string(Info.param.Fringes) + "N" + std::to_string(Info.param.Electrons)
            + "V" + std::to_string(static_cast<int>(std::lround(10 * Info.param.Modulation)));
    });

namespace {

struct TUniformCase {
    std::int32_t Electrons;
    int Runs;
    int MostShown; // at a rate of 0.1 %: P(more) below 2e-5 (Poisson with mean Runs/1000)
};

void PrintTo(const TUniformCase& Case, std::ostream* Out)
{
    *Out << Case.Electrons << " electrons";
}

} // namespace

// A screen without fringes: X uniform over the columns, rounded as the sampler rounds. The gate
// lets a period through at a rate of at most 0.1 %: of 20000 runs, 20 expected; more than 41
// has a probability of 1.2e-5, and of 2000 runs more than 10 one of 8e-6 (Poisson). Measured
// here: 20 of 20000 at 1000 electrons, 1 of 2000 at 10000, 16 and 3 of 20000 at 100 and 20;
// over other seeds, 22 of 20000 at 1000 and 8 of 10000 at 10000.
class FringePeriodUniformTest : public testing::TestWithParam<TUniformCase> { };

TEST_P(FringePeriodUniformTest, AScreenWithoutFringesShowsAPeriodInAtMostATenthOfAPercent)
{
    const TUniformCase& Case = GetParam();
    const TFringePeriodMeter Meter(kWidth);
    TUniformSource Source(9100 + Case.Electrons);
    THitTally Tally;
    int Shown = 0;
    for (int Run = 0; Run < Case.Runs; ++Run) {
        Tally.Reset(kWidth);
        for (int I = 0; I < Case.Electrons; ++I)
            Tally.Add({ TArrivalSampler::RoundToPixel(kWidth * Source.Next()), 0 });
        Shown += Meter.Measure(Tally.Columns()).Detectable();
    }
    std::printf(
        "uniform screen, N = %d: %d of %d runs show a period\n", Case.Electrons, Shown, Case.Runs);
    EXPECT_LE(Shown, Case.MostShown);
}

INSTANTIATE_TEST_SUITE_P(Electrons, FringePeriodUniformTest,
    testing::Values(TUniformCase { 20, 20000, 41 }, TUniformCase { 100, 20000, 41 },
        TUniformCase { 1000, 20000, 41 }, TUniformCase { 10000, 2000, 10 }),
    [](const testing::TestParamInfo<TUniformCase>& Info) {
        return "N" + std::to_string(Info.param.Electrons);
    });
