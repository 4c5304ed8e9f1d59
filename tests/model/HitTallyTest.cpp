#include "HitTally.h"

#include "ArrivalSampler.h"
#include "UniformSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Positions run from 0 to kWidth inclusive, so a tally of this width has kWidth + 1 columns.
constexpr int kWidth = 777;
constexpr int kHeight = 409;
constexpr int kFringes = 4;

// Reset has to come before the hits, as it sets the number of columns and empties them.
THitTally TallyOf(std::int32_t Width, std::initializer_list<TArrival> Hits)
{
    THitTally Tally;
    Tally.Reset(Width);
    for (const auto& Hit : Hits)
        Tally.Add(Hit);
    return Tally;
}

// The error of a tally whose S vanishes: its phase, and with it the spread, is rounding noise.
constexpr double kNoPhase = std::numeric_limits<double>::quiet_NaN();

// Hand-made tallies: hits as (column, count) on a screen Width wide, and what they measure.
struct TTallyCase {
    const char* Name;
    std::int32_t Width;
    std::vector<std::pair<std::int32_t, std::int64_t>> Hits;
    double Amplitude;
    double SquaredEstimate;
    // The plain root √max(0, SquaredEstimate), at most 1, where the test does not reject;
    // where it does, the interval's.
    double Value;
    // The delta method's error of the root: the plain amplitude's from the hits' spread,
    // 2·√(Var cos(θ − φ)/N), times the root's derivative N·A/((N − 1)·root).
    double StandardError;
    // Whether exp(−|S|²/N) lies below 0.01: four hits in phase give 0.018 and are not enough, five
    // give 0.0067.
    bool Detectable;
};

// GoogleTest finds this by argument lookup and prints the name where it would otherwise dump the
// bytes of the struct.
void PrintTo(const TTallyCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

} // namespace

TEST(HitTallyTest, CountsEveryHitInItsColumnAndEmptiesOnReset)
{
    // Two hits share column 0 at different heights, since only X decides the column; the last one
    // lies on the right edge, which is the highest valid index.
    THitTally Tally = TallyOf(kWidth, { { 0, 5 }, { 0, 400 }, { 388, 7 }, { kWidth, kHeight } });
    EXPECT_EQ(Tally.Count(), 4);
    // Fatal on failure, because the lines below index up to kWidth.
    ASSERT_EQ(Tally.Columns().size(), static_cast<std::size_t>(kWidth) + 1);
    EXPECT_EQ(Tally.Columns()[0], 2);
    EXPECT_EQ(Tally.Columns()[388], 1);
    EXPECT_EQ(Tally.Columns()[kWidth], 1);

    // Emptying keeps the columns themselves: there are still kWidth + 1 of them, all zero.
    Tally.Reset(kWidth);
    EXPECT_EQ(Tally.Count(), 0);
    EXPECT_EQ(Tally.Columns(), std::vector<std::int64_t>(kWidth + 1, 0));
}

TEST(HitTallyTest, AHitBeyondTheWidthStillCountsInTheLastColumn)
{
    // Out-of-range hits are moved to the nearest edge and not dropped, 12 to column 10 and −1 to
    // column 0, so the columns still add up to Count.
    const THitTally Tally = TallyOf(10, { { 12, 0 }, { -1, 0 } });
    EXPECT_EQ(Tally.Count(), 2);
    EXPECT_EQ(Tally.Columns()[10], 1);
    EXPECT_EQ(Tally.Columns()[0], 1);
}

class HandMadeTallyTest : public testing::TestWithParam<TTallyCase> { };

