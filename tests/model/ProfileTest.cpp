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

TExperimentSetup SetupOf(TBeams Beams, std::int32_t FringeCount = 4, double Modulation = 0.8)
{
    return { Beams, FringeCount, Modulation, TArrivalTiming::Regular };
}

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
    std::int32_t FringeCount;
    std::int32_t Electrons;
    double BinWidth; // pixels
    std::size_t Bins;
};

// The case's name in test listings, instead of its bytes.
void PrintTo(const TBinningCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class ProfileBinningTest : public testing::TestWithParam<TBinningCase> { };

// The bins tile the columns 0 … Width in order, and each holds exactly its columns' hits; their
// stretches tile the screen 0 … Width, a column's worth each, but for the half columns at its
// two edges. They follow the fringes from the middle out: one bin is centred on the middle, the
// bins mirror each other about it, and each holds the columns whose centres lie on its ideal
// stretch Width/2 + (j ∓ ½)·BinWidth, so an inner bin is within a column of BinWidth.
TEST_P(ProfileBinningTest, BinsFollowTheFringesFromTheMiddleAndSumTheirHits)
{
    const TBinningCase& Case = GetParam();
    const THitTally Tally = SampledTally(Case.Width, Case.Electrons, 11);
    const auto Bins = MakeProfile(Tally, Case.FringeCount);
    const double BinWidth = ProfileBinWidth(Case.Width, Case.FringeCount, Case.Electrons);
    EXPECT_DOUBLE_EQ(BinWidth, Case.BinWidth);
    ASSERT_EQ(Bins.size(), Case.Bins);
    std::int32_t NextColumn = 0;
    std::int64_t Hits = 0;
    double NextLeft = 0;
    for (std::size_t I = 0; I < Bins.size(); ++I) {
        const TProfileBin& Bin = Bins[I];
        EXPECT_EQ(Bin.FirstColumn, NextColumn);
        const auto First = Tally.Columns().begin() + Bin.FirstColumn;
        EXPECT_EQ(Bin.Hits, std::accumulate(First, First + Bin.Columns, std::int64_t { 0 }));
        EXPECT_EQ(Bin.Left, NextLeft);
        const double HalfColumnsCut
            = 0.5 * ((Bin.FirstColumn == 0) + (Bin.FirstColumn + Bin.Columns == Case.Width + 1));
        EXPECT_DOUBLE_EQ(Bin.Right - Bin.Left, Bin.Columns - HalfColumnsCut) << Bin.FirstColumn;
        EXPECT_EQ(Bin.Columns, Bins[Bins.size() - 1 - I].Columns) << "not mirrored: bin " << I;
        if (I > 0 && I + 1 < Bins.size()) {
            EXPECT_GE(Bin.Columns, std::floor(BinWidth)) << I;
            EXPECT_LE(Bin.Columns, std::ceil(BinWidth)) << I;
        }
        NextColumn += Bin.Columns;
        NextLeft = Bin.Right;
        Hits += Bin.Hits;
    }
    EXPECT_EQ(NextColumn, Case.Width + 1);
    EXPECT_EQ(NextLeft, Case.Width);
    EXPECT_EQ(Hits, Tally.Count());
    EXPECT_NEAR(ExpectedTotal(Bins), static_cast<double>(Tally.Count()), 1e-9 * Tally.Count());
    // The middle bin's stretch is centred on the middle (within the half column its edges snap
    // by), and the half screen holds a whole number of half bins.
    const TProfileBin& Middle = Bins[Bins.size() / 2];
    EXPECT_NEAR((Middle.Left + Middle.Right) / 2, Case.Width / 2.0, 0.5);
    EXPECT_EQ(Bins.size() % 2, 1u);
}

// 777 px at F fringes: a period is 777/F px, the finest bins 1/16 of it, so the half screen,
// F/2 periods, holds 8·F bins either side of the middle one and the screen's edges cut the
// outermost bins in half. Fewer electrons take wider bins, each expecting at least 10 on
// average: 1000 at twelve fringes eighths of a period, 100 at four fringes half periods, 20
// two periods, 5 the whole screen.
INSTANTIATE_TEST_SUITE_P(Screens, ProfileBinningTest,
    testing::Values(TBinningCase { "laid_out_777", kWidth, 4, 5000, 777.0 / 64, 65 },
        TBinningCase { "three_fringes", kWidth, 3, 5000, 777.0 / 48, 49 },
        TBinningCase { "two_fringes", kWidth, 2, 5000, 777.0 / 32, 33 },
        TBinningCase { "twelve_fringes", kWidth, 12, 5000, 777.0 / 192, 193 },
        TBinningCase { "twelve_fringes_1000", kWidth, 12, 1000, 777.0 / 96, 97 },
        TBinningCase { "hundred_electrons", kWidth, 4, 100, 777.0 / 8, 9 },
        TBinningCase { "twenty_electrons", kWidth, 4, 20, 777.0 / 2, 3 },
        TBinningCase { "five_electrons", kWidth, 4, 5, 777.0, 1 },
        TBinningCase { "three_fringes_ten_electrons", kWidth, 3, 10, 777.0, 1 },
        TBinningCase { "narrower_than_the_bins", 20, 4, 5000, 20.0 / 16, 17 },
        TBinningCase { "one_column", 0, 4, 5000, 1.0, 1 }),
    [](const testing::TestParamInfo<TBinningCase>& Info) { return std::string(Info.param.Name); });

// At every fringe count of the ladder and every number of electrons, a period holds a whole
// number of bins, at least 12 where the electrons allow, or a bin whole periods; and a bin
// expects at least ten electrons on average where the screen holds that many.
TEST(ProfileBinningTest, WholeBinsPerPeriodAtLeastTwelveWhereTheElectronsAllow)
{
    for (const std::int32_t Fringes : TExperimentSetup::kFringeLadder) {
        const double Period = static_cast<double>(kWidth) / Fringes;
        for (const std::int64_t Electrons :
            { 1, 9, 10, 20, 100, 999, 1000, 2000, 20000, 2000000 }) {
            const double BinWidth = ProfileBinWidth(kWidth, Fringes, Electrons);
            const double PerPeriod = Period / BinWidth;
            const double PeriodsPerBin = BinWidth / Period;
            EXPECT_TRUE(std::abs(PerPeriod - std::round(PerPeriod)) < 1e-9
                || std::abs(PeriodsPerBin - std::round(PeriodsPerBin)) < 1e-9)
                << Fringes << " fringes, " << Electrons << " electrons";
            const double Mean = static_cast<double>(Electrons) * BinWidth / kWidth;
            if (Electrons >= 10) {
                EXPECT_GE(Mean, 10.0 - 1e-9) << Fringes << " fringes, " << Electrons;
            }
            // A twelfth of a period expects N/(12·F) electrons.
            if (Electrons >= 120 * Fringes) {
                EXPECT_GE(PerPeriod, 12.0 - 1e-9) << Fringes << " fringes, " << Electrons;
            }
        }
    }
}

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
    RecordProperty("ChiSquared", std::to_string(ChiSquared));
    EXPECT_LT(ChiSquared, 133.0);
    EXPECT_NEAR(ExpectedTotal(Bins), kElectrons, 1e-6);
}

