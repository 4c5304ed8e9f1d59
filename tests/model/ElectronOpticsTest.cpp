// The microscope behind the screen: the wavelength at 50 keV against the textbook's value, and
// the geometry's numbers, rounded as a reader is given them, giving the fringe spacing the
// screen shows at every voltage of the ladder.
#include "ElectronOptics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

double Rounded(double Value, int Decimals)
{
    const double Scale = std::pow(10.0, Decimals);
    return std::round(Value * Scale) / Scale;
}

double ScreenSpacingMm(std::int32_t FringeCount)
{
    return TScreenGeometry::FringePeriodMm(
        TScreenGeometry::kLayoutWidth, TScreenGeometry::kLayoutHeight, FringeCount);
}

} // namespace

// 50 keV electrons: λ = 5.355 pm with relativity, 5.485 pm without (tables of electron
// wavelengths give 5.36 pm and 5.48 pm).
TEST(ElectronOpticsTest, WavelengthAt50keV)
{
    EXPECT_NEAR(TElectronOptics::WavelengthPm(), 5.3553, 5e-4);
    EXPECT_NEAR(TElectronOptics::ClassicalWavelengthPm(), 5.4847, 5e-4);
    EXPECT_NEAR(TElectronOptics::MomentumKeV(), 231.52, 0.01);
}

// What a student computes from the Help's numbers, λ·L/d times the magnification, is the spacing
// the Help and the screen show, to the two decimals shown.
class ElectronOpticsSpacingTest : public testing::TestWithParam<std::int32_t> { };

TEST_P(ElectronOpticsSpacingTest, StudentsArithmeticGivesTheScreensSpacing)
{
    const std::int32_t Fringes = GetParam();
    const double Voltage = static_cast<double>(Fringes) / TExperimentSetup::kDefaultFringeCount;
    const double Lambda = Rounded(TElectronOptics::WavelengthPm(), 3);
    const double L = TElectronOptics::PatternDistanceMm();
    const double D = Rounded(TElectronOptics::SourceSeparationMicroM(Voltage), 2);
    const double Pattern = Lambda * 1e-6 * L * 1e3 / D;
    const double OnScreen = Pattern * TElectronOptics::MagnificationShown() * 1e-3;
    EXPECT_DOUBLE_EQ(Rounded(OnScreen, 2), Rounded(ScreenSpacingMm(Fringes), 2))
        << Fringes << " fringes: " << OnScreen << " mm";
    // The unrounded geometry gives the screen's spacing exactly.
    EXPECT_NEAR(
        TElectronOptics::PatternSpacingMicroM(Voltage) * TElectronOptics::Magnification() * 1e-3,
        ScreenSpacingMm(Fringes), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Ladder, ElectronOpticsSpacingTest,
    testing::ValuesIn(TExperimentSetup::kFringeLadder),
    [](const testing::TestParamInfo<std::int32_t>& Info) {
        return std::to_string(Info.param) + "Fringes";
    });

// The standard geometry as the Help states it.
TEST(ElectronOpticsTest, StandardGeometry)
{
    EXPECT_DOUBLE_EQ(TElectronOptics::SourceSeparationMicroM(1), 2.0);
    EXPECT_DOUBLE_EQ(TElectronOptics::PatternDistanceMm(), 300.0);
    EXPECT_NEAR(TElectronOptics::PatternSpacingMicroM(1), 0.8033, 1e-4);
    EXPECT_EQ(TElectronOptics::MagnificationShown(), 4290);
}