TEST_P(HandMadeTallyTest, MeasuresWhatTheHitsSay)
{
    const TTallyCase& Case = GetParam();
    THitTally Tally;
    Tally.Reset(Case.Width);
    for (const auto& [Column, Hits] : Case.Hits)
        for (std::int64_t I = 0; I < Hits; ++I)
            Tally.Add({ Column, 0 });
    const TVisibility Measured = Tally.Visibility(kFringes);
    EXPECT_EQ(Measured.Count, Tally.Count());
    EXPECT_NEAR(Measured.Amplitude, Case.Amplitude, 1e-9);
    EXPECT_NEAR(Measured.SquaredEstimate, Case.SquaredEstimate, 1e-9);
    if (!std::isnan(Case.StandardError)) {
        EXPECT_NEAR(Measured.StandardError, Case.StandardError, 1e-9);
    }
    EXPECT_EQ(Measured.Detectable(), Case.Detectable);
    if (Case.Detectable) {
        EXPECT_LE(0, Measured.Lower);
        EXPECT_LE(Measured.Lower, Measured.Value);
        EXPECT_LE(Measured.Value, Measured.Upper);
        EXPECT_LE(Measured.Upper, 1);
    } else {
        EXPECT_NEAR(Measured.Value, Case.Value, 1e-9);
        EXPECT_EQ(VisibilityText(Measured),
            "no fringes detectable yet (" + ElectronCountText(Tally.Count()) + ")");
    }
}

// Width 800 puts four fringes' maxima at 0, 200, … 800 and a dark fringe at 100. All hits in
// phase give |S| = N: the plain amplitude 2, its square's estimate 4, its root the limit 1, no
// spread; the Rayleigh test's p = exp(−N) passes 1e-5 at the twelfth such hit. Hits on bright
// and dark fringes only, a share p bright: cos(θ − φ) is ±1, its variance 1 − (2p − 1)².
INSTANTIATE_TEST_SUITE_P(Tallies, HandMadeTallyTest,
    testing::Values(TTallyCase { "Empty", kWidth, {}, 0, 0, 0, 0, false },
        TTallyCase { "OneHit", kWidth, { { 388, 1 } }, 2, 0, 0, 0, false },
        TTallyCase { "ElevenInOneColumn", kWidth, { { 0, 11 } }, 2, 4, 1, 0, false },
        TTallyCase { "TwelveInOneColumn", kWidth, { { 0, 12 } }, 2, 4, 1, 0, true },
        TTallyCase { "OnlyOnMaxima", 800,
            { { 0, 10 }, { 200, 10 }, { 400, 10 }, { 600, 10 }, { 800, 10 } }, 2, 4, 1, 0, true },
        // X = 0 and X = Width have the same phase; a dark fringe between cancels them instead.
        TTallyCase { "BothEdges", kWidth, { { 0, 10 }, { kWidth, 10 } }, 2, 4, 1, 0, true },
        // S = 0 has no phase, so no error to check.
        TTallyCase { "EdgeAndDarkFringe", 800, { { 0, 10 }, { 100, 10 } }, 0, -4.0 / 19, 0,
            kNoPhase, false },
        // S = 4, N = 8: |S|²/N = 2 is no evidence, whatever the estimate √(4/7). Error
        // 2·√(0.75/8)·8/(7·√(4/7)).
        TTallyCase { "SixBrightTwoDark", 800, { { 0, 6 }, { 100, 2 } }, 1, 4.0 / 7,
            std::sqrt(4.0 / 7), 0.92582009977255146, false },
        // N = 30, S = 12: |S|²/N = 4.8. Error 2·√(0.84/30)·30·0.8/(29·√(15.2/29)); without the
        // root's derivative it would be 12.5 % smaller.
        TTallyCase { "TwentyOneBrightNineDark", 800, { { 0, 21 }, { 100, 9 } }, 0.8, 15.2 / 29,
            std::sqrt(15.2 / 29), 0.38255991310425824, false },
        // S = 20, N = 40: |S|²/N = 10, p = 4.5e-5.
        TTallyCase { "ThirtyBrightTenDark", 800, { { 0, 30 }, { 100, 10 } }, 1, 36.0 / 39,
            std::sqrt(36.0 / 39), 0.29235267310234298, false },
        // S = 40, N = 80: |S|²/N = 20.
        TTallyCase { "SixtyBrightTwentyDark", 800, { { 0, 60 }, { 100, 20 } }, 1, 76.0 / 79,
            std::sqrt(76.0 / 79), 0.19993336664815894, true }),
    [](const testing::TestParamInfo<TTallyCase>& Info) { return std::string(Info.param.Name); });

