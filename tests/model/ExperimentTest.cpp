/*
 * Drives one TExperiment through its commands and checks the text each returns together with the
 * clock, flux and running flag in CurrentState. A tick adds the milliseconds passed to it to the
 * clock and returns the plan whose interval the next tick is to be given, so the timing tests hand
 * each plan on to the following call. Step adds a whole second whether the experiment runs or not,
 * while Tick works only after Run. The fixture resets with a fixed seed, so the electrons drawn
 * repeat from run to run; one test resets from the clock instead.
 */
#include "Experiment.h"
#include "ExpectedReadouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = kScreenWidth;
constexpr int kHeight = kScreenHeight;

class ExperimentTest : public testing::Test {
protected:
    // The seed is fixed here because the twin test below seeds its own experiment with the same 42
    // and expects equal electrons.
    void SetUp() override { Experiment.Reset(42); }

    // A failed ASSERT_EQ leaves only this helper, not the test that called it: the failure is
    // recorded and the test body goes on with the wrong flux.
    void SetFlux(int Flux)
    {
        WalkToFlux(Experiment, Flux);
        ASSERT_EQ(Experiment.CurrentState().Flux, Flux);
    }

    double ElapsedMs() const { return Experiment.CurrentState().ElapsedMs; }

    TExperiment Experiment;
};

} // namespace

TEST_F(ExperimentTest, ResetStartsStoppedAtFlux100)
{
    // Running flag, flux and clock are all moved off their starting values first, so a Reset that
    // forgot one of them would be caught.
    Experiment.Run();
    Experiment.FluxUp();
    Experiment.Step(kWidth, kHeight);
    EXPECT_EQ(Experiment.Reset(), "Electron flux =   100 el./s/cm^2");
    const auto& State = Experiment.CurrentState();
    EXPECT_FALSE(State.Running);
    EXPECT_EQ(State.Flux, 100);
    EXPECT_EQ(State.FringeCount, 4);
    EXPECT_EQ(State.ElapsedMs, 0);
}

// One walk along the whole ladder, one rung per command, and a last command at the end of it
// that leaves the flux where it is.
struct TLadderWalk {
    const char* Name;
    bool Up;
};

class FluxLadderWalkTest : public ExperimentTest,
                           public testing::WithParamInterface<TLadderWalk> { };

TEST_P(FluxLadderWalkTest, OneRungPerCommandAndStaysAtTheEnd)
{
    const bool Up = GetParam().Up;
    // A copy, since the downward walk reverses it in place.
    std::vector<int> Rungs = kLadder;
    if (!Up)
        std::reverse(Rungs.begin(), Rungs.end());
    // The walk begins on the first rung, so the loop starts at index 1 and expects each command to
    // land on the next one.
    SetFlux(Rungs.front());
    const auto Move = [&] { return Up ? Experiment.FluxUp() : Experiment.FluxDown(); };
    for (std::size_t Rung = 1; Rung < Rungs.size(); ++Rung) {
        EXPECT_EQ(Move(), ExpectedFluxText(Rungs[Rung]));
        EXPECT_EQ(Experiment.CurrentState().Flux, Rungs[Rung]);
    }
    EXPECT_EQ(Move(), ExpectedFluxText(Rungs.back()));
    EXPECT_EQ(Experiment.CurrentState().Flux, Rungs.back());
}

