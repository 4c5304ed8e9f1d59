// The controller under an experiment setup: the standard setup's arrivals as they always were,
// a setup change from the next arrival on that leaves clock, flux and running alone, the counts
// each command emits (the plan's, or Poisson ones), and the setup through Clear and Reset.
// Twins with the same seed replay what the controller must have drawn.
#include "ExpectedReadouts.h"
#include "Experiment.h"
#include "StatisticalBounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = kScreenWidth;
constexpr int kHeight = kScreenHeight;

TExperimentSetup SetupOf(TBeams Beams, std::int32_t FringeCount = 4, double Modulation = 0.8,
    TArrivalTiming Timing = TArrivalTiming::Regular)
{
    return { Beams, FringeCount, Modulation, Timing };
}

std::vector<TArrival> PlainStandard(int Count, TUniformSource& Twin)
{
    std::vector<TArrival> Arrivals;
    TArrivalSampler::SampleArrivalsOneByOne(Count, kWidth, kHeight, 4, Twin,
        [&Arrivals](const TArrival& Hit) { Arrivals.push_back(Hit); });
    return Arrivals;
}

std::vector<TArrival> PlainUnder(const TExperimentSetup& Setup, int Emitted, TUniformSource& Twin)
{
    std::vector<TArrival> Arrivals;
    TArrivalSampler::SampleEmittedOneByOne(Emitted, kWidth, kHeight, Setup, Twin,
        [&Arrivals](const TArrival& Hit) { Arrivals.push_back(Hit); });
    return Arrivals;
}

// What the twin emits for a Step: the regular count, or a Poisson count of mean Flux.
int TwinStepEmitted(const TExperimentSetup& Setup, int Flux, TUniformSource& Twin)
{
    return Setup.Timing == TArrivalTiming::Regular ? Flux : TPoissonCount::Draw(Flux, Twin);
}

// The stream of random timing replayed tick by tick: within the interval that fired, each
// electron due takes its position draws and then the gap to the next; past it the stream goes
// on, or starts afresh (at the first tick, after a flux change) at the flux the tick found.
class TTwinStream {
public:
    std::vector<TArrival> Tick(
        const TExperimentSetup& Setup, double IntervalMs, int Flux, TUniformSource& Twin)
    {
        std::vector<TArrival> Arrivals;
        while (Next && *Next <= IntervalMs) {
            for (const TArrival& Hit : PlainUnder(Setup, 1, Twin))
                Arrivals.push_back(Hit);
            *Next += TArrivalProcess::Gap(Rate, Twin);
        }
        if (Next && Rate == Flux) {
            *Next -= IntervalMs;
        } else {
            Rate = Flux;
            Next = TArrivalProcess::Gap(Rate, Twin);
        }
        return Arrivals;
    }

private:
    std::optional<double> Next;
    double Rate = 0;
};

} // namespace

// A million electrons of the standard setup by Steps, ticks and "Add 1 el.", against the
// standard plain loop: the same arrivals, and the source left in the same state. Then again
// after a while under another setup and back.
TEST(ExperimentStandardSetupTest, AMillionElectronsAreTheStandardExperiments)
{
    constexpr std::uint32_t kSeed = 271828;
    for (const bool Detour : { false, true }) {
        SCOPED_TRACE(Detour ? "after another setup" : "never changed");
        TExperiment Experiment;
        Experiment.Reset(kSeed);
        TUniformSource Twin(kSeed);
        WalkToFlux(Experiment, 10000);
        if (Detour) {
            const auto LeftOnly = SetupOf(TBeams::LeftOnly, 6, 0.5);
            Experiment.SetSetup(LeftOnly);
            EXPECT_EQ(Experiment.Step(kWidth, kHeight).Arrivals, PlainUnder(LeftOnly, 10000, Twin));
            Experiment.SetSetup(TExperimentSetup {});
        }
        for (int Step = 0; Step < 50; ++Step)
            ASSERT_EQ(Experiment.Step(kWidth, kHeight).Arrivals, PlainStandard(10000, Twin))
                << "step " << Step;
        Experiment.Run();
        for (int Tick = 0; Tick < 500; ++Tick)
            ASSERT_EQ(Experiment.Tick(100, kWidth, kHeight)->Arrivals, PlainStandard(1000, Twin))
                << "tick " << Tick;
        for (int Add = 0; Add < 100; ++Add)
            ASSERT_EQ(std::vector { Experiment.AddOne(kWidth, kHeight) }, PlainStandard(1, Twin))
                << "add " << Add;
        EXPECT_TRUE(Experiment.CurrentSource() == Twin);
        TUniformSource After = Experiment.CurrentSource();
        EXPECT_EQ(After.Next(), Twin.Next());
    }
}

