// Random timing through the controller: a Poisson process in time. Each electron has its own
// moment; between ticks ArriveUntil hands out exactly those due, and how the time between two
// ticks is cut up changes when the electrons are handed out, never which; Clear, Step, flux and
// setup changes mid-interval leave the stream under way, a Stop ends it at once. Then the
// distributions, with fixed seeds: the gaps are exponential at the flux (Kolmogorov–Smirnov), and
// the count in each simulated second is Poisson (χ² over the counts, and their dispersion).
// Milliseconds.
#include "ExpectedReadouts.h"
#include "Experiment.h"
#include "StatisticalBounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = kScreenWidth;
constexpr int kHeight = kScreenHeight;

TExperimentSetup RandomSetup(TBeams Beams = TBeams::Both, std::int32_t FringeCount = 4,
    double Modulation = TExperimentSetup::kDefaultModulation)
{
    return { Beams, FringeCount, Modulation, TArrivalTiming::Random };
}

struct TTimedArrival {
    TArrival Hit;
    double Moment;

    friend bool operator==(const TTimedArrival&, const TTimedArrival&) = default;
};

// Running at Flux under Setup, after the first tick, which starts the stream.
TExperiment StreamAt(int Flux, const TExperimentSetup& Setup, std::uint32_t Seed)
{
    TExperiment Experiment;
    Experiment.Reset(Seed);
    Experiment.SetSetup(Setup);
    WalkToFlux(Experiment, Flux);
    Experiment.Run();
    const auto First = Experiment.Tick(TExperiment::PlanTick(Flux).IntervalMs, kWidth, kHeight);
    EXPECT_TRUE(First && First->Arrivals.empty()) << "the first tick starts the stream";
    return Experiment;
}

auto Recorder(std::vector<TTimedArrival>& Into)
{
    return [&Into](const TArrival& Hit, double Moment) { Into.push_back({ Hit, Moment }); };
}

struct TPacingCase {
    const char* Name;
    int Flux;
    TExperimentSetup Setup;
    int Ticks;

