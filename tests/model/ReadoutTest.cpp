/*
 * Pins the exact text of the time and flux readouts, both in the default English and with a
 * translation's formats. The number is rounded and padded to a field of five first, and the
 * finished field then replaces the marker in a format, so the tests take these steps apart before
 * checking them together. FillReadout is tested with ready-made fields, the readout functions with
 * raw numbers.
 */
#include "Readout.h"
#include "ExpectedReadouts.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

struct TTimeCase {
    // Also the suffix of the generated test name, so it must be unique in its suite and hold only
    // letters, digits or underscores.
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

// 500 and 2500 ms tell halves-up from rounding to even, which would give 0 and 2 instead of 1 and
// 3. Five is a minimum width: 99999.499 s still fits as 99999, while 99999.5 s rounds to 100000
// and widens the text rather than losing a digit.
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
    // Written out in full, so that an error shared with ExpectedFluxText still shows.
    EXPECT_EQ(FluxReadoutText(100), "Electron flux =   100 el./s/cm^2");
    EXPECT_EQ(FluxReadoutText(10000), "Electron flux = 10000 el./s/cm^2");
}

// A translation's formats: its words on either side of the number, which keeps the padding.
struct TFormatCase {
    const char* Name;
    const char* Format;
    const char* Field;
    const char* Expected;

    friend void PrintTo(const TFormatCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class FillReadoutTest : public testing::TestWithParam<TFormatCase> { };

TEST_P(FillReadoutTest, PutsTheFieldWhereTheFormatSays)
{
    EXPECT_EQ(FillReadout(GetParam().Format, GetParam().Field), GetParam().Expected);
}

// A marker is %1 with no digit after it: in "%12 %1" only the second is replaced. A lone percent
// sign is copied, even as the last character, where nothing follows to be read.
INSTANTIATE_TEST_SUITE_P(Formats, FillReadoutTest,
    testing::Values(TFormatCase { "NumberInTheMiddle", "Zeit = %1 s", "    5", "Zeit =     5 s" },
        TFormatCase { "NumberFirst", "%1 s elapsed", "   12", "   12 s elapsed" },
        TFormatCase { "NumberLast", "t = %1", "99999", "t = 99999" },
        TFormatCase { "EveryMarker", "%1/%1", "7", "7/7" },
        TFormatCase { "TwoDigitMarkerIsNotOne", "%12 %1", "x", "%12 x" },
        TFormatCase { "NoMarker", "Time", "    5", "Time" },
        TFormatCase { "PercentAlone", "50 % of %1", "3", "50 % of 3" },
        TFormatCase { "MarkerAtTheEnd", "%", "3", "%" }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(ReadoutFormatsTest, DefaultsAreTheEnglishReadouts)
{
    const TReadoutFormats English;
    EXPECT_EQ(TimeReadoutText(4500, English), "Time =     5 s");
    EXPECT_EQ(FluxReadoutText(10000, English), "Electron flux = 10000 el./s/cm^2");
}

TEST(ReadoutFormatsTest, ATranslationKeepsTheRoundingAndPadding)
{
    // The order matters: time format first, then flux.
    const TReadoutFormats German { "Zeit = %1 s", "Elektronenfluss = %1 El./s/cm^2" };
    EXPECT_EQ(TimeReadoutText(2500, German), "Zeit =     3 s");
    EXPECT_EQ(TimeReadoutText(99999500, German), "Zeit = 100000 s");
    EXPECT_EQ(FluxReadoutText(100, German), "Elektronenfluss =   100 El./s/cm^2");
}