TEST(HitTallyTest, HitsSpreadEvenlyOverTheColumnsShowNoFringes)
{
    THitTally Tally;
    Tally.Reset(kWidth);
    // The last column, kWidth, is left out on purpose: it has the same phase as column 0, and a
    // hit there would leave one vector uncancelled. The 777 hits cover whole fringes and sum to
    // zero.
    for (int X = 0; X < kWidth; ++X)
        Tally.Add({ X, 0 });
    const TVisibility Measured = Tally.Visibility(kFringes);
    EXPECT_LT(Measured.Amplitude, 1e-9);
    // With S = 0 the estimate is −4/(N − 1), here −4/776, and the visibility shown from it is cut
    // off at 0.
    EXPECT_NEAR(Measured.SquaredEstimate, -4.0 / (kWidth - 1), 1e-9);
    EXPECT_EQ(Measured.Value, 0);
    // exp(−|S|²/N) is 1 when the phases cancel: no evidence of fringes at all.
    EXPECT_NEAR(Measured.NoFringesP, 1, 1e-9);
    EXPECT_EQ(VisibilityText(Measured), "no fringes detectable yet (777 electrons)");
}

TEST(HitTallyTest, HitsInOnePhaseHaveNoSpread)
{
    THitTally Tally;
    Tally.Reset(800);
    for (int Round = 0; Round < 10; ++Round)
        for (const int X : { 0, 200, 400, 600, 800 })
            Tally.Add({ X, 0 });
    EXPECT_NEAR(Tally.Visibility(kFringes).StandardError, 0.0, 1e-6);
}

TEST(HitTallyTest, TextsNameTheCountAndTheVisibility)
{
    EXPECT_EQ(ElectronCountText(1), "1 electron");
    EXPECT_EQ(ElectronCountText(5000), "5000 electrons");
    EXPECT_EQ(
        VisibilityText(TVisibility {
            .Count = 100, .Value = 0.7912, .Lower = 0.7678, .Upper = 0.8146, .NoFringesP = 1e-9 }),
        "visibility 0.791 \u00b1 0.024 (theory 0.80)");
    EXPECT_EQ(VisibilityText(TVisibility {
                  .Count = 40, .Value = 0.93, .Lower = 0.73, .Upper = 1, .NoFringesP = 1e-9 }),
        "visibility 0.93 +0.07 \u22120.20 (theory 0.80)");
    EXPECT_EQ(VisibilityText(TVisibility { .Count = 1, .NoFringesP = 0.37 }),
        "no fringes detectable yet (1 electron)");
}

struct TPrecisionCase {
    double Value;
    double StandardError;
    const char* Text;
};

// These cases have no names and run under bare numbers, so the printed value and error are what
// identifies a failing one.
void PrintTo(const TPrecisionCase& Case, std::ostream* Out)
{
    *Out << Case.Value << " with error " << Case.StandardError;
}

class DisplayPrecisionTest : public testing::TestWithParam<TPrecisionCase> { };

// The error alone decides the decimals. For 0.7962 with 0.0987 the digits 987 count as 1000, so
// the error becomes 0.10 with two decimals and the value is cut to the same place, 0.80.
TEST_P(DisplayPrecisionTest, RoundsTheErrorByItsLeadingDigitsAndTheValueToTheSamePlace)
{
    const TPrecisionCase& Case = GetParam();
    EXPECT_EQ(ValueWithErrorText(Case.Value, Case.StandardError), Case.Text);
}

