// A Stop inside the sink while the experiment stops at once (a build-up series): a regular tick,
// or a Step begun running, ends with the electron that brought the Stop, and the electrons
// before it are those the same command brings in one go, in their order; without it the command
// emits its whole count as ever. Twins with the same seed replay the whole command.
#include "ExpectedReadouts.h"
#include "Experiment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class TCommand { Tick, Step };

struct TStopCase {
    std::string Name;
    TExperimentSetup Setup;
    TCommand Command;
    std::int32_t Width;
    std::int32_t Height;
    // The painted electron whose sink calls Stop, counted from 1.
    std::size_t StopAt;
};

void PrintTo(const TStopCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

constexpr std::int32_t kFlux = 10000;

struct TRecorded {
    std::vector<TArrival> Arrivals;
    std::vector<double> Moments;
};

// Seed 7 at kFlux and running; StopAt 0 never stops.
TRecorded RunCommand(const TStopCase& Case, bool StopsAtOnce, std::size_t StopAt)
{
    TExperiment Model;
    Model.Reset(7);
    WalkToFlux(Model, kFlux);
    Model.SetSetup(Case.Setup);
    Model.SetStopsAtOnce(StopsAtOnce);
    Model.Run();
    TRecorded Seen;
    if (Case.Command == TCommand::Tick) {
        Model.Tick(100, Case.Width, Case.Height, [&](const TArrival& Hit, double Moment) {
            Seen.Arrivals.push_back(Hit);
            Seen.Moments.push_back(Moment);
            if (Seen.Arrivals.size() == StopAt)
                Model.Stop();
        });
    } else {
        Model.Step(Case.Width, Case.Height, [&](const TArrival& Hit) {
            Seen.Arrivals.push_back(Hit);
            if (Seen.Arrivals.size() == StopAt)
                Model.Stop();
        });
    }
    EXPECT_EQ(Model.CurrentState().Running, StopAt == 0 || StopAt > Seen.Arrivals.size());
    return Seen;
}

class ExperimentStopTest : public testing::TestWithParam<TStopCase> { };

TEST_P(ExperimentStopTest, AStopInsideTheSinkEndsTheCommandAtOnceOnlyWhileAsked)
{
    const TStopCase& Case = GetParam();
    const TRecorded Whole = RunCommand(Case, false, 0);
    ASSERT_GT(Whole.Arrivals.size(), Case.StopAt);

    const TRecorded Stopped = RunCommand(Case, true, Case.StopAt);
    ASSERT_EQ(Stopped.Arrivals.size(), Case.StopAt);
    EXPECT_EQ(Stopped.Arrivals,
        std::vector<TArrival>(Whole.Arrivals.begin(), Whole.Arrivals.begin() + Case.StopAt));
    if (Case.Command == TCommand::Tick) {
        EXPECT_EQ(Stopped.Moments,
            std::vector<double>(Whole.Moments.begin(), Whole.Moments.begin() + Case.StopAt));
    }

    // Unstopped, the electrons one at a time are those in one go.
    EXPECT_EQ(RunCommand(Case, true, 0).Arrivals, Whole.Arrivals);
    // Not asked, a Stop inside the sink leaves the command's count whole, as it always did.
    EXPECT_EQ(RunCommand(Case, false, Case.StopAt).Arrivals, Whole.Arrivals);
}

const TExperimentSetup kStandard {};
const TExperimentSetup kLeftOnly { TBeams::LeftOnly, 4, 0.8, TArrivalTiming::Regular };
const TExperimentSetup kMarked { TBeams::BothMarked, 4, 0.8, TArrivalTiming::Regular };
const TExperimentSetup kThreeFringes { TBeams::Both, 3, 0.5, TArrivalTiming::Regular };
const TExperimentSetup kFlat { TBeams::Both, 6, 0.0, TArrivalTiming::Regular };
const TExperimentSetup kRandom { TBeams::Both, 4, 0.8, TArrivalTiming::Random };

INSTANTIATE_TEST_SUITE_P(Commands, ExperimentStopTest,
    testing::Values(TStopCase { "StandardTickFirst", kStandard, TCommand::Tick, kScreenWidth,
                        kScreenHeight, 1 },
        TStopCase {
            "StandardTickMiddle", kStandard, TCommand::Tick, kScreenWidth, kScreenHeight, 517 },
        TStopCase { "StandardTickOddScreen", kStandard, TCommand::Tick, 301, 97, 250 },
        TStopCase { "LeftOnlyTick", kLeftOnly, TCommand::Tick, kScreenWidth, kScreenHeight, 333 },
        TStopCase { "MarkedTick", kMarked, TCommand::Tick, kScreenWidth, kScreenHeight, 999 },
        TStopCase {
            "ThreeFringesTick", kThreeFringes, TCommand::Tick, kScreenWidth, kScreenHeight, 600 },
        TStopCase { "FlatTick", kFlat, TCommand::Tick, kScreenWidth, kScreenHeight, 42 },
        TStopCase { "StandardStep", kStandard, TCommand::Step, kScreenWidth, kScreenHeight, 7000 },
        TStopCase { "LeftOnlyStep", kLeftOnly, TCommand::Step, kScreenWidth, kScreenHeight, 2500 },
        TStopCase { "RandomStep", kRandom, TCommand::Step, kScreenWidth, kScreenHeight, 4000 }),
    [](const testing::TestParamInfo<TStopCase>& Info) { return Info.param.Name; });

} // namespace
