#include "ExposureCount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace {

struct THitCase {
    const char* Name;
    std::vector<TArrival> Hits;
    TArrival Place;
    std::uint32_t HitsThere;
    std::uint64_t Exposure;
    std::uint64_t Max;
};

void PrintTo(const THitCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

// A screen of 10 × 6 pixels: places 0 … 10 and 0 … 6.
constexpr std::int32_t kWidth = 10;
constexpr std::int32_t kHeight = 6;

class ExposureCountHits : public testing::TestWithParam<THitCase> { };

} // namespace

TEST_P(ExposureCountHits, CountsEachPlaceAndWeighsTheHalfPixelsAtTheEdges)
{
    const THitCase& Case = GetParam();
    TExposureCount Count;
    Count.Reset(kWidth, kHeight);
    for (const TArrival& Hit : Case.Hits)
        Count.Add(Hit);
    EXPECT_EQ(Count.Count(), static_cast<std::int64_t>(Case.Hits.size()));
    EXPECT_EQ(Count.HitsAt(Case.Place.X, Case.Place.Y), Case.HitsThere);
    EXPECT_EQ(Count.Exposure(Case.Place.X, Case.Place.Y), Case.Exposure);
    EXPECT_EQ(Count.MaxExposure(), Case.Max);
}

INSTANTIATE_TEST_SUITE_P(Places, ExposureCountHits,
    testing::Values(THitCase { "inside", { { 3, 2 }, { 3, 2 }, { 4, 2 } }, { 3, 2 }, 2, 2, 2 },
        THitCase { "left edge counts twice", { { 0, 3 } }, { 0, 3 }, 1, 2, 2 },
        THitCase { "top edge counts twice", { { 5, 0 }, { 5, 0 } }, { 5, 0 }, 2, 4, 4 },
        THitCase { "corner counts four times", { { 0, 0 } }, { 0, 0 }, 1, 4, 4 },
        // The places W and H lie beyond the picture's last pixel: counted, not shown.
        THitCase { "right edge is counted but not shown", { { kWidth, 2 }, { kWidth, 2 } },
            { kWidth, 2 }, 2, 4, 0 },
        THitCase { "bottom edge beside a pixel inside", { { 2, kHeight }, { 2, 1 } },
            { 2, kHeight }, 1, 2, 1 },
        THitCase {
            "outside counts at the nearest place", { { -4, 2 }, { 15, 99 } }, { 0, 2 }, 1, 2, 2 },
        THitCase { "nowhere hit", { { 1, 1 } }, { 7, 4 }, 0, 0, 1 }),
    [](const testing::TestParamInfo<THitCase>& Info) {
        std::string Name = Info.param.Name;
        for (char& Letter : Name)
            if (Letter == ' ')
                Letter = '_';
        return Name;
    });

TEST(ExposureCountTest, ResetEmptiesAndSizesTheCountersOnePerPlace)
{
    TExposureCount Count;
    Count.Reset(777, 409);
    EXPECT_EQ(Count.MemoryBytes(), std::size_t { 778 } * 410 * sizeof(std::uint32_t));
    Count.Add({ 10, 10 });
    Count.Reset(20, 5);
    EXPECT_EQ(Count.Count(), 0);
    EXPECT_EQ(Count.MaxExposure(), 0u);
    EXPECT_EQ(Count.HitsAt(10, 10), 0u);
    EXPECT_EQ(Count.Width(), 20);
    EXPECT_EQ(Count.Height(), 5);
    // A count never reset counts a screen of one place.
    TExposureCount Unset;
    Unset.Add({ 3, 3 });
    EXPECT_EQ(Unset.HitsAt(0, 0), 1u);
}