// The error's three leading digits: 100 … 354 keep two significant digits, 355 … 949 one,
// 950 … 999 become 1000 with two; never more than four decimals, never fewer than none.
INSTANTIATE_TEST_SUITE_P(Errors, DisplayPrecisionTest,
    testing::Values(TPrecisionCase { 0.79912, 0.0042, "0.799 \u00b1 0.004" },
        TPrecisionCase { 0.80138, 0.0038, "0.801 \u00b1 0.004" },
        TPrecisionCase { 0.79951, 0.0042, "0.800 \u00b1 0.004" },
        TPrecisionCase { 0.79871, 0.0023, "0.7987 \u00b1 0.0023" },
        TPrecisionCase { 0.7912, 0.0234, "0.791 \u00b1 0.023" },
        TPrecisionCase { 0.80312, 0.0354, "0.803 \u00b1 0.035" },
        // 0.0355 · 10^4 is 354.99999999999994 in binary.
        TPrecisionCase { 0.80312, 0.0355, "0.80 \u00b1 0.04" },
        TPrecisionCase { 0.8031, 0.12, "0.80 \u00b1 0.12" },
        TPrecisionCase { 0.79912, 0.1, "0.80 \u00b1 0.10" },
        TPrecisionCase { 0.7962, 0.35, "0.80 \u00b1 0.35" },
        TPrecisionCase { 0.7962, 0.354, "0.80 \u00b1 0.35" },
        TPrecisionCase { 0.7962, 0.355, "0.8 \u00b1 0.4" },
        TPrecisionCase { 0.7962, 0.949, "0.8 \u00b1 0.9" },
        TPrecisionCase { 0.7962, 0.95, "0.8 \u00b1 1.0" },
        TPrecisionCase { 0.7962, 0.0987, "0.80 \u00b1 0.10" },
        TPrecisionCase { 0.79912, 0.00097, "0.7991 \u00b1 0.0010" },
        TPrecisionCase { 0.79912, 0.001, "0.7991 \u00b1 0.0010" },
        TPrecisionCase { 0.81234, 0.00046, "0.8123 \u00b1 0.0005" },
        // Tiny errors: at most four decimals.
        TPrecisionCase { 0.81234, 0.00012, "0.8123 \u00b1 0.0001" },
        TPrecisionCase { 0.81234, 0.0000999, "0.8123 \u00b1 0.0001" },
        TPrecisionCase { 0.81234, 0.00004, "0.8123 \u00b1 0.0000" },
        TPrecisionCase { 1.0, 1e-15, "1.0000 \u00b1 0.0000" },
        TPrecisionCase { 1.0, 0.0, "1.0000 \u00b1 0.0000" },
        // Errors a visibility never has: whole units at the least.
        TPrecisionCase { 0.8, 1.2, "0.8 \u00b1 1.2" }, TPrecisionCase { 0.8, 12.0, "1 \u00b1 12" },
        TPrecisionCase { 0.8, 40.0, "1 \u00b1 40" }));

struct TIntervalCase {
    double Value;
    double Lower;
    double Upper;
    const char* Text;
};

void PrintTo(const TIntervalCase& Case, std::ostream* Out)
{
    *Out << Case.Value << " in " << Case.Lower << " … " << Case.Upper;
}

class ShownIntervalTest : public testing::TestWithParam<TIntervalCase> { };

TEST_P(ShownIntervalTest, RoundsTheEndsOutwardToTheLargerErrorsSecondDigit)
{
    const TIntervalCase& Case = GetParam();
    const TShownInterval Shown = ShownInterval(Case.Value, Case.Lower, Case.Upper);
    EXPECT_EQ(IntervalText(Shown), Case.Text);
    EXPECT_LE(Shown.Lower, Case.Lower);
    EXPECT_GE(Shown.Upper, Case.Upper);
    EXPECT_GE(Shown.Lower, 0);
    EXPECT_LE(Shown.Upper, 1);
}

