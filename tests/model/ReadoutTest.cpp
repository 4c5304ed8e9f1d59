#include "Readout.h"
#include "ExpectedReadouts.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

struct TTimeCase {
    const char* Name;
    double ElapsedMs;
    const char* Expected;

    friend void PrintTo(const TTimeCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class TimeReadoutTest : public testing::TestWithParam<TTimeCase> { };

TEST_P(TimeReadoutTest, RoundsHalvesUpAndPadsToFive)
{
    EXPECT_EQ(TimeReadoutText(GetParam().ElapsedMs), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Clock, TimeReadoutTest,
    testing::Values(TTimeCase { "Zero", 0, "Time =     0 s" },
        TTimeCase { "JustBelowHalf", 499, "Time =     0 s" },
        TTimeCase { "Half", 500, "Time =     1 s" },
        TTimeCase { "OneAndHalf", 1500, "Time =     2 s" },
        TTimeCase { "TwoAndHalf", 2500, "Time =     3 s" },
        TTimeCase { "ThirdOfASecond", 333, "Time =     0 s" },
        TTimeCase { "FiveDigits", 99999499, "Time = 99999 s" },
        TTimeCase { "SixDigitsWiden", 99999500, "Time = 100000 s" },
        TTimeCase { "SixDigitsNotCut", 123456789, "Time = 123457 s" }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(FluxReadoutTest, EveryLadderValueFitsFiveCharacters)
{
    for (const int Flux : kLadder)
        EXPECT_EQ(FluxReadoutText(Flux), ExpectedFluxText(Flux));
    EXPECT_EQ(FluxReadoutText(100), "Electron flux =   100 el./s/cm^2");
    EXPECT_EQ(FluxReadoutText(10000), "Electron flux = 10000 el./s/cm^2");
}