// The counters of a new blank come zeroed however the memory was used before: a small screen's
// block is one the heap hands out again, hits and all, unless it is cleared.
TEST(ExposureCountTest, EveryResetStartsFromZeroInMemoryUsedBefore)
{
    constexpr std::int32_t kWidth = 20;
    constexpr std::int32_t kHeight = 5;
    TExposureCount Count;
    for (int Round = 0; Round < 4; ++Round) {
        Count.Reset(kWidth, kHeight);
        for (std::int32_t Y = 0; Y <= kHeight; ++Y)
            for (std::int32_t X = 0; X <= kWidth; ++X) {
                ASSERT_EQ(Count.HitsAt(X, Y), 0u) << "round " << Round << " at " << X << ", " << Y;
                Count.Add({ X, Y });
            }
    }
}

namespace {

struct TCurveCase {
    const char* Name;
    std::uint64_t Exposure;
    std::uint64_t Max;
    std::uint8_t Level;
};

void PrintTo(const TCurveCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class ExposureCurveLevels : public testing::TestWithParam<TCurveCase> { };

} // namespace

TEST_P(ExposureCurveLevels, FollowsTheSquareRootOfTheShareOfTheMaximum)
{
    const TCurveCase& Case = GetParam();
    EXPECT_EQ(TExposureCurve::Level(Case.Exposure, Case.Max), Case.Level);
    if (Case.Exposure <= Case.Max && Case.Max <= 1000) {
        EXPECT_EQ(TExposureCurve::Levels(Case.Max).at(Case.Exposure), Case.Level);
    }
}

INSTANTIATE_TEST_SUITE_P(Curve, ExposureCurveLevels,
    testing::Values(TCurveCase { "nothing is black", 0, 5, 0 },
        TCurveCase { "blank screen", 0, 0, 0 }, TCurveCase { "the maximum is full", 5, 5, 255 },
        // 255·√¼ = 127.5, rounded away from zero.
        TCurveCase { "a quarter is half", 1, 4, 128 },
        // 255·√(1/100) = 25.5.
        TCurveCase { "a hundredth is a tenth", 1, 100, 26 },
        TCurveCase { "nine of a hundred", 9, 100, 77 },
        // 255·√(1/10^9) rounds to 0: a hit still shows.
        TCurveCase { "a single hit stays visible", 1, 1000000000, 1 },
        TCurveCase { "beyond the maximum stays full", 7, 5, 255 }),
    [](const testing::TestParamInfo<TCurveCase>& Info) {
        std::string Name = Info.param.Name;
        for (char& Letter : Name)
            if (Letter == ' ')
                Letter = '_';
        return Name;
    });

// Full brightness only where the curve rounds to it, within 0.4 % of the maximum, however high
// the maximum: the curve does not saturate.
TEST(ExposureCurveTest, RisesWithoutSaturating)
{
    constexpr double kRoundsToFull = (254.5 / 255) * (254.5 / 255);
    for (const std::uint64_t Max : { 1u, 2u, 17u, 255u, 1000u, 40000u }) {
        const std::vector<std::uint8_t> Table = TExposureCurve::Levels(Max);
        ASSERT_EQ(Table.size(), Max + 1);
        for (std::uint64_t Exposure = 1; Exposure <= Max; ++Exposure) {
            EXPECT_GE(Table[Exposure], Table[Exposure - 1]) << Exposure << " of " << Max;
            EXPECT_EQ(Table[Exposure] == 255,
                static_cast<double>(Exposure) >= kRoundsToFull * static_cast<double>(Max))
                << Exposure << " of " << Max;
        }
    }
}

TEST(ExposureCountTest, LevelsHoldThePicturesPixelsRowByRow)
{
    TExposureCount Count;
    Count.Reset(3, 2);
    // Places (1, 1) ×4 inside, (0, 1) ×1 on the left edge (exposure 2), (2, 0) on the top edge
    // (2), and (3, 2), the corner beyond the picture.
    for (int Hit = 0; Hit < 4; ++Hit)
        Count.Add({ 1, 1 });
    Count.Add({ 0, 1 });
    Count.Add({ 2, 0 });
    Count.Add({ 3, 2 });
    ASSERT_EQ(Count.MaxExposure(), 4u);
    const std::vector<std::uint8_t> Expected { 0, 0, 180, 180, 255, 0 };
    EXPECT_EQ(ExposureLevels(Count), Expected);
}