INSTANTIATE_TEST_SUITE_P(Intervals, ShownIntervalTest,
    testing::Values(TIntervalCase { 0.93, 0.73, 1.0, "0.93 +0.07 \u22120.20" },
        // 44 and 45 thousandths read as one error, the larger.
        TIntervalCase { 0.8, 0.7561, 0.8443, "0.800 \u00b1 0.045" },
        // Binary 0.4 and 0.6 stay where they are written.
        TIntervalCase { 0.5, 0.4, 0.6, "0.50 \u00b1 0.10" },
        TIntervalCase { 0.7991, 0.7954, 0.80282, "0.7991 \u00b1 0.0038" },
        // A unit apart, but "±" would reach past 1.
        TIntervalCase { 0.995, 0.985, 1.0, "0.995 +0.005 \u22120.010" },
        TIntervalCase { 1.0, 0.874, 1.0, "1.00 +0.00 \u22120.13" },
        TIntervalCase { 0.04, 0.0, 0.31, "0.04 +0.27 \u22120.04" },
        // No width at all, and a tiny one: at most four decimals.
        TIntervalCase { 1.0, 1.0, 1.0, "1.0000 \u00b1 0.0000" },
        TIntervalCase { 0.81234, 0.81231, 0.81236, "0.8123 \u00b1 0.0001" }));

// With fixed seeds. V̂ is asymptotically normal, so a correct estimator lands more than three
// standard errors away with probability 0.27 % per case for a random seed.
class HitTallyVisibilityTest : public testing::TestWithParam<std::int64_t> { };

TEST_P(HitTallyVisibilityTest, MeasuresTheSamplersModulationWithinThreeStandardErrors)
{
    const std::int64_t Electrons = GetParam();
    // A different fixed seed for each size: 107, 10007 and 1000007.
    TUniformSource Source(static_cast<std::uint32_t>(Electrons) + 7);
    THitTally Tally;
    Tally.Reset(kWidth);
    // Sampling and measuring must use the same fringe count, since a pattern measured at another
    // spacing shows no visibility.
    TArrivalSampler::SampleArrivals(static_cast<std::int32_t>(Electrons), kWidth, kHeight, kFringes,
        Source, [&Tally](const TArrival& Hit) { Tally.Add(Hit); });
    const TVisibility Measured = Tally.Visibility(kFringes);
    ASSERT_TRUE(Measured.Detectable());
    // The standard error of an estimate at modulation V is √((2 − V²)/N): for V = 0.8 that is
    // 0.117 at 100 electrons and 0.00117 at a million.
    const double Expected = std::sqrt((2 - 0.8 * 0.8) / static_cast<double>(Electrons));
    // The error estimate follows the data: at N = 100 it moves by about a fifth with V̂.
    EXPECT_NEAR(Measured.StandardError, Expected, 0.25 * Expected);
    EXPECT_NEAR(Measured.Value, THitTally::kTheoryVisibility, 3 * Measured.StandardError);
}

INSTANTIATE_TEST_SUITE_P(Electrons, HitTallyVisibilityTest, testing::Values(100, 10000, 1000000),
    [](const testing::TestParamInfo<std::int64_t>& Info) {
        // GoogleTest allows only letters, digits and underscores in these names, so N100 and the
        // like.
        return "N" + std::to_string(Info.param);
    });

// Which setups put the hits on the screen.
namespace {

// The defaults are the standard pattern, so a caller states only what departs from it.
TExperimentSetup SetupOf(TBeams Beams, std::int32_t FringeCount = 4, double Modulation = 0.8)
{
    return { Beams, FringeCount, Modulation, TArrivalTiming::Regular };
}

// The setup stays in use after the call, which the tests of Reset and of the order of shares build
// on. The hits walk through the columns and wrap after kWidth; shares depend on their number
// alone.
void AddHits(THitTally& Tally, const TExperimentSetup& Setup, int Hits)
{
    Tally.UseSetup(Setup);
    for (int Hit = 0; Hit < Hits; ++Hit)
        Tally.Add({ Hit % (kWidth + 1), 0 });
}

const TExperimentSetup kStandard {};
const TExperimentSetup kLeftOnly = SetupOf(TBeams::LeftOnly);
const TExperimentSetup kRightOnly = SetupOf(TBeams::RightOnly);

} // namespace

