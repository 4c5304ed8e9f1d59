// The moments of random timing drawn from a scripted source: each gap is −ln(1 − u) of the mean
// gap 1000/Flux ms for its one draw, and the process keeps its next moment through a tick's
// shift, a halt and a restart, with a draw exactly where one is due.
#include "ArrivalProcess.h"
#include "ScriptedSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct TGapCase {
    const char* Name;
    double Flux;
    double Draw;
    double GapMs;
};

class ArrivalProcessGapTest : public testing::TestWithParam<TGapCase> { };

} // namespace

TEST_P(ArrivalProcessGapTest, AGapIsMinusTheLogOfOneMinusItsDrawInMeanGaps)
{
    const TGapCase& Case = GetParam();
    TScriptedSource Source { Case.Draw };
    EXPECT_NEAR(TArrivalProcess::Gap(Case.Flux, Source), Case.GapMs, 1e-9 * (1 + Case.GapMs));
    EXPECT_EQ(Source.DrawsTaken(), 1u);
}

// ln 2 = 0.693147180559945, ln 4 = 1.386294361119891, 32 ln 2 = 22.18070977791825.
INSTANTIATE_TEST_SUITE_P(Gaps, ArrivalProcessGapTest,
    testing::Values(TGapCase { "DrawZeroIsNoGap", 1, 0.0, 0.0 },
        TGapCase { "HalfAtFlux1IsTheMedian", 1, 0.5, 693.147180559945 },
        TGapCase { "ThreeQuartersAtFlux100", 100, 0.75, 13.86294361119891 },
        TGapCase { "LastDrawAtFlux10000", 10000, 1 - 1.0 / 4294967296.0, 2.218070977791825 },
        TGapCase { "LastDrawAtFlux1", 1, 1 - 1.0 / 4294967296.0, 22180.70977791825 }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(ArrivalProcessTest, KeepsItsNextMomentThroughShiftsHaltsAndRestarts)
{
    TScriptedSource Source { 0.5, 0.75, 0.5 };
    TArrivalProcess Process;
    EXPECT_FALSE(Process.Live());
    EXPECT_FALSE(Process.NextMs());
    Process.Advance(Source);
    Process.Shift(100);
    EXPECT_FALSE(Process.Live());
    EXPECT_EQ(Source.DrawsTaken(), 0u);

    Process.Start(10, Source);
    EXPECT_EQ(Process.Flux(), 10);
    EXPECT_NEAR(*Process.NextMs(), 69.3147180559945, 1e-9);
    Process.Advance(Source);
    EXPECT_NEAR(*Process.NextMs(), 69.3147180559945 + 138.6294361119891, 1e-9);
    Process.Shift(100);
    EXPECT_NEAR(*Process.NextMs(), 107.9441541679836, 1e-9);
    Process.Halt();
    EXPECT_FALSE(Process.Live());
    Process.Advance(Source);
    EXPECT_EQ(Source.DrawsTaken(), 2u);
    Process.Start(1000, Source);
    EXPECT_NEAR(*Process.NextMs(), 0.693147180559945, 1e-12);
    EXPECT_EQ(Source.DrawsTaken(), 3u);
}
