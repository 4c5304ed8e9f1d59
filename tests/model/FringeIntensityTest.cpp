// The threshold's pattern is centred at every fringe count: at a whole count exactly the sign
// (−1)^F times the arithmetic cos(2π·r·F)·V + 1 of the plain formula (the even counts to the
// bit), and at any other count still brightest in the middle and mirrored about it.
#include "FringeIntensity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

constexpr double kRs[] = { 0.0, 0.125, 1.0 / 3, 0.4, 0.5, 0.61803, 0.875, 0.999 };

} // namespace

TEST(FringeIntensityTest, WholeCountsAreThePlainArithmeticWithTheCentresSign)
{
    for (const std::int32_t Fringes : { 1, 2, 3, 4, 5, 6, 8, 12 }) {
        const double Sign = Fringes % 2 == 0 ? 1.0 : -1.0;
        for (const double R : kRs) {
            for (const double V : { 1.0, 0.8, 0.5, 0.2, 0.0 }) {
                const double Plain
                    = Sign * std::cos(TFringeIntensity::kTwoPi * R * Fringes) * V + 1.0;
                EXPECT_EQ(TFringeIntensity::Threshold(R, Fringes, V), Plain)
                    << Fringes << " fringes, r = " << R << ", V = " << V;
            }
            EXPECT_EQ(TFringeIntensity::Threshold(R, Fringes),
                TFringeIntensity::Threshold(R, Fringes, TFringeIntensity::kModulation));
        }
    }
}

// A count between whole ones (a voltage off the ladder) is centred too: 1 + V at r = ½, the
// same at ½ ± δ, and its phase is 2π·F·(r − ½) modulo 2π.
TEST(FringeIntensityTest, AnyCountIsBrightestInTheMiddleAndMirroredAboutIt)
{
    for (const double Fringes : { 2.5, 3.7, 4.0, 5.0, 0.3 }) {
        EXPECT_NEAR(TFringeIntensity::Threshold(0.5, Fringes, 0.8), 1.8, 1e-14) << Fringes;
        for (const double Delta : { 0.01, 0.1, 0.25, 0.49 }) {
            EXPECT_NEAR(TFringeIntensity::Threshold(0.5 - Delta, Fringes, 0.8),
                TFringeIntensity::Threshold(0.5 + Delta, Fringes, 0.8), 1e-13)
                << Fringes << " fringes, δ = " << Delta;
            EXPECT_LE(TFringeIntensity::Threshold(0.5 + Delta, Fringes, 0.8), 1.8 + 1e-15);
        }
        for (const double R : kRs) {
            const double Turns = Fringes * (R - 0.5);
            const double Phase = TFringeIntensity::PhaseAt(R, Fringes).Radians();
            EXPECT_NEAR(
                std::remainder(Phase - TFringeIntensity::kTwoPi * Turns, TFringeIntensity::kTwoPi),
                0.0, 1e-12)
                << Fringes << " fringes, r = " << R;
            EXPECT_NEAR(TFringeIntensity::PhaseAt(R, Fringes).Sin(),
                std::sin(TFringeIntensity::kTwoPi * Turns), 1e-12);
        }
    }
}