INSTANTIATE_TEST_SUITE_P(Ladder, FluxLadderWalkTest,
    testing::Values(
        TLadderWalk { "UpFrom1To10000", true }, TLadderWalk { "DownFrom10000To1", false }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(TickPlanTest, MatchesTheTableForEveryLadderValue)
{
    // Indexed by flux − 1: one electron every 1000 / flux ms, cut to whole milliseconds, so flux 7
    // gives 142 and not 143.
    const std::vector<TTickPlan> SlowPlans = { { 1, 1000 }, { 1, 500 }, { 1, 333 }, { 1, 250 },
        { 1, 200 }, { 1, 166 }, { 1, 142 }, { 1, 125 }, { 1, 111 } };
    for (int Flux : kLadder) {
        // From 10 upwards the interval stays at 100 ms and the electrons grow instead: flux 200
        // gives 20 per tick, which is 200 a second.
        const TTickPlan Expected = Flux < 10 ? SlowPlans[Flux - 1] : TTickPlan { Flux / 10, 100 };
        EXPECT_EQ(TExperiment::PlanTick(Flux), Expected) << "flux " << Flux;
    }
    // The switch to the 100 ms plan and the top of the ladder are also pinned as plain numbers,
    // independent of the formula above.
    EXPECT_EQ(TExperiment::PlanTick(10), (TTickPlan { 1, 100 }));
    EXPECT_EQ(TExperiment::PlanTick(10000), (TTickPlan { 1000, 100 }));
}

// The ladder never leaves 1 … 10000, but the plan is public: any other flux is planned as the
// nearest end of the ladder instead of dividing by zero or planning no electrons.
struct TOffLadderCase {
    const char* Name;
    std::int32_t Flux;
    TTickPlan Expected;
};

class TickPlanOffLadderTest : public testing::TestWithParam<TOffLadderCase> { };

TEST_P(TickPlanOffLadderTest, PlansTheNearestEndOfTheLadder)
{
    // Both ways of asking for a plan must clamp alike, down to the extremes of the integer type.
    EXPECT_EQ(TExperiment::PlanTick(GetParam().Flux), GetParam().Expected);
    EXPECT_EQ(PlanTickFor(GetParam().Flux), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(TickPlan, TickPlanOffLadderTest,
    testing::Values(TOffLadderCase { "Zero", 0, { 1, 1000 } },
        TOffLadderCase { "MinusOne", -1, { 1, 1000 } },
        TOffLadderCase { "MinusTen", -10, { 1, 1000 } },
        TOffLadderCase { "Int32Min", std::numeric_limits<std::int32_t>::min(), { 1, 1000 } },
        TOffLadderCase { "JustAboveTheTop", 10001, { 1000, 100 } },
        TOffLadderCase { "TwiceTheTop", 20000, { 1000, 100 } },
        TOffLadderCase { "Int32Max", std::numeric_limits<std::int32_t>::max(), { 1000, 100 } }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Reset seeds from the clock: two starts at different milliseconds give different electrons.
TEST(ExperimentClockSeedTest, ResetsAtDifferentTimesGiveDifferentArrivals)
{
    const auto Now = [] { return TUniformSource::ClockSeed(std::chrono::system_clock::now()); };
    TExperiment First;
    std::uint32_t FirstSeed = 0;
    do { // until the clock stood still across the Reset, so its seed is known
        FirstSeed = Now();
        First.Reset();
    } while (Now() != FirstSeed);
    // Waits until the clock yields another seed; a second Reset within the same one would repeat
    // the first experiment's electrons and fail the test.
    while (Now() == FirstSeed)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    TExperiment Second;
    Second.Reset();
    EXPECT_NE(First.Step(kWidth, kHeight).Arrivals, Second.Step(kWidth, kHeight).Arrivals);
}

TEST_F(ExperimentTest, RunningTicksAtFlux100AdvanceTheReadout)
{
    Experiment.Run();
    // The readout rounds to the nearest second with halves going up: tick 4 is at 400 ms and shows
    // 0, tick 5 at 500 ms shows 1, tick 15 at 1500 ms shows 2.
    for (int TickNumber = 1; TickNumber <= 15; ++TickNumber) {
        const auto Result = Experiment.Tick(100, kWidth, kHeight);
        ASSERT_TRUE(Result.has_value());
        EXPECT_EQ(Result->Arrivals.size(), 10u);
        EXPECT_EQ(Result->Plan, (TTickPlan { 10, 100 }));
        const char* Expected = TickNumber < 5 ? "Time =     0 s"
            : TickNumber < 15                 ? "Time =     1 s"
                                              : "Time =     2 s";
        EXPECT_EQ(Result->TimeText, Expected) << "tick " << TickNumber;
    }
}

TEST_F(ExperimentTest, Flux3TicksOneElectronEvery333Ms)
{
    SetFlux(3);
    Experiment.Run();
    const auto First = Experiment.Tick(100, kWidth, kHeight);
    ASSERT_TRUE(First);
    EXPECT_EQ(First->Plan, (TTickPlan { 1, 333 }));
    // The clock adds the time passed in, here the interval just planned: 100 + 333 = 433 ms still
    // shows 0 s, and another 333 makes 766 ms, which shows 1 s.
    const auto Second = Experiment.Tick(First->Plan.IntervalMs, kWidth, kHeight);
    const auto Third = Experiment.Tick(Second->Plan.IntervalMs, kWidth, kHeight);
    EXPECT_EQ(Second->TimeText, "Time =     0 s");
    EXPECT_EQ(Second->Arrivals.size(), 1u);
    EXPECT_EQ(Third->TimeText, "Time =     1 s");
    EXPECT_EQ(ElapsedMs(), 766);
}

TEST_F(ExperimentTest, FluxChangeTakesEffectAfterTheIntervalInForce)
{
    SetFlux(5);
    Experiment.Run();
    const auto Before = Experiment.Tick(100, kWidth, kHeight);
    ASSERT_EQ(Before->Plan.IntervalMs, 200);
    // The flux changes while the 200 ms interval is still pending. The next tick is given those
    // 200 ms, so the clock reaches 100 + 200 = 300, and only the plan it returns carries the new
    // 100 ms.
    SetFlux(10);
    const auto After = Experiment.Tick(Before->Plan.IntervalMs, kWidth, kHeight);
    EXPECT_EQ(ElapsedMs(), 300);
    EXPECT_EQ(After->Arrivals.size(), 1u);
    EXPECT_EQ(After->Plan.IntervalMs, 100);
}

TEST_F(ExperimentTest, TickWhileStoppedChangesNothing)
{
    // Reset leaves the experiment stopped, so the first tick returns nothing; the later one checks
    // the same after a Run and a Stop.
    EXPECT_FALSE(Experiment.Tick(100, kWidth, kHeight));
    Experiment.Run();
    Experiment.Tick(100, kWidth, kHeight);
    Experiment.Stop();
    int Painted = 0;
    EXPECT_FALSE(Experiment.Tick(100, kWidth, kHeight, [&](const TArrival&) { ++Painted; }));
    EXPECT_EQ(Painted, 0);
    // Only the one tick made while running has counted.
    EXPECT_EQ(ElapsedMs(), 100);
}

TEST_F(ExperimentTest, ClearWhileRunningRestartsTheClockOnly)
{
    SetFlux(200);
    Experiment.Run();
    // Seven ticks bring the clock to 700 ms, so without the Clear the next tick would end at 800
    // and not at 100.
    for (int I = 0; I < 7; ++I)
        Experiment.Tick(100, kWidth, kHeight);
    EXPECT_EQ(Experiment.Clear(), "Time =     0 s");
    EXPECT_TRUE(Experiment.CurrentState().Running);
    EXPECT_EQ(Experiment.CurrentState().Flux, 200);
    const auto Next = Experiment.Tick(100, kWidth, kHeight);
    ASSERT_TRUE(Next);
    EXPECT_EQ(ElapsedMs(), 100);
    // The flux survives the Clear: 200 el./s over 100 ms are 20 electrons.
    EXPECT_EQ(Next->Arrivals.size(), 20u);
}

TEST_F(ExperimentTest, StepProducesOneSecondOfElectronsInEitherState)
{
    SetFlux(10000);
    const auto Stopped = Experiment.Step(kWidth, kHeight);
    EXPECT_EQ(Stopped.Arrivals.size(), 10000u);
    EXPECT_EQ(Stopped.TimeText, "Time =     1 s");
    EXPECT_EQ(ElapsedMs(), 1000);
    EXPECT_FALSE(Experiment.CurrentState().Running);

    Experiment.Run();
    int Painted = 0;
    // The form with a sink returns only the time text, so the electrons are counted as they are
    // handed over.
    EXPECT_EQ(
        Experiment.Step(kWidth, kHeight, [&](const TArrival&) { ++Painted; }), "Time =     2 s");
    EXPECT_EQ(Painted, 10000);
    EXPECT_TRUE(Experiment.CurrentState().Running);
}

TEST_F(ExperimentTest, AddOneLeavesTheClockAlone)
{
    // The Step puts the clock at 1000 ms, so both a reset and an advance by AddOne would show.
    Experiment.Step(kWidth, kHeight);
    const auto Hit = Experiment.AddOne(kWidth, kHeight);
    EXPECT_GE(Hit.X, 0);
    // Both edges belong to the screen: X may equal kWidth and Y may equal kHeight.
    EXPECT_LE(Hit.X, kWidth);
    EXPECT_GE(Hit.Y, 0);
    EXPECT_LE(Hit.Y, kHeight);
    EXPECT_EQ(ElapsedMs(), 1000);
    EXPECT_EQ(Experiment.TimeReadout(), "Time =     1 s");
}

TEST_F(ExperimentTest, RunAndStopAreIdempotent)
{
    Experiment.Run();
    Experiment.Run();
    EXPECT_TRUE(Experiment.CurrentState().Running);
    Experiment.Stop();
    Experiment.Stop();
    EXPECT_FALSE(Experiment.CurrentState().Running);
}

TEST_F(ExperimentTest, SinkAndVectorFormsDrawTheSameSequence)
{
    TExperiment Twin;
    Twin.Reset(42);
    Experiment.Run();
    Twin.Run();
    // Filled in the order the sink is called, so the comparison covers the order of the electrons
    // as well as their positions.
    std::vector<TArrival> Streamed;
    const auto Report
        = Twin.Tick(100, kWidth, kHeight, [&](const TArrival& Hit) { Streamed.push_back(Hit); });
    const auto Result = Experiment.Tick(100, kWidth, kHeight);
    EXPECT_EQ(Streamed, Result->Arrivals);
    EXPECT_EQ(Report->TimeText, Result->TimeText);
}

TEST_F(ExperimentTest, ClockPast100000SecondsWidensTheReadout)
{
    // At the lowest flux a Step makes a single electron, which keeps more than 100000 of them
    // affordable.
    SetFlux(1);
    for (int Second = 0; Second < 100001; ++Second)
        Experiment.Step(kWidth, kHeight);
    // The number is padded to five places; the sixth digit widens the text instead of being cut
    // off.
    EXPECT_EQ(Experiment.TimeReadout(), "Time = 100001 s");
}

// Every readout an operation returns takes the formats last set; the clock and flux do not move.
TEST_F(ExperimentTest, ReadoutsFollowTheFormatsSet)
{
    Experiment.Run();
    // 100 + 400 = 500 ms, the first moment that reads as 1 s, so the new format is tried on a
    // clock that is not zero.
    Experiment.Tick(100, kWidth, kHeight);
    Experiment.Tick(400, kWidth, kHeight);
    Experiment.SetReadoutFormats({ "Zeit = %1 s", "Fluss = %1" });
    EXPECT_TRUE(Experiment.CurrentState().Running);
    EXPECT_EQ(ElapsedMs(), 500);
    EXPECT_EQ(Experiment.TimeReadout(), "Zeit =     1 s");
    EXPECT_EQ(Experiment.FluxReadout(), "Fluss =   100");
    EXPECT_EQ(Experiment.FluxUp(), "Fluss =   200");
    // The clock goes on from 500 ms: this tick makes 600, shown as 1 s, and the Step after it
    // 1600, shown as 2 s.
    EXPECT_EQ(Experiment.Tick(100, kWidth, kHeight)->TimeText, "Zeit =     1 s");
    EXPECT_EQ(Experiment.Step(kWidth, kHeight).TimeText, "Zeit =     2 s");
    EXPECT_EQ(Experiment.Clear(), "Zeit =     0 s");
    // Formats left at their defaults bring the standard text back, with the flux still at the 200
    // set by FluxUp.
    Experiment.SetReadoutFormats({});
    EXPECT_EQ(Experiment.FluxReadout(), ExpectedFluxText(200));
}
