#include "HitTally.h"

#include "ArrivalSampler.h"
#include "UniformSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

constexpr int kWidth = 777;
constexpr int kHeight = 409;
constexpr int kFringes = 4;

THitTally TallyOf(std::int32_t Width, std::initializer_list<TArrival> Hits)
{
    THitTally Tally;
    Tally.Reset(Width);
    for (const auto& Hit : Hits)
        Tally.Add(Hit);
    return Tally;
}

} // namespace

TEST(HitTallyTest, CountsEveryHitInItsColumnAndEmptiesOnReset)
{
    THitTally Tally = TallyOf(kWidth, { { 0, 5 }, { 0, 400 }, { 388, 7 }, { kWidth, kHeight } });
    EXPECT_EQ(Tally.Count(), 4);
    ASSERT_EQ(Tally.Columns().size(), static_cast<std::size_t>(kWidth) + 1);
    EXPECT_EQ(Tally.Columns()[0], 2);
    EXPECT_EQ(Tally.Columns()[388], 1);
    EXPECT_EQ(Tally.Columns()[kWidth], 1);

    Tally.Reset(kWidth);
    EXPECT_EQ(Tally.Count(), 0);
    EXPECT_EQ(Tally.Columns(), std::vector<std::int64_t>(kWidth + 1, 0));
}

TEST(HitTallyTest, AHitBeyondTheWidthStillCountsInTheLastColumn)
{
    const THitTally Tally = TallyOf(10, { { 12, 0 }, { -1, 0 } });
    EXPECT_EQ(Tally.Count(), 2);
    EXPECT_EQ(Tally.Columns()[10], 1);
    EXPECT_EQ(Tally.Columns()[0], 1);
}

TEST(HitTallyTest, ReportsNoVisibilityBelowTheMinimumCount)
{
    THitTally Tally;
    Tally.Reset(kWidth);
    for (std::int64_t I = 1; I < THitTally::kMinCountForVisibility; ++I)
        Tally.Add({ 0, 0 });
    EXPECT_FALSE(Tally.Visibility(kFringes));
    EXPECT_EQ(VisibilityText(Tally.Visibility(kFringes)), "not enough electrons yet");
    Tally.Add({ 0, 0 });
    EXPECT_TRUE(Tally.Visibility(kFringes));
}

TEST(HitTallyTest, HitsOnlyOnMaximaGiveTwo)
{
    // The maxima of four fringes across 800 pixels, both edges included.
    THitTally Tally;
    Tally.Reset(800);
    for (int Round = 0; Round < 10; ++Round)
        for (const int X : { 0, 200, 400, 600, 800 })
            Tally.Add({ X, 0 });
    const auto Measured = Tally.Visibility(kFringes);
    ASSERT_TRUE(Measured);
    EXPECT_NEAR(Measured->Value, 2.0, 1e-12);
    EXPECT_NEAR(Measured->StandardError, 0.0, 1e-6);
}

TEST(HitTallyTest, HitsSpreadEvenlyOverTheColumnsGiveAlmostZero)
{
    THitTally Tally;
    Tally.Reset(kWidth);
    for (int X = 0; X < kWidth; ++X)
        Tally.Add({ X, 0 });
    const auto Measured = Tally.Visibility(kFringes);
    ASSERT_TRUE(Measured);
    EXPECT_LT(Measured->Value, 1e-9);
}

TEST(HitTallyTest, TheTwoEdgesHaveTheSamePhase)
{
    // Half the hits at X = 0 and half at X = Width: all in phase, as if all were at one edge.
    THitTally Tally;
    Tally.Reset(kWidth);
    for (int I = 0; I < 20; ++I)
        Tally.Add({ I % 2 == 0 ? 0 : kWidth, 0 });
    EXPECT_NEAR(Tally.Visibility(kFringes)->Value, 2.0, 1e-12);
    // A dark fringe half-way between cancels them instead.
    Tally.Reset(800);
    for (int I = 0; I < 20; ++I)
        Tally.Add({ I % 2 == 0 ? 0 : 100, 0 });
    EXPECT_NEAR(Tally.Visibility(kFringes)->Value, 0.0, 1e-12);
}

TEST(HitTallyTest, TextsNameTheCountAndTheVisibility)
{
    EXPECT_EQ(ElectronCountText(1), "1 electron");
    EXPECT_EQ(ElectronCountText(5000), "5000 electrons");
    EXPECT_EQ(VisibilityText(TVisibility { 0.7912, 0.0234 }),
        "visibility 0.79 \u00b1 0.02 (theory 0.80)");
}

// With fixed seeds. V̂ is asymptotically normal, so a correct estimator lands more than three
// standard errors away with probability 0.27 % per case for a random seed.
class HitTallyVisibilityTest : public testing::TestWithParam<std::int64_t> { };

TEST_P(HitTallyVisibilityTest, MeasuresTheSamplersModulationWithinThreeStandardErrors)
{
    const std::int64_t Electrons = GetParam();
    TUniformSource Source(static_cast<std::uint32_t>(Electrons) + 7);
    THitTally Tally;
    Tally.Reset(kWidth);
    TArrivalSampler::SampleArrivals(static_cast<std::int32_t>(Electrons), kWidth, kHeight, kFringes,
        Source, [&Tally](const TArrival& Hit) { Tally.Add(Hit); });
    const auto Measured = Tally.Visibility(kFringes);
    ASSERT_TRUE(Measured);
    const double Expected = std::sqrt((2 - 0.8 * 0.8) / static_cast<double>(Electrons));
    // The error estimate follows the data: at N = 100 it moves by about a fifth with V̂.
    EXPECT_NEAR(Measured->StandardError, Expected, 0.25 * Expected);
    EXPECT_NEAR(Measured->Value, THitTally::kTheoryVisibility, 3 * Measured->StandardError);
}

INSTANTIATE_TEST_SUITE_P(Electrons, HitTallyVisibilityTest, testing::Values(100, 10000, 1000000),
    [](const testing::TestParamInfo<std::int64_t>& Info) {
        return "N" + std::to_string(Info.param);
    });