// The shape the pattern gives: bins centred on the maxima in the middle and a period either
// side are about nine times the dark ones between, and the edge bins, cut in half by the screen's
// edges at a maximum, get about half a bright bin's share.
TEST(ProfileTest, TheTheoryFollowsTheFringes)
{
    THitTally Tally;
    Tally.Reset(767);
    for (int I = 0; I < 1000; ++I)
        Tally.Add({ 0, 0 });
    const auto Bins = MakeProfile(Tally, kFringes);
    ASSERT_EQ(Bins.size(), 65U);
    // 767 px: a period is 191.75 px, 16 bins of 11.98 px; bin 32 is centred on the middle's
    // maximum, bin 24 on the dark fringe left of it and bin 16 on the next maximum.
    EXPECT_GT(Bins[32].Expected / Bins[24].Expected, 7.0);
    EXPECT_LT(Bins[32].Expected / Bins[24].Expected, 9.0);
    EXPECT_NEAR(Bins[16].Expected, Bins[32].Expected, 0.2);
    EXPECT_NEAR(Bins[16].Expected, Bins[48].Expected, 1e-9);
    EXPECT_GT(Bins.front().Expected / Bins[16].Expected, 0.4);
    EXPECT_LT(Bins.front().Expected / Bins[16].Expected, 0.6);
    EXPECT_NEAR(Bins.front().Expected, Bins.back().Expected, 1e-9);
}