// The second batch of kLeftOnly joins its earlier entry, 3 + 1 = 4, and does not move it or open a
// new one, so the order is that of first use and the shares sum to 7.
TEST(HitTallySharesTest, EachSetupOnceInTheOrderOfItsFirstHit)
{
    THitTally Tally;
    Tally.Reset(kWidth);
    EXPECT_TRUE(Tally.Shares().empty());
    AddHits(Tally, kStandard, 1);
    AddHits(Tally, kLeftOnly, 3);
    AddHits(Tally, kRightOnly, 2);
    AddHits(Tally, kLeftOnly, 1);
    // A setup in use without hits has no share.
    Tally.UseSetup(SetupOf(TBeams::BothMarked));
    EXPECT_EQ(Tally.Shares(),
        (std::vector<TSetupShare> { { kStandard, 1 }, { kLeftOnly, 4 }, { kRightOnly, 2 } }));
    EXPECT_EQ(Tally.Count(), 7);
    EXPECT_EQ(Tally.CurrentSetup(), SetupOf(TBeams::BothMarked));
}

TEST(HitTallySharesTest, ResetEmptiesTheSharesAndKeepsTheSetupInUse)
{
    THitTally Tally;
    Tally.Reset(kWidth);
    AddHits(Tally, kStandard, 5);
    AddHits(Tally, kRightOnly, 5);
    Tally.Reset(kWidth);
    EXPECT_TRUE(Tally.Shares().empty());
    EXPECT_EQ(Tally.CurrentSetup(), kRightOnly);
    // Added without another UseSetup: the hit is credited to the setup that was in use before the
    // Reset.
    Tally.Add({ 1, 1 });
    EXPECT_EQ(Tally.Shares(), (std::vector<TSetupShare> { { kRightOnly, 1 } }));
}

struct TTheoryCase {
    const char* Name;
    std::vector<std::pair<TExperimentSetup, int>> Hits;
    // Matters only while the screen is empty, when its own theory is returned. Once there are hits
    // their shares decide: the Standard case ends with a blocked setup in use and still gives 0.8.
    TExperimentSetup InUse;
    // The spacing being measured. A share adds its modulation only if its fringe count is this one
    // and both beams are open and unmarked; otherwise it adds 0 but still weighs in the total.
    std::int32_t FringeCount;
    double Theory;
};