    friend void PrintTo(const TPacingCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class RandomTimingPacingTest : public testing::TestWithParam<TPacingCase> { };

} // namespace

// Twins from one seed: one only ticks, the other is asked between ticks for what is due at
// offsets from a fixed generator, some past the interval. The same electrons at the same moments
// in the same order, and the sources end alike; each handout holds exactly the moments due since
// the one before, each tick those left of its interval.
TEST_P(RandomTimingPacingTest, PacingChangesWhenElectronsComeNeverWhich)
{
    const TPacingCase& Case = GetParam();
    TExperiment Ticked = StreamAt(Case.Flux, Case.Setup, 4242);
    TExperiment Paced = StreamAt(Case.Flux, Case.Setup, 4242);
    const double Interval = TExperiment::PlanTick(Case.Flux).IntervalMs;
    std::mt19937 Cuts(7);
    std::uniform_real_distribution<double> Offset(0, 1.2 * Interval);
    std::vector<TTimedArrival> FromTicks;
    std::vector<TTimedArrival> FromPacing;
    for (int Tick = 0; Tick < Case.Ticks; ++Tick) {
        Ticked.Tick(static_cast<std::int32_t>(Interval), kWidth, kHeight, Recorder(FromTicks));
        const double Clock = Paced.CurrentState().ElapsedMs;
        double Handed = 0;
        for (int Cut = static_cast<int>(Cuts() % 6); Cut > 0; --Cut) {
            const double Until = Offset(Cuts);
            const std::size_t Before = FromPacing.size();
            Paced.ArriveUntil(Until, kWidth, kHeight, Recorder(FromPacing));
            for (std::size_t I = Before; I < FromPacing.size(); ++I) {
                ASSERT_GT(FromPacing[I].Moment, Clock + Handed) << "tick " << Tick;
                ASSERT_LE(FromPacing[I].Moment, Clock + std::min(Until, Interval));
            }
            Handed = std::max(Handed, std::min(Until, Interval));
            if (const auto Next = Paced.NextArrivalMs()) {
                ASSERT_GT(*Next, std::min(Until, Interval));
            }
        }
        const std::size_t Before = FromPacing.size();
        Paced.Tick(static_cast<std::int32_t>(Interval), kWidth, kHeight, Recorder(FromPacing));
        for (std::size_t I = Before; I < FromPacing.size(); ++I) {
            ASSERT_GT(FromPacing[I].Moment, Clock + Handed) << "tick " << Tick;
            ASSERT_LE(FromPacing[I].Moment, Clock + Interval) << "tick " << Tick;
        }
    }
    EXPECT_GT(FromTicks.size(), static_cast<std::size_t>(Case.Ticks) / 4);
    EXPECT_EQ(FromPacing, FromTicks);
    EXPECT_TRUE(Paced.CurrentSource() == Ticked.CurrentSource());
}

INSTANTIATE_TEST_SUITE_P(Setups, RandomTimingPacingTest,
    testing::Values(TPacingCase { "StandardAtFlux1", 1, RandomSetup(), 3000 },
        TPacingCase { "StandardAtFlux7", 7, RandomSetup(), 2000 },
        TPacingCase { "StandardAtFlux10000", 10000, RandomSetup(), 30 },
        TPacingCase { "SixFringesAtFlux500", 500, RandomSetup(TBeams::Both, 6, 0.5), 100 },
        TPacingCase { "FlatAtFlux500", 500, RandomSetup(TBeams::Both, 12, 0.0), 100 },
        TPacingCase { "LeftOnlyAtFlux300", 300, RandomSetup(TBeams::LeftOnly), 100 },
        TPacingCase { "MarkedAtFlux300", 300, RandomSetup(TBeams::BothMarked, 3, 1.0), 100 }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A Stop ends the stream at once, even inside the painting of a handout; Run restarts it at the
// next tick, whose interval brings none.
TEST(RandomTimingTest, StopEndsTheStreamAtOnceAndRunRestartsItAtTheNextTick)
{
    TExperiment Experiment = StreamAt(10000, RandomSetup(), 5);
    int Painted = 0;
    Experiment.ArriveUntil(50, kWidth, kHeight, [&](const TArrival&) {
        if (++Painted == 5)
            Experiment.Stop();
    });
    EXPECT_EQ(Painted, 5);
    EXPECT_FALSE(Experiment.NextArrivalMs());
    EXPECT_EQ(Experiment.ArriveUntil(100, kWidth, kHeight, [](const TArrival&) {}), 0);
    EXPECT_FALSE(Experiment.Tick(100, kWidth, kHeight));
    Experiment.Run();
    EXPECT_FALSE(Experiment.NextArrivalMs());
    EXPECT_EQ(Experiment.ArriveUntil(100, kWidth, kHeight, [](const TArrival&) {}), 0);
    EXPECT_TRUE(Experiment.Tick(100, kWidth, kHeight)->Arrivals.empty());
    ASSERT_TRUE(Experiment.NextArrivalMs());
    EXPECT_GT(Experiment.Tick(100, kWidth, kHeight)->Arrivals.size(), 900u);
}

// Mid-interval, Clear, Step, a flux change and a change of beams or fringes leave the electron
// pending where it is (a flux change counts from the next tick, as the plan's count does); a
// change to regular timing ends the stream and the plan's count comes at the tick; back to random
// it starts again at the next tick. A handout never reaches past the interval the last tick
// planned.
TEST(RandomTimingTest, ChangesMidIntervalDoWhatTheySay)
{
    TExperiment Experiment = StreamAt(10, RandomSetup(), 11);
    Experiment.ArriveUntil(1, kWidth, kHeight, [](const TArrival&) {});
    const auto Pending = Experiment.NextArrivalMs();
    ASSERT_TRUE(Pending);
    Experiment.Clear();
    EXPECT_EQ(Experiment.NextArrivalMs(), Pending);
    Experiment.Step(kWidth, kHeight);
    EXPECT_EQ(Experiment.CurrentState().ElapsedMs, 1000);
    EXPECT_EQ(Experiment.NextArrivalMs(), Pending);
    Experiment.FluxUp();
    EXPECT_EQ(Experiment.NextArrivalMs(), Pending);
    Experiment.SetSetup(RandomSetup(TBeams::LeftOnly, 8, 1.0));
    EXPECT_EQ(Experiment.NextArrivalMs(), Pending);

    std::vector<TTimedArrival> Handed;
    Experiment.ArriveUntil(1e9, kWidth, kHeight, Recorder(Handed));
    for (const TTimedArrival& Arrival : Handed)
        EXPECT_LE(Arrival.Moment, 1000 + 100);
    EXPECT_GT(*Experiment.NextArrivalMs(), 100);

    Experiment.SetSetup(TExperimentSetup {});
    EXPECT_FALSE(Experiment.NextArrivalMs());
    EXPECT_EQ(Experiment.Tick(100, kWidth, kHeight)->Arrivals.size(), 2u);
    Experiment.SetSetup(RandomSetup());
    EXPECT_FALSE(Experiment.NextArrivalMs());
    EXPECT_TRUE(Experiment.Tick(100, kWidth, kHeight)->Arrivals.empty());
    EXPECT_TRUE(Experiment.NextArrivalMs());
}

namespace {

struct TDistributionCase {
    const char* Name;
    int Flux;
    TExperimentSetup Setup;
    // Simulated seconds of ticks.
    int Seconds;

    friend void PrintTo(const TDistributionCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

// The electrons' moments over Seconds of ticks from the stream's start, and that start.
std::vector<double> MomentsOver(const TDistributionCase& Case, double& Start)
{
    TExperiment Experiment = StreamAt(Case.Flux, Case.Setup, static_cast<std::uint32_t>(Case.Flux));
    Start = Experiment.CurrentState().ElapsedMs;
    const std::int32_t Interval = TExperiment::PlanTick(Case.Flux).IntervalMs;
    std::vector<double> Moments;
    while (Experiment.CurrentState().ElapsedMs - Start < 1000.0 * Case.Seconds) {
        Experiment.Tick(Interval, kWidth, kHeight,
            [&Moments](const TArrival&, double Moment) { Moments.push_back(Moment); });
    }
    return Moments;
}

class RandomTimingGapTest : public testing::TestWithParam<TDistributionCase> { };
class RandomTimingCountTest : public testing::TestWithParam<TDistributionCase> { };

} // namespace

// The gaps between detected electrons against the exponential distribution of rate Flux × the
// detected share (a blocker thins the process to half its rate), by Kolmogorov–Smirnov at a
// false-alarm rate of 10⁻⁶.
TEST_P(RandomTimingGapTest, GapsAreExponentialAtTheFlux)
{
    const TDistributionCase& Case = GetParam();
    double Start = 0;
    const std::vector<double> Moments = MomentsOver(Case, Start);
    std::vector<double> Gaps;
    for (std::size_t I = 1; I < Moments.size(); ++I)
        Gaps.push_back(Moments[I] - Moments[I - 1]);
    const double RatePerMs = Case.Flux * Case.Setup.DetectedShare() / 1000.0;
    const double Distance = KolmogorovSmirnov(
        Gaps, [RatePerMs](double Gap) { return 1 - std::exp(-RatePerMs * Gap); });
    const double Bound = KolmogorovSmirnovBound(Gaps.size(), 1e-6);
    RecordProperty("Gaps", std::to_string(Gaps.size()));
    RecordProperty("KolmogorovSmirnovD", std::to_string(Distance));
    RecordProperty("Bound", std::to_string(Bound));
    EXPECT_LT(Distance, Bound) << Gaps.size() << " gaps";
}

INSTANTIATE_TEST_SUITE_P(Setups, RandomTimingGapTest,
    testing::Values(TDistributionCase { "StandardAtFlux1", 1, RandomSetup(), 20000 },
        TDistributionCase { "StandardAtFlux3", 3, RandomSetup(), 7000 },
        TDistributionCase { "StandardAtFlux100", 100, RandomSetup(), 200 },
        TDistributionCase { "StandardAtFlux10000", 10000, RandomSetup(), 2 },
        TDistributionCase { "LeftOnlyAtFlux100", 100, RandomSetup(TBeams::LeftOnly), 400 }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The count of detected electrons in each simulated second from the stream's start (the ticks
// at flux 3 do not line up with the seconds), against a Poisson distribution of mean Flux × the
// detected share: Pearson's χ² over the counts where the mean is small, cells merged at the tails
// until each expects 5 or more; and for every mean the index of dispersion Σ(n − n̄)²/n̄, χ² with
// one degree of freedom fewer than the seconds, two-sided. Each at a false-alarm rate of 10⁻⁶.
TEST_P(RandomTimingCountTest, CountsPerSecondArePoisson)
{
    const TDistributionCase& Case = GetParam();
    double Start = 0;
    const std::vector<double> Moments = MomentsOver(Case, Start);
    std::vector<std::int64_t> PerSecond(static_cast<std::size_t>(Case.Seconds), 0);
    for (const double Moment : Moments) {
        const auto Second = static_cast<std::size_t>(std::ceil((Moment - Start) / 1000) - 1);
        if (Second < PerSecond.size())
            ++PerSecond[Second];
    }
    const double Mean = Case.Flux * Case.Setup.DetectedShare();
    double Sum = 0;
    for (const std::int64_t Count : PerSecond)
        Sum += static_cast<double>(Count);
    const double SampleMean = Sum / Case.Seconds;
    double Squares = 0;
    for (const std::int64_t Count : PerSecond)
        Squares += (static_cast<double>(Count) - SampleMean)
            * (static_cast<double>(Count) - SampleMean);
    const double Dispersion = Squares / SampleMean;
    const int Df = Case.Seconds - 1;
    RecordProperty("Dispersion", std::to_string(Dispersion));
    RecordProperty("DispersionDf", std::to_string(Df));
    EXPECT_LT(Dispersion, ChiSquaredUpperBound(Df, kNormalTwoSided1e6));
    EXPECT_GT(Dispersion, ChiSquaredUpperBound(Df, -kNormalTwoSided1e6));
    EXPECT_LT(std::fabs(SampleMean - Mean) / std::sqrt(Mean / Case.Seconds), kNormalTwoSided1e6);
    if (Mean > 20)
        return;

    // Cells of consecutive counts from 0 up, each closed once it expects 5 seconds or more; the
    // tail beyond the last is one more cell, merged into the last where it expects fewer.
    std::vector<std::int64_t> Histogram;
    for (const std::int64_t Count : PerSecond) {
        if (static_cast<std::size_t>(Count) >= Histogram.size())
            Histogram.resize(static_cast<std::size_t>(Count) + 1, 0);
        ++Histogram[static_cast<std::size_t>(Count)];
    }
    const auto Seconds = static_cast<double>(Case.Seconds);
    std::vector<double> Probabilities;
    std::vector<std::int64_t> Observed;
    double Term = std::exp(-Mean);
    double Cell = 0;
    std::int64_t CellCount = 0;
    double Closed = 0;
    std::int64_t ClosedCount = 0;
    for (std::size_t K = 0; (1 - Closed - Cell) * Seconds >= 5; ++K) {
        Cell += Term;
        CellCount += K < Histogram.size() ? Histogram[K] : 0;
        Term *= Mean / static_cast<double>(K + 1);
        if (Cell * Seconds >= 5) {
            Probabilities.push_back(Cell);
            Observed.push_back(CellCount);
            Closed += Cell;
            ClosedCount += CellCount;
            Cell = 0;
            CellCount = 0;
        }
    }
    const double TailProbability = 1 - Closed;
    const std::int64_t TailCount = Case.Seconds - ClosedCount;
    if (TailProbability * Seconds >= 5) {
        Probabilities.push_back(TailProbability);
        Observed.push_back(TailCount);
    } else {
        Probabilities.back() += TailProbability;
        Observed.back() += TailCount;
    }
    const double Chi = ChiSquared(Observed, Probabilities);
    const int CellsDf = static_cast<int>(Observed.size()) - 1;
    RecordProperty("ChiSquared", std::to_string(Chi));
    RecordProperty("ChiSquaredDf", std::to_string(CellsDf));
    EXPECT_LT(Chi, ChiSquaredUpperBound(CellsDf, kNormalOneSided1e6)) << CellsDf << " degrees";
}

INSTANTIATE_TEST_SUITE_P(Setups, RandomTimingCountTest,
    testing::Values(TDistributionCase { "StandardAtFlux1", 1, RandomSetup(), 20000 },
        TDistributionCase { "StandardAtFlux3", 3, RandomSetup(), 20000 },
        TDistributionCase { "StandardAtFlux9", 9, RandomSetup(), 10000 },
        TDistributionCase { "StandardAtFlux10000", 10000, RandomSetup(), 500 },
        TDistributionCase { "LeftOnlyAtFlux20", 20, RandomSetup(TBeams::LeftOnly), 5000 }),
    [](const auto& Info) { return std::string(Info.param.Name); });
