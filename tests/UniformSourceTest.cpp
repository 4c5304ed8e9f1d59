#include "UniformSource.h"

#include <gtest/gtest.h>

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