void PrintTo(const TTheoryCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class HitTallyTheoryTest : public testing::TestWithParam<TTheoryCase> { };

// The theory is the mean modulation over all hits. Thirty standard hits and ten behind a blocker
// give (30 · 0.8 + 10 · 0) / 40 = 0.6.
TEST_P(HitTallyTheoryTest, EachShareGivesItsModulationWeightedByItsHits)
{
    const TTheoryCase& Case = GetParam();
    THitTally Tally;
    Tally.Reset(kWidth);
    for (const auto& [Setup, Hits] : Case.Hits)
        AddHits(Tally, Setup, Hits);
    // Comes after the hits, because adding them has changed the setup in use.
    Tally.UseSetup(Case.InUse);
    EXPECT_NEAR(Tally.TheoryVisibility(Case.FringeCount), Case.Theory, 1e-15);
    // Compared exactly: the measurement must carry the very number TheoryVisibility returns.
    EXPECT_EQ(Tally.Visibility(Case.FringeCount).Theory, Tally.TheoryVisibility(Case.FringeCount));
}

INSTANTIATE_TEST_SUITE_P(Screens, HitTallyTheoryTest,
    testing::Values(TTheoryCase { "EmptyStandard", {}, kStandard, 4, 0.8 },
        TTheoryCase { "EmptyStandardAtOtherFringes", {}, kStandard, 6, 0.0 },
        TTheoryCase { "EmptyBlocked", {}, kLeftOnly, 4, 0.0 },
        TTheoryCase { "EmptyAfterHitsOfAnother", {}, SetupOf(TBeams::Both, 6, 0.5), 6, 0.5 },
        TTheoryCase { "Standard", { { kStandard, 10 } }, kLeftOnly, 4, 0.8 },
        TTheoryCase { "SixFringesHalfContrast", { { SetupOf(TBeams::Both, 6, 0.5), 10 } },
            kStandard, 6, 0.5 },
        TTheoryCase {
            "SixFringesSeenAtFour", { { SetupOf(TBeams::Both, 6, 0.5), 10 } }, kStandard, 4, 0.0 },
        TTheoryCase {
            "StandardAndBlocked", { { kStandard, 30 }, { kLeftOnly, 10 } }, kStandard, 4, 0.6 },
        TTheoryCase {
            "LeftAndRight", { { kLeftOnly, 30 }, { kRightOnly, 10 } }, kStandard, 4, 0.0 },
        TTheoryCase { "MarkedAndHalfContrast",
            { { SetupOf(TBeams::BothMarked), 20 }, { SetupOf(TBeams::Both, 4, 0.5), 20 } },
            kStandard, 4, 0.25 },
        TTheoryCase { "TwoSpacings",
            { { SetupOf(TBeams::Both, 4, 1.0), 10 }, { SetupOf(TBeams::Both, 8, 1.0), 30 } },
            kStandard, 8, 0.75 }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(HitTallySharesTest, TheTextComparesWithTheSharesTheory)
{
    TVisibility Measured { .Count = 100,
        .Value = 0.5123,
        .Lower = 0.4889,
        .Upper = 0.5357,
        .NoFringesP = 1e-9,
        .Theory = 0.5 };
    EXPECT_EQ(VisibilityText(Measured), "visibility 0.512 \u00b1 0.024 (theory 0.50)");
    Measured.Theory = 2.0 / 3 * 0.8;
    EXPECT_EQ(VisibilityText(Measured), "visibility 0.512 \u00b1 0.024 (theory 0.53)");

    // A screen of the standard setup shows the standard theory's text.
    THitTally Tally;
    Tally.Reset(kWidth);
    TUniformSource Source(3);
    TArrivalSampler::SampleArrivals(10000, kWidth, kHeight, kFringes, Source,
        [&Tally](const TArrival& Hit) { Tally.Add(Hit); });
    const std::string Text = VisibilityText(Tally.Visibility(kFringes));
    EXPECT_EQ(Text.substr(Text.size() - 13), "(theory 0.80)");
}

// A mixed screen, a million emitted under the standard setup and a million behind a blocker:
// the measured visibility is the shares' theory, 0.8 · 1/(1 + ½) = 0.533, within 4.89 standard
// errors (10⁻⁶ two-sided, the estimate being asymptotically normal), and far from the standard
// 0.8.
TEST(HitTallySharesTest, AMixedScreensVisibilityIsTheSharesTheory)
{
    THitTally Tally;
    Tally.Reset(kWidth);
    TUniformSource Source(2026);
    for (const TExperimentSetup& Setup : { kStandard, kLeftOnly }) {
        // Must come before the sampling, or the hits would be credited to the setup of the round
        // before.
        Tally.UseSetup(Setup);
        // The million counts electrons emitted, not hits: about half of them are lost behind the
        // blocker.
        TArrivalSampler::SampleEmitted(1000000, kWidth, kHeight, Setup, Source,
            [&Tally](const TArrival& Hit) { Tally.Add(Hit); });
    }
    const TVisibility Measured = Tally.Visibility(kFringes);
    // All of the standard million reach the screen but the blocked number varies, so the expected
    // theory divides by the actual count, near 1.5 million.
    EXPECT_NEAR(Measured.Theory, 0.8 * 1e6 / static_cast<double>(Tally.Count()), 1e-12);
    RecordProperty("Visibility", ValueWithErrorText(Measured.Value, Measured.StandardError));
    RecordProperty("Theory", std::to_string(Measured.Theory));
    EXPECT_NEAR(Measured.Value, Measured.Theory, 4.89 * Measured.StandardError);
    // The standard error is about 0.001 here, so the gap of 0.27 to the standard value clears this
    // bound by a wide margin.
    EXPECT_GT(std::fabs(Measured.Value - 0.8), 20 * Measured.StandardError);
}
