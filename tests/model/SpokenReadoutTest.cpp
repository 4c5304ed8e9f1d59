// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenReadout.h"
#include "ExpectedReadouts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

struct TSpokenCase {
    const char* Name;
    std::string Spoken;
    const char* Expected;

    friend void PrintTo(const TSpokenCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class SpokenReadoutTest : public testing::TestWithParam<TSpokenCase> { };

TEST_P(SpokenReadoutTest, SaysWholeWords)
{
    EXPECT_EQ(GetParam().Spoken, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Readouts, SpokenReadoutTest,
    testing::Values(TSpokenCase { "TimeZero", SpokenTimeText(0), "Time: 0 seconds" },
        TSpokenCase { "TimeBelowHalfIsZero", SpokenTimeText(499), "Time: 0 seconds" },
        TSpokenCase { "TimeOneSecondSingular", SpokenTimeText(500), "Time: 1 second" },
        TSpokenCase { "TimeRoundsAsShown", SpokenTimeText(4500), "Time: 5 seconds" },
        TSpokenCase {
            "TimeNoPaddingAtSixDigits", SpokenTimeText(123456789), "Time: 123457 seconds" },
        TSpokenCase { "FluxOneSingular", SpokenFluxText(1),
            "Electron flux: 1 electron per second per square centimetre" },
        TSpokenCase { "FluxNoPadding", SpokenFluxText(1000),
            "Electron flux: 1000 electrons per second per square centimetre" },
        TSpokenCase { "Area", SpokenAreaText(), "The area of the image is 1 square centimetre" },
        TSpokenCase { "NoElectrons", ScreenCountText(0), "0 electrons on the screen" },
        TSpokenCase { "OneElectron", ScreenCountText(1), "1 electron on the screen" },
        TSpokenCase { "ManyElectrons", ScreenCountText(5000), "5000 electrons on the screen" }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Every rung a braille display may show: digits, letters, blanks between words only.
TEST(SpokenFluxTest, EveryLadderValueHasNoSymbolsOrRuns)
{
    for (const int Flux : kLadder) {
        const std::string Text = SpokenFluxText(Flux);
        EXPECT_EQ(Text.find_first_of("^/="), std::string::npos) << Text;
        EXPECT_EQ(Text.find("  "), std::string::npos) << Text;
        EXPECT_NE(Text.find(' ' + std::to_string(Flux) + ' '), std::string::npos) << Text;
    }
}
