#include "Profile.h"

#include "ArrivalSampler.h"
#include "ExperimentSetup.h"
#include "StatisticalBounds.h"
#include "UniformSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 777;
constexpr int kHeight = 409;
constexpr int kFringes = 4;

THitTally SampledTally(std::int32_t Width, std::int32_t Electrons, std::uint32_t Seed)
{
    TUniformSource Source(Seed);
    THitTally Tally;
    Tally.Reset(Width);
    TArrivalSampler::SampleArrivals(Electrons, Width, kHeight, kFringes, Source,
        [&Tally](const TArrival& Hit) { Tally.Add(Hit); });
    return Tally;
}

double ExpectedTotal(const std::vector<TProfileBin>& Bins)
{
    return std::accumulate(Bins.begin(), Bins.end(), 0.0,
        [](double Sum, const TProfileBin& Bin) { return Sum + Bin.Expected; });
}

} // namespace

struct TBinningCase {
    const char* Name;
    std::int32_t Width;
    std::int32_t BinColumns;
    std::size_t Bins;
    std::int32_t LastBinColumns;
};

// The case's name in test listings, instead of its bytes.
void PrintTo(const TBinningCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class ProfileBinningTest : public testing::TestWithParam<TBinningCase> { };

// The bins tile the columns 0 … Width in order, and each holds exactly its columns' hits; their
// stretches tile the screen 0 … Width, a column's worth each, but for the half columns at its
// two edges.
TEST_P(ProfileBinningTest, BinsTileTheColumnsAndSumTheirHits)
{
    const TBinningCase& Case = GetParam();
    const THitTally Tally = SampledTally(Case.Width, 5000, 11);
    const auto Bins = MakeProfile(Tally, kFringes);
    EXPECT_EQ(ProfileBinColumns(Case.Width), Case.BinColumns);
    ASSERT_EQ(Bins.size(), Case.Bins);
    EXPECT_EQ(Bins.back().Columns, Case.LastBinColumns);
    std::int32_t NextColumn = 0;
    std::int64_t Hits = 0;
    double NextLeft = 0;
    for (const TProfileBin& Bin : Bins) {
        EXPECT_EQ(Bin.FirstColumn, NextColumn);
        const auto First = Tally.Columns().begin() + Bin.FirstColumn;
        EXPECT_EQ(Bin.Hits, std::accumulate(First, First + Bin.Columns, std::int64_t { 0 }));
        EXPECT_EQ(Bin.Left, NextLeft);
        const double HalfColumnsCut
            = 0.5 * ((Bin.FirstColumn == 0) + (Bin.FirstColumn + Bin.Columns == Case.Width + 1));
        EXPECT_DOUBLE_EQ(Bin.Right - Bin.Left, Bin.Columns - HalfColumnsCut) << Bin.FirstColumn;
        NextColumn += Bin.Columns;
        NextLeft = Bin.Right;
        Hits += Bin.Hits;
    }
    EXPECT_EQ(NextColumn, Case.Width + 1);
    EXPECT_EQ(NextLeft, Case.Width);
    EXPECT_EQ(Hits, Tally.Count());
    EXPECT_NEAR(ExpectedTotal(Bins), static_cast<double>(Tally.Count()), 1e-9 * Tally.Count());
}

INSTANTIATE_TEST_SUITE_P(Screens, ProfileBinningTest,
    testing::Values(TBinningCase { "laid_out_777", kWidth, 12, 65, 10 },
        TBinningCase { "narrower_than_the_bins", 20, 1, 21, 1 },
        TBinningCase { "exact_multiple_767", 767, 12, 64, 12 },
        TBinningCase { "one_column", 0, 1, 1, 1 }),
    [](const testing::TestParamInfo<TBinningCase>& Info) { return std::string(Info.param.Name); });

TEST(ProfileTest, AnEmptyScreenHasEmptyBinsAndNoTheory)
{
    THitTally Tally;
    Tally.Reset(kWidth);
    for (const TProfileBin& Bin : MakeProfile(Tally, kFringes)) {
        EXPECT_EQ(Bin.Hits, 0);
        EXPECT_EQ(Bin.Expected, 0);
    }
}

// The theory in each bin is the mean of that bin's count: a chi-squared test of two million
// sampled electrons against it, over 65 bins (64 degrees of freedom). The bound 133 is the
// 1 − 10⁻⁶ quantile (Wilson–Hilferty), so a right theory fails once in a million seeds. Putting
// the column edges half a pixel off, or giving the edge columns a full column's share, moves
// the statistic well beyond it.
TEST(ProfileTest, TheTheoryIsTheMeanCountOfEveryBin)
{
    constexpr std::int32_t kElectrons = 2'000'000;
    const auto Bins = MakeProfile(SampledTally(kWidth, kElectrons, 2024), kFringes);
    double ChiSquared = 0;
    for (const TProfileBin& Bin : Bins) {
        const double Deviation = static_cast<double>(Bin.Hits) - Bin.Expected;
        ChiSquared += Deviation * Deviation / Bin.Expected;
    }
    EXPECT_LT(ChiSquared, 133.0);
    EXPECT_NEAR(ExpectedTotal(Bins), kElectrons, 1e-6);
}

// The shape the pattern gives: bright bins at the maxima 0, ¼, ½, ¾ of the width are about
// nine times the dark ones between, and the last bin, with fewer columns, gets a smaller share.
TEST(ProfileTest, TheTheoryFollowsTheFringes)
{
    THitTally Tally;
    Tally.Reset(767);
    for (int I = 0; I < 1000; ++I)
        Tally.Add({ 0, 0 });
    const auto Bins = MakeProfile(Tally, kFringes);
    ASSERT_EQ(Bins.size(), 64U);
    // 767 px = 64 bins of 12 columns; a period is 191.75 px, so bin 8 centres on the first
    // dark fringe and bin 16 on the second maximum.
    EXPECT_GT(Bins[16].Expected / Bins[8].Expected, 7.0);
    EXPECT_LT(Bins[16].Expected / Bins[8].Expected, 9.0);
    EXPECT_NEAR(Bins[16].Expected, Bins[32].Expected, 0.2);
}

// The density the plot draws as the theory curve is the one the bins' expected counts come
// from: over each bin of the laid-out screen it integrates (Simpson's rule) to the bin's
// expected count, and over the screen to the electrons. A density off by a period, or one that
// leaves out the factor N/W, misses every bin.
TEST(ProfileTest, TheTheoryDensityIntegratesToTheExpectedCounts)
{
    constexpr double kElectrons = 20100;
    constexpr int kSteps = 64; // even, for Simpson's rule
    THitTally Tally;
    Tally.Reset(kWidth);
    for (int I = 0; I < static_cast<int>(kElectrons); ++I)
        Tally.Add({ 0, 0 });
    double Total = 0;
    for (const TProfileBin& Bin : MakeProfile(Tally, kFringes)) {
        const double Step = (Bin.Right - Bin.Left) / kSteps;
        double Sum = 0;
        for (int I = 0; I <= kSteps; ++I) {
            const double Weight = I == 0 || I == kSteps ? 1 : (I % 2 == 1 ? 4 : 2);
            Sum += Weight * TheoryDensity(Bin.Left + I * Step, kWidth, kFringes, kElectrons);
        }
        const double Integral = Sum * Step / 3;
        EXPECT_NEAR(Integral, Bin.Expected, 1e-6 * Bin.Expected) << Bin.FirstColumn;
        Total += Integral;
    }
    EXPECT_NEAR(Total, kElectrons, 1e-6);
}

// The profile of the setups behind the hits.
namespace {

TExperimentSetup SetupOf(TBeams Beams, std::int32_t FringeCount = 4, double Modulation = 0.8)
{
    return { Beams, FringeCount, Modulation, TArrivalTiming::Regular };
}

// Electrons emitted under each setup in turn onto one tally, as a teacher would show them.
THitTally MixedTally(
    const std::vector<std::pair<TExperimentSetup, std::int32_t>>& Runs, std::uint32_t Seed)
{
    TUniformSource Source(Seed);
    THitTally Tally;
    Tally.Reset(kWidth);
    for (const auto& [Setup, Emitted] : Runs) {
        Tally.UseSetup(Setup);
        TArrivalSampler::SampleEmitted(Emitted, kWidth, kHeight, Setup, Source,
            [&Tally](const TArrival& Hit) { Tally.Add(Hit); });
    }
    return Tally;
}

} // namespace

TEST(SetupProfileTest, TheStandardSetupsProfileIsTheStandardOneToTheBit)
{
    const THitTally Tally = SampledTally(kWidth, 20000, 8);
    const auto Standard = MakeProfile(Tally, kFringes);
    const auto BySetup = MakeSetupProfile(Tally);
    ASSERT_EQ(BySetup.size(), Standard.size());
    for (std::size_t I = 0; I < Standard.size(); ++I) {
        EXPECT_EQ(BySetup[I].Expected, Standard[I].Expected) << I;
        EXPECT_EQ(BySetup[I].Hits, Standard[I].Hits) << I;
    }
}

TEST(SetupProfileTest, AnEmptyScreenHasNoTheory)
{
    THitTally Tally;
    Tally.Reset(kWidth);
    Tally.UseSetup(SetupOf(TBeams::LeftOnly));
    for (const TProfileBin& Bin : MakeSetupProfile(Tally))
        EXPECT_EQ(Bin.Expected, 0);
    EXPECT_EQ(TheoryDensity(100, kWidth, Tally.Shares()), 0);
}

// A mixed screen's expected counts are the sum of what each setup's hits expect alone.
TEST(SetupProfileTest, AMixedScreenExpectsTheSumOfItsSetups)
{
    const auto Six = SetupOf(TBeams::Both, 6, 0.5);
    const auto Left = SetupOf(TBeams::LeftOnly);
    const THitTally Mixed = MixedTally({ { Left, 3000 }, { Six, 1000 } }, 9);
    ASSERT_EQ(Mixed.Shares().size(), 2u);
    const auto Bins = MakeSetupProfile(Mixed);
    // Each share alone: its hits spread by its own density over the same bins.
    for (std::size_t I = 0; I < Bins.size(); ++I) {
        double Sum = 0;
        for (const TSetupShare& Share : Mixed.Shares()) {
            const double V = Share.Setup.DetectedModulation();
            const double Angle = TArrivalSampler::kTwoPi * Share.Setup.FringeCount;
            const auto Cdf = [&](double X) { return X + V * std::sin(Angle * X) / Angle; };
            Sum += static_cast<double>(Share.Count)
                * (Cdf(Bins[I].Right / kWidth) - Cdf(Bins[I].Left / kWidth));
        }
        EXPECT_NEAR(Bins[I].Expected, Sum, 1e-9 * Sum) << I;
    }
    EXPECT_NEAR(ExpectedTotal(Bins), static_cast<double>(Mixed.Count()), 1e-9 * Mixed.Count());
}

// The teacher's sequence on one screen: left only, right only, both, both at six fringes and
// half contrast. A χ² test of its 65 bins (64 degrees of freedom) against the mixed theory,
// bound at the 1 − 10⁻⁶ quantile (Wilson–Hilferty), so a right theory fails once in a million
// seeds; the same counts against the standard theory alone fail it by far.
TEST(SetupProfileTest, AMixedScreensBinsFollowTheMixedTheory)
{
    const THitTally Mixed = MixedTally(
        { { SetupOf(TBeams::LeftOnly), 800000 }, { SetupOf(TBeams::RightOnly), 800000 },
            { TExperimentSetup {}, 400000 }, { SetupOf(TBeams::Both, 6, 0.5), 400000 } },
        2026);
    const auto ChiSquaredOf = [](const std::vector<TProfileBin>& Bins) {
        double Sum = 0;
        for (const TProfileBin& Bin : Bins) {
            const double Deviation = static_cast<double>(Bin.Hits) - Bin.Expected;
            Sum += Deviation * Deviation / Bin.Expected;
        }
        return Sum;
    };
    const double Bound = ChiSquaredUpperBound(64, kNormalOneSided1e6);
    const auto Bins = MakeSetupProfile(Mixed);
    ASSERT_EQ(Bins.size(), 65u);
    const double ChiSquared = ChiSquaredOf(Bins);
    RecordProperty("ChiSquared", std::to_string(ChiSquared));
    EXPECT_LT(ChiSquared, Bound);
    EXPECT_GT(ChiSquaredOf(MakeProfile(Mixed, kFringes)), 10 * Bound);
}

// The mixed density integrates over each bin (Simpson's rule) to the bin's expected count.
TEST(SetupProfileTest, TheMixedDensityIntegratesToTheExpectedCounts)
{
    constexpr int kSteps = 64;
    const THitTally Mixed = MixedTally(
        { { SetupOf(TBeams::BothMarked), 5000 }, { SetupOf(TBeams::Both, 12, 1.0), 7000 } }, 10);
    double Total = 0;
    for (const TProfileBin& Bin : MakeSetupProfile(Mixed)) {
        const double Step = (Bin.Right - Bin.Left) / kSteps;
        double Sum = 0;
        for (int I = 0; I <= kSteps; ++I) {
            const double Weight = I == 0 || I == kSteps ? 1 : (I % 2 == 1 ? 4 : 2);
            Sum += Weight * TheoryDensity(Bin.Left + I * Step, kWidth, Mixed.Shares());
        }
        const double Integral = Sum * Step / 3;
        EXPECT_NEAR(Integral, Bin.Expected, 1e-6 * Bin.Expected) << Bin.FirstColumn;
        Total += Integral;
    }
    EXPECT_NEAR(Total, static_cast<double>(Mixed.Count()), 1e-6);
}
