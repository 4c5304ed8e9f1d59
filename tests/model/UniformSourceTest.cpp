#include "UniformSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

TEST(UniformSourceTest, DrawsLieInUnitIntervalOnThe32BitGrid)
{
    TUniformSource Source(12345);
    for (int I = 0; I < 100000; ++I) {
        const double Draw = Source.Next();
        ASSERT_GE(Draw, 0.0);
        ASSERT_LT(Draw, 1.0);
        const double Scaled = Draw * 4294967296.0;
        ASSERT_EQ(Scaled, std::floor(Scaled)) << Draw << " is off the 2^-32 grid";
    }
}

TEST(UniformSourceTest, SameSeedReplaysAndReseedingRestarts)
{
    TUniformSource First(7);
    TUniformSource Second(7);
    const double FirstDraw = First.Next();
    EXPECT_EQ(FirstDraw, Second.Next());
    EXPECT_EQ(First.Next(), Second.Next());

    First.Seed(7);
    EXPECT_EQ(First.Next(), FirstDraw);

    TUniformSource Other(8);
    EXPECT_NE(Other.Next(), FirstDraw);
}

// The seed is the time of day in milliseconds (UTC), so two starts a millisecond apart differ.
TEST(UniformSourceTest, ClockSeedIsTheMillisecondOfTheDay)
{
    using namespace std::chrono;
    const sys_days Day = year(2026) / December / 18;
    const auto At = [&](hours H, minutes M, seconds S, milliseconds Ms) {
        return system_clock::time_point(Day + H + M + S + Ms);
    };
    EXPECT_EQ(TUniformSource::ClockSeed(At(0h, 0min, 0s, 0ms)), 0u);
    EXPECT_EQ(TUniformSource::ClockSeed(At(12h, 34min, 56s, 789ms)), 45296789u);
    EXPECT_EQ(TUniformSource::ClockSeed(At(12h, 34min, 56s, 790ms)), 45296790u);
    EXPECT_EQ(TUniformSource::ClockSeed(At(23h, 59min, 59s, 999ms)), 86399999u);
    EXPECT_EQ(TUniformSource::ClockSeed(At(12h, 34min, 56s, 789ms) + days(1)), 45296789u);
}