class ExperimentSetupTest : public testing::Test {
protected:
    void SetUp() override { Experiment.Reset(kSeed); }

    static constexpr std::uint32_t kSeed = 42;
    TExperiment Experiment;
    TUniformSource Twin { kSeed };
};

TEST_F(ExperimentSetupTest, StartsWithTheStandardSetup)
{
    EXPECT_TRUE(Experiment.Setup().IsDefault());
    EXPECT_EQ(Experiment.CurrentState().FringeCount, 4);
}

TEST_F(ExperimentSetupTest, ASetupChangeTakesEffectAtTheNextArrivalAndLeavesTheRest)
{
    WalkToFlux(Experiment, 200);
    Experiment.Run();
    EXPECT_EQ(Experiment.Tick(100, kWidth, kHeight)->Arrivals, PlainStandard(20, Twin));
    const auto Marked = SetupOf(TBeams::BothMarked, 6, 0.5, TArrivalTiming::Regular);
    Experiment.SetSetup(Marked);
    EXPECT_EQ(Experiment.Setup(), Marked);
    const TExperimentState& State = Experiment.CurrentState();
    EXPECT_TRUE(State.Running);
    EXPECT_EQ(State.Flux, 200);
    EXPECT_EQ(State.ElapsedMs, 100);
    EXPECT_EQ(State.FringeCount, 6);
    EXPECT_EQ(Experiment.Tick(100, kWidth, kHeight)->Arrivals, PlainUnder(Marked, 20, Twin));
    // Stopped, the change comes with the next Step or "Add 1 el.".
    Experiment.Stop();
    const auto Twelve = SetupOf(TBeams::Both, 12, 1.0);
    Experiment.SetSetup(Twelve);
    EXPECT_EQ(State.FringeCount, 12);
    EXPECT_EQ(Experiment.Step(kWidth, kHeight).Arrivals, PlainUnder(Twelve, 200, Twin));
    EXPECT_EQ(std::vector { Experiment.AddOne(kWidth, kHeight) }, PlainUnder(Twelve, 1, Twin));
    EXPECT_TRUE(Experiment.CurrentSource() == Twin);
}

TEST_F(ExperimentSetupTest, ClearKeepsTheSetupAndResetRestoresTheStandardOne)
{
    const auto Setup = SetupOf(TBeams::RightOnly, 3, 0.2, TArrivalTiming::Random);
    Experiment.SetSetup(Setup);
    Experiment.Step(kWidth, kHeight);
    EXPECT_EQ(Experiment.Clear(), ExpectedTimeText(0));
    EXPECT_EQ(Experiment.Setup(), Setup);
    EXPECT_EQ(Experiment.CurrentState().FringeCount, 3);
    Experiment.Reset(kSeed);
    EXPECT_TRUE(Experiment.Setup().IsDefault());
    EXPECT_EQ(Experiment.CurrentState().FringeCount, 4);
}

struct TModulationCase {
    const char* Name;
    double Given;
    double Kept;
};

class ExperimentModulationTest : public testing::TestWithParam<TModulationCase> { };

TEST_P(ExperimentModulationTest, AModulationOutsideZeroToOneIsTheNearerEnd)
{
    TExperiment Experiment;
    Experiment.Reset(1);
    Experiment.SetSetup(SetupOf(TBeams::Both, 4, GetParam().Given));
    EXPECT_EQ(Experiment.Setup().Modulation, GetParam().Kept);
    // And the sampler ends: an electron lands.
    const TArrival Hit = Experiment.AddOne(kWidth, kHeight);
    EXPECT_GE(Hit.X, 0);
}