// At every fringe count of the ladder the zero-order bright fringe is in the middle: the theory
// density is highest at W/2, (N/W)·1.8 there, for the standard modulation and for a setup's, and
// the bin in the middle expects the most. A pattern pinned to the left edge is dark in the
// middle at the odd counts.
TEST(ProfileTest, TheTheoryPeaksInTheMiddleAtEveryFringeCount)
{
    constexpr double kElectrons = 20000;
    constexpr int kPoints = 7770; // even, so W/2 is one of them
    for (const std::int32_t Fringes : TExperimentSetup::kFringeLadder) {
        SCOPED_TRACE(std::to_string(Fringes) + " fringes");
        const TSetupShare Share { SetupOf(TBeams::Both, Fringes, 1.0), 5000 };
        const double Middle = TheoryDensity(kWidth / 2.0, kWidth, Fringes, kElectrons);
        const double MiddleBySetup = TheoryDensity(kWidth / 2.0, kWidth, { Share });
        EXPECT_NEAR(Middle, 1.8 * kElectrons / kWidth, 1e-12 * Middle);
        EXPECT_NEAR(MiddleBySetup, 2.0 * 5000 / kWidth, 1e-12 * MiddleBySetup);
        for (int I = 0; I <= kPoints; ++I) {
            const double X = static_cast<double>(kWidth) * I / kPoints;
            EXPECT_LE(TheoryDensity(X, kWidth, Fringes, kElectrons), Middle * (1 + 1e-12)) << X;
            EXPECT_LE(TheoryDensity(X, kWidth, { Share }), MiddleBySetup * (1 + 1e-12)) << X;
        }
        THitTally Tally;
        Tally.Reset(kWidth);
        for (int I = 0; I < static_cast<int>(kElectrons); ++I)
            Tally.Add({ 0, 0 });
        const auto Bins = MakeProfile(Tally, Fringes);
        const TProfileBin& MiddleBin = Bins[Bins.size() / 2];
        EXPECT_LT(MiddleBin.Left, kWidth / 2.0);
        EXPECT_GT(MiddleBin.Right, kWidth / 2.0);
        for (const TProfileBin& Bin : Bins)
            EXPECT_LE(Bin.Expected / (Bin.Right - Bin.Left),
                MiddleBin.Expected / (MiddleBin.Right - MiddleBin.Left) * (1 + 1e-9))
                << Bin.FirstColumn;
    }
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
            // The centred pattern 1 + V·cos(2π·F·(x − ½)) integrated from 0.
            const auto Cdf = [&](double X) {
                return X + V * (std::sin(Angle * (X - 0.5)) + std::sin(Angle / 2)) / Angle;
            };
            Sum += static_cast<double>(Share.Count)
                * (Cdf(Bins[I].Right / kWidth) - Cdf(Bins[I].Left / kWidth));
        }
        EXPECT_NEAR(Bins[I].Expected, Sum, 1e-9 * Sum) << I;
    }
    EXPECT_NEAR(ExpectedTotal(Bins), static_cast<double>(Mixed.Count()), 1e-9 * Mixed.Count());
}

// The teacher's sequence on one screen: left only, right only, both, both at six fringes and
// half contrast. A χ² test of its bins (those of six fringes, the setup in use: 97 bins, 96
// degrees of freedom) against the mixed theory, bound at the 1 − 10⁻⁶ quantile
// (Wilson–Hilferty), so a right theory fails once in a million seeds; the same counts against
// the standard theory alone fail it by far.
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
    const double Bound = ChiSquaredUpperBound(96, kNormalOneSided1e6);
    const auto Bins = MakeSetupProfile(Mixed);
    ASSERT_EQ(Bins.size(), 97u);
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