INSTANTIATE_TEST_SUITE_P(Modulations, ExperimentModulationTest,
    testing::Values(TModulationCase { "Inside", 0.5, 0.5 }, TModulationCase { "One", 1.0, 1.0 },
        TModulationCase { "Zero", 0.0, 0.0 }, TModulationCase { "Above", 1.5, 1.0 },
        TModulationCase { "Below", -0.2, 0.0 },
        TModulationCase { "NoNumber", std::numeric_limits<double>::quiet_NaN(), 0.0 },
        TModulationCase { "Infinite", std::numeric_limits<double>::infinity(), 1.0 }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Ticks and Steps under every beam and timing: the clock, the time text and the plan are the
// standard experiment's, and the electrons emitted are the plan's (regular) or those of a Poisson
// process in time (random: none in the first tick, which starts it; a flux change from the next
// tick on), sampled under the setup; a Step's are Flux or a Poisson count of mean Flux.
// "Add 1 el." paints exactly one electron, emitting more behind a blocker until one is detected.
struct TCommandCase {
    const char* Name;
    TExperimentSetup Setup;

    friend void PrintTo(const TCommandCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class ExperimentSetupCommandTest : public testing::TestWithParam<TCommandCase> { };

TEST_P(ExperimentSetupCommandTest, CommandsEmitTheirCountAndKeepTheClock)
{
    const TExperimentSetup& Setup = GetParam().Setup;
    const bool Regular = Setup.Timing == TArrivalTiming::Regular;
    TExperiment Experiment;
    Experiment.Reset(99);
    TUniformSource Twin(99);
    TTwinStream Stream;
    Experiment.SetSetup(Setup);
    Experiment.Run();
    long long ClockMs = 0;
    int Interval = 100;
    // Flux 3 ticks every 333 ms (a mean of 0.999), flux 100 ten a tick, and a flux change between.
    for (const int Flux : { 3, 100, 40, 10000 }) {
        WalkToFlux(Experiment, Flux);
        for (int Tick = 0; Tick < 40; ++Tick) {
            const auto Result = Experiment.Tick(Interval, kWidth, kHeight);
            ASSERT_TRUE(Result);
            const auto Expected = Regular
                ? PlainUnder(Setup, TExperiment::PlanTick(Flux).Count, Twin)
                : Stream.Tick(Setup, Interval, Flux, Twin);
            ASSERT_EQ(Result->Arrivals, Expected) << "flux " << Flux << ", tick " << Tick;
            ClockMs += Interval;
            EXPECT_EQ(Result->Plan, TExperiment::PlanTick(Flux));
            EXPECT_EQ(Result->TimeText, ExpectedTimeText(ClockMs));
            Interval = Result->Plan.IntervalMs;
        }
        const auto Step = Experiment.Step(kWidth, kHeight);
        ClockMs += 1000;
        EXPECT_EQ(Step.Arrivals, PlainUnder(Setup, TwinStepEmitted(Setup, Flux, Twin), Twin));
        EXPECT_EQ(Step.TimeText, ExpectedTimeText(ClockMs));
        for (int Add = 0; Add < 20; ++Add) {
            std::vector<TArrival> Expected;
            while (Expected.empty())
                Expected = PlainUnder(Setup, 1, Twin);
            ASSERT_EQ(std::vector { Experiment.AddOne(kWidth, kHeight) }, Expected);
        }
    }
    EXPECT_EQ(Experiment.CurrentState().ElapsedMs, static_cast<double>(ClockMs));
    EXPECT_TRUE(Experiment.CurrentSource() == Twin);
}

INSTANTIATE_TEST_SUITE_P(Setups, ExperimentSetupCommandTest,
    testing::Values(TCommandCase { "LeftOnly", SetupOf(TBeams::LeftOnly) },
        TCommandCase { "RightOnly", SetupOf(TBeams::RightOnly, 8, 1.0) },
        TCommandCase { "BothMarked", SetupOf(TBeams::BothMarked) },
        TCommandCase { "SixFringesHalfContrast", SetupOf(TBeams::Both, 6, 0.5) },
        TCommandCase { "StandardRandom", SetupOf(TBeams::Both, 4, 0.8, TArrivalTiming::Random) },
        TCommandCase {
            "LeftOnlyRandom", SetupOf(TBeams::LeftOnly, 2, 0.2, TArrivalTiming::Random) },
        TCommandCase {
            "MarkedRandom", SetupOf(TBeams::BothMarked, 12, 0.0, TArrivalTiming::Random) }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Random timing through the controller: the counts per tick and per Step have the Poisson
// mean and variance (after the first tick, which starts the stream). With n counts of mean μ, the
// mean's z is (x̄ − μ)/√(μ/n) and the sample variance's (s² − μ)/√((μ + 2μ²)/n) (the fourth central
// moment of a Poisson is μ + 3μ²); both bounds 10⁻⁶ two-sided.
struct TPoissonTickCase {
    const char* Name;
    int Flux;
    bool Step;
    int Counts;
};

class ExperimentRandomTimingTest : public testing::TestWithParam<TPoissonTickCase> { };

TEST_P(ExperimentRandomTimingTest, CountsHaveThePoissonMeanAndVariance)
{
    const TPoissonTickCase& Case = GetParam();
    TExperiment Experiment;
    Experiment.Reset(static_cast<std::uint32_t>(Case.Flux));
    Experiment.SetSetup(SetupOf(TBeams::Both, 4, 0.8, TArrivalTiming::Random));
    WalkToFlux(Experiment, Case.Flux);
    Experiment.Run();
    const int Interval = TExperiment::PlanTick(Case.Flux).IntervalMs;
    Experiment.Tick(Interval, kWidth, kHeight);
    const double Mean = Case.Step ? Case.Flux : Case.Flux * Interval / 1000.0;
    double Sum = 0;
    double Squares = 0;
    for (int I = 0; I < Case.Counts; ++I) {
        int Count = 0;
        const auto Paint = [&Count](const TArrival&) { ++Count; };
        if (Case.Step)
            Experiment.Step(kWidth, kHeight, Paint);
        else
            Experiment.Tick(Interval, kWidth, kHeight, Paint);
        Sum += Count;
        Squares += static_cast<double>(Count) * Count;
    }
    const double N = Case.Counts;
    const double SampleMean = Sum / N;
    const double SampleVariance = (Squares - N * SampleMean * SampleMean) / (N - 1);
    RecordProperty("MeanZ", std::to_string((SampleMean - Mean) / std::sqrt(Mean / N)));
    RecordProperty("VarianceZ",
        std::to_string((SampleVariance - Mean) / std::sqrt((Mean + 2 * Mean * Mean) / N)));
    EXPECT_LT(std::fabs(SampleMean - Mean) / std::sqrt(Mean / N), kNormalTwoSided1e6)
        << "mean " << SampleMean << " for " << Mean;
    EXPECT_LT(std::fabs(SampleVariance - Mean) / std::sqrt((Mean + 2 * Mean * Mean) / N),
        kNormalTwoSided1e6)
        << "variance " << SampleVariance << " for " << Mean;
}

INSTANTIATE_TEST_SUITE_P(Commands, ExperimentRandomTimingTest,
    testing::Values(TPoissonTickCase { "TicksAtFlux3", 3, false, 20000 },
        TPoissonTickCase { "TicksAtFlux100", 100, false, 20000 },
        TPoissonTickCase { "TicksAtFlux10000", 10000, false, 2000 },
        TPoissonTickCase { "StepsAtFlux50", 50, true, 20000 },
        TPoissonTickCase { "StepsAtFlux10000", 10000, true, 1000 }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Random commands with setup changes among them: the clock, the readouts, the plan and the
// running flag never depend on the setup, a setup never blanks or resets anything, and each
// command paints what its beams allow (a blocker's tick no more than the plan, "Add 1 el."
// always one). A failure prints the command number; the seed is fixed.
TEST(ExperimentSetupRandomTest, SetupChangesAmongRandomCommandsLeaveTheRestAlone)
{
    enum TCommand { Run, Stop, Clear, AddOne, Step, FluxUp, FluxDown, Tick, ChangeSetup };
    std::mt19937_64 Random(20261219);
    std::discrete_distribution<int> PickCommand({ 10, 10, 6, 10, 1, 14, 14, 35, 10 });
    const auto Pick = [&Random](const auto& Ladder) { return Ladder[Random() % Ladder.size()]; };

    TExperiment Experiment;
    Experiment.Reset(7);
    std::size_t Rung = 18; // flux 100
    bool Running = false;
    long long ClockMs = 0;
    int Interval = 100;
    for (int Index = 0; Index < 20000; ++Index) {
        const TExperimentSetup& Setup = Experiment.Setup();
        const int Flux = kLadder[Rung];
        std::size_t Painted = 0;
        const auto Paint = [&Painted](const TArrival&) { ++Painted; };
        switch (PickCommand(Random)) {
        case Run:
            Experiment.Run();
            Running = true;
            break;
        case Stop:
            Experiment.Stop();
            Running = false;
            break;
        case Clear:
            EXPECT_EQ(Experiment.Clear(), ExpectedTimeText(0));
            ClockMs = 0;
            break;
        case AddOne:
            Paint(Experiment.AddOne(kWidth, kHeight));
            ASSERT_EQ(Painted, 1u) << "command " << Index;
            break;
        case Step: {
            const bool Exact = Setup.Timing == TArrivalTiming::Regular && !Setup.OneBeamBlocked();
            ClockMs += 1000;
            ASSERT_EQ(Experiment.Step(kWidth, kHeight, Paint), ExpectedTimeText(ClockMs));
            if (Exact) {
                ASSERT_EQ(Painted, static_cast<std::size_t>(Flux)) << "command " << Index;
            }
            break;
        }
        case FluxUp:
            Rung = std::min(Rung + 1, kLadder.size() - 1);
            ASSERT_EQ(Experiment.FluxUp(), ExpectedFluxText(kLadder[Rung]));
            break;
        case FluxDown:
            Rung = Rung == 0 ? 0 : Rung - 1;
            ASSERT_EQ(Experiment.FluxDown(), ExpectedFluxText(kLadder[Rung]));
            break;
        case Tick: {
            const bool Regular = Setup.Timing == TArrivalTiming::Regular;
            const auto Report = Experiment.Tick(Interval, kWidth, kHeight, Paint);
            ASSERT_EQ(Report.has_value(), Running) << "command " << Index;
            if (!Report)
                break;
            ClockMs += Interval;
            ASSERT_EQ(Report->Plan, TExperiment::PlanTick(Flux)) << "command " << Index;
            ASSERT_EQ(Report->TimeText, ExpectedTimeText(ClockMs)) << "command " << Index;
            if (Regular && !Setup.OneBeamBlocked()) {
                ASSERT_EQ(Painted, static_cast<std::size_t>(Report->Plan.Count));
            }
            if (Regular) {
                ASSERT_LE(Painted, static_cast<std::size_t>(Report->Plan.Count));
            }
            Interval = Report->Plan.IntervalMs;
            break;
        }
        case ChangeSetup:
            Experiment.SetSetup({ static_cast<TBeams>(Random() % 4),
                Pick(TExperimentSetup::kFringeLadder), Pick(TExperimentSetup::kModulationLadder),
                static_cast<TArrivalTiming>(Random() % 2) });
            break;
        }
        const TExperimentState& State = Experiment.CurrentState();
        ASSERT_EQ(State.Running, Running) << "command " << Index;
        ASSERT_EQ(State.Flux, kLadder[Rung]) << "command " << Index;
        ASSERT_EQ(State.ElapsedMs, static_cast<double>(ClockMs)) << "command " << Index;
        ASSERT_EQ(State.FringeCount, Experiment.Setup().FringeCount) << "command " << Index;
    }
}
