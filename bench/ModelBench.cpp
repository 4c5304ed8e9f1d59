// The cost of sampling one second at flux 10000 on the 777 x 409 screen: the sampler's fast path
// and its plain loop, beside the floors of the bare generators (6 draws per electron, the
// average a request takes) and the ratio of the fast path to its generator's floor; and a Step at
// flux 10000 under every experiment setup against the standard one's.
// PerElectron counters are seconds per electron.
#include "ArrivalBlockSampler.h"
#include "ArrivalSampler.h"
#include "Experiment.h"
#include "ExperimentSetup.h"
#include "FringePeriod.h"
#include "HitTally.h"
#include "PatternStage.h"
#include "ScreenGeometry.h"
#include "UniformSource.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = TScreenGeometry::kLayoutWidth;
constexpr int kHeight = TScreenGeometry::kLayoutHeight;
constexpr int kFringes = 4;
constexpr int kElectrons = 10000;
constexpr int kDrawsPerElectron = 6;

void CountElectrons(benchmark::State& State)
{
    State.SetItemsProcessed(State.iterations() * kElectrons);
    State.counters["PerElectron"] = benchmark::Counter(static_cast<double>(kElectrons),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The generator as the fast path uses it: 6 draws per electron, a block at a time.
void DrawBlocksForElectrons(TUniformSource& Source)
{
    constexpr int kBlock
        = TArrivalBlockSampler::kDrawsPerAttempt * TArrivalBlockSampler::kBlockAttempts;
    std::array<std::uint32_t, kBlock> Draws;
    for (int Left = kDrawsPerElectron * kElectrons; Left > 0; Left -= kBlock) {
        Source.NextWords(Draws.data(), static_cast<std::size_t>(std::min(Left, kBlock)));
        benchmark::DoNotOptimize(Draws.data());
        benchmark::ClobberMemory();
    }
}

std::int64_t SampleToSink(TUniformSource& Source)
{
    std::int64_t Sum = 0;
    TArrivalSampler::SampleArrivals(kElectrons, kWidth, kHeight, kFringes, Source,
        [&Sum](const TArrival& Hit) { Sum += Hit.X + Hit.Y; });
    return Sum;
}

void GeneratorFloorInBlocks(benchmark::State& State)
{
    TUniformSource Source(1);
    for (auto _ : State)
        DrawBlocksForElectrons(Source);
    CountElectrons(State);
}
BENCHMARK(GeneratorFloorInBlocks);

void StdMt19937Floor(benchmark::State& State)
{
    std::mt19937 Generator(1);
    for (auto _ : State) {
        std::uint32_t Mix = 0;
        for (int I = 0; I < kDrawsPerElectron * kElectrons; ++I)
            Mix ^= Generator();
        benchmark::DoNotOptimize(Mix);
    }
    CountElectrons(State);
}
BENCHMARK(StdMt19937Floor);

void BareLoopFloor(benchmark::State& State)
{
    TUniformSource Source(1);
    for (auto _ : State) {
        std::int64_t Sum = 0;
        for (int Accepted = 0; Accepted < kElectrons;) {
            const double R = Source.Next();
            const double A = Source.Next() * 2.0;
            const double V = Source.Next();
            if (A < std::cos(6.283185307179586477 * R * kFringes) * 0.8 + 1.0) {
                Sum += std::lrint(kWidth * R) + std::lrint(kHeight * V);
                ++Accepted;
            }
        }
        benchmark::DoNotOptimize(Sum);
    }
    CountElectrons(State);
}
BENCHMARK(BareLoopFloor);

void PlainLoopToSink(benchmark::State& State)
{
    TUniformSource Source(1);
    for (auto _ : State) {
        std::int64_t Sum = 0;
        TArrivalSampler::SampleArrivalsOneByOne(kElectrons, kWidth, kHeight, kFringes, Source,
            [&Sum](const TArrival& Hit) { Sum += Hit.X + Hit.Y; });
        benchmark::DoNotOptimize(Sum);
    }
    CountElectrons(State);
}
BENCHMARK(PlainLoopToSink);

void SampleArrivalsToSink(benchmark::State& State)
{
    TUniformSource Source(1);
    for (auto _ : State)
        benchmark::DoNotOptimize(SampleToSink(Source));
    CountElectrons(State);
}
BENCHMARK(SampleArrivalsToSink);

// The fast path and its generator's floor timed in the same iterations, so that the ratio is
// taken under the same load of the machine.
void SamplerOverGeneratorFloor(benchmark::State& State)
{
    using Clock = std::chrono::steady_clock;
    TUniformSource FloorSource(1);
    TUniformSource SamplerSource(1);
    Clock::duration Floor {};
    Clock::duration Sampler {};
    for (auto _ : State) {
        const auto Start = Clock::now();
        DrawBlocksForElectrons(FloorSource);
        const auto Middle = Clock::now();
        benchmark::DoNotOptimize(SampleToSink(SamplerSource));
        Sampler += Clock::now() - Middle;
        Floor += Middle - Start;
    }
    State.counters["Ratio"]
        = static_cast<double>(Sampler.count()) / static_cast<double>(Floor.count());
}
BENCHMARK(SamplerOverGeneratorFloor);

void SampleArrivalsToVector(benchmark::State& State)
{
    TUniformSource Source(1);
    for (auto _ : State) {
        auto Arrivals
            = TArrivalSampler::SampleArrivals(kElectrons, kWidth, kHeight, kFringes, Source);
        benchmark::DoNotOptimize(Arrivals.data());
    }
    CountElectrons(State);
}
BENCHMARK(SampleArrivalsToVector);

void StepAtFlux10000ThroughSink(benchmark::State& State)
{
    TExperiment Experiment;
    Experiment.Reset(1);
    while (Experiment.CurrentState().Flux < 10000)
        Experiment.FluxUp();
    for (auto _ : State) {
        std::int64_t Sum = 0;
        auto Text = Experiment.Step(
            kWidth, kHeight, [&Sum](const TArrival& Hit) { Sum += Hit.X + Hit.Y; });
        benchmark::DoNotOptimize(Sum);
        benchmark::DoNotOptimize(Text.data());
    }
    CountElectrons(State);
}
BENCHMARK(StepAtFlux10000ThroughSink);

TExperiment ExperimentAtFlux10000(const TExperimentSetup& Setup)
{
    TExperiment Experiment;
    Experiment.Reset(1);
    while (Experiment.CurrentState().Flux < 10000)
        Experiment.FluxUp();
    Experiment.SetSetup(Setup);
    return Experiment;
}

std::int64_t StepToSink(TExperiment& Experiment)
{
    std::int64_t Sum = 0;
    auto Text
        = Experiment.Step(kWidth, kHeight, [&Sum](const TArrival& Hit) { Sum += Hit.X + Hit.Y; });
    benchmark::DoNotOptimize(Text.data());
    return Sum;
}

// A Step at flux 10000 under Setup, and the standard setup's Step timed in the same iterations:
// Ratio is the setup's time over the standard one's, under the same load of the machine.
void StepAtFlux10000UnderSetup(benchmark::State& State, TExperimentSetup Setup)
{
    using Clock = std::chrono::steady_clock;
    TExperiment Standard = ExperimentAtFlux10000(TExperimentSetup {});
    TExperiment Chosen = ExperimentAtFlux10000(Setup);
    Clock::duration StandardTime {};
    Clock::duration ChosenTime {};
    for (auto _ : State) {
        const auto Start = Clock::now();
        benchmark::DoNotOptimize(StepToSink(Standard));
        const auto Middle = Clock::now();
        benchmark::DoNotOptimize(StepToSink(Chosen));
        ChosenTime += Clock::now() - Middle;
        StandardTime += Middle - Start;
    }
    State.counters["Ratio"]
        = static_cast<double>(ChosenTime.count()) / static_cast<double>(StandardTime.count());
    State.counters["SetupStep"] = benchmark::Counter(
        std::chrono::duration<double>(ChosenTime).count(), benchmark::Counter::kAvgIterations);
}

std::string SetupName(const TExperimentSetup& Setup)
{
    static const char* const kBeams[] = { "Both", "LeftOnly", "RightOnly", "BothMarked" };
    char Modulation[16];
    std::snprintf(Modulation, sizeof Modulation, "%.1f", Setup.Modulation);
    return std::string(kBeams[static_cast<int>(Setup.Beams)]) + "/F"
        + std::to_string(Setup.FringeCount) + "/V" + Modulation
        + (Setup.Timing == TArrivalTiming::Random ? "/Random" : "/Regular");
}

// Every fringe count and modulation with both beams; the blocked and marked beams, which have
// no fringes, at the standard ones; and random timing, whose Poisson count comes on top.
std::vector<TExperimentSetup> BenchedSetups()
{
    std::vector<TExperimentSetup> Setups;
    for (const std::int32_t Fringes : TExperimentSetup::kFringeLadder)
        for (const double Modulation : TExperimentSetup::kModulationLadder)
            Setups.push_back({ TBeams::Both, Fringes, Modulation, TArrivalTiming::Regular });
    for (const TBeams Beams : { TBeams::LeftOnly, TBeams::RightOnly, TBeams::BothMarked })
        Setups.push_back({ Beams, TExperimentSetup::kDefaultFringeCount,
            TExperimentSetup::kDefaultModulation, TArrivalTiming::Regular });
    for (const TBeams Beams : { TBeams::Both, TBeams::LeftOnly, TBeams::BothMarked })
        Setups.push_back({ Beams, 6, 0.5, TArrivalTiming::Random });
    Setups.push_back({ TBeams::Both, TExperimentSetup::kDefaultFringeCount,
        TExperimentSetup::kDefaultModulation, TArrivalTiming::Random });
    return Setups;
}

// One simulated second of the stream at flux 10000 under Setup: ten running ticks of 100 ms, and
// for random timing, when Paced, the electrons due handed out frame by frame between them as
// the window asks for them. Against the standard setup's ten ticks timed in the same iterations.
constexpr double kBenchFrameMs = 16;

std::int64_t StreamSecondToSink(TExperiment& Experiment, bool Paced)
{
    std::int64_t Sum = 0;
    const auto Paint = [&Sum](const TArrival& Hit) { Sum += Hit.X + Hit.Y; };
    for (int Tick = 0; Tick < 10; ++Tick) {
        if (Paced) {
            for (double Offset = kBenchFrameMs; Offset < 100; Offset += kBenchFrameMs)
                Experiment.ArriveUntil(Offset, kWidth, kHeight, Paint);
        }
        benchmark::DoNotOptimize(Experiment.Tick(100, kWidth, kHeight, Paint));
    }
    return Sum;
}

void StreamSecondAtFlux10000UnderSetup(benchmark::State& State, TExperimentSetup Setup, bool Paced)
{
    using Clock = std::chrono::steady_clock;
    TExperiment Standard = ExperimentAtFlux10000(TExperimentSetup {});
    TExperiment Chosen = ExperimentAtFlux10000(Setup);
    Standard.Run();
    Chosen.Run();
    // The stream's first tick starts it.
    Chosen.Tick(100, kWidth, kHeight);
    Clock::duration StandardTime {};
    Clock::duration ChosenTime {};
    for (auto _ : State) {
        const auto Start = Clock::now();
        benchmark::DoNotOptimize(StreamSecondToSink(Standard, false));
        const auto Middle = Clock::now();
        benchmark::DoNotOptimize(StreamSecondToSink(Chosen, Paced));
        ChosenTime += Clock::now() - Middle;
        StandardTime += Middle - Start;
    }
    State.counters["Ratio"]
        = static_cast<double>(ChosenTime.count()) / static_cast<double>(StandardTime.count());
    State.counters["SetupSecond"] = benchmark::Counter(
        std::chrono::duration<double>(ChosenTime).count(), benchmark::Counter::kAvgIterations);
}

// The setups' plain loop, which the fast paths replace: why they are needed.
void PlainLoopUnderSetup(benchmark::State& State, TExperimentSetup Setup)
{
    TUniformSource Source(1);
    for (auto _ : State) {
        std::int64_t Sum = 0;
        TArrivalSampler::SampleEmittedOneByOne(kElectrons, kWidth, kHeight, Setup, Source,
            [&Sum](const TArrival& Hit) { Sum += Hit.X + Hit.Y; });
        benchmark::DoNotOptimize(Sum);
    }
    CountElectrons(State);
}

const bool kSetupBenchmarks = [] {
    for (const TExperimentSetup& Setup : BenchedSetups()) {
        benchmark::RegisterBenchmark(("StepAtFlux10000UnderSetup/" + SetupName(Setup)).c_str(),
            StepAtFlux10000UnderSetup, Setup);
    }
    for (const TBeams Beams : { TBeams::Both, TBeams::LeftOnly }) {
        const TExperimentSetup Random { Beams, TExperimentSetup::kDefaultFringeCount,
            TExperimentSetup::kDefaultModulation, TArrivalTiming::Random };
        benchmark::RegisterBenchmark(
            ("StreamSecondAtFlux10000UnderSetup/" + SetupName(Random)).c_str(),
            StreamSecondAtFlux10000UnderSetup, Random, false);
        benchmark::RegisterBenchmark(
            ("StreamSecondAtFlux10000UnderSetup/" + SetupName(Random) + "/Paced").c_str(),
            StreamSecondAtFlux10000UnderSetup, Random, true);
    }
    for (const TExperimentSetup& Setup :
        { TExperimentSetup { TBeams::Both, 6, 0.5 }, TExperimentSetup { TBeams::Both, 4, 0.0 },
            TExperimentSetup { TBeams::LeftOnly }, TExperimentSetup { TBeams::BothMarked } }) {
        benchmark::RegisterBenchmark(
            ("PlainLoopUnderSetup/" + SetupName(Setup)).c_str(), PlainLoopUnderSetup, Setup);
    }
    return true;
}();

} // namespace

// One decision of the screen's pattern stage on a screen of 20000 hits: the period's scan and
// fit and the visibility, what the screen's description costs each time it is measured.
void PatternStageOn20000Hits(benchmark::State& State)
{
    TExperiment Experiment = ExperimentAtFlux10000(TExperimentSetup {});
    THitTally Tally;
    Tally.Reset(kWidth);
    for (int Second = 0; Second < 2; ++Second)
        Experiment.Step(kWidth, kHeight, [&Tally](const TArrival& Hit) { Tally.Add(Hit); });
    const TFringePeriodMeter Meter(kWidth);
    TPatternStager Stager;
    const double WidthMm = TScreenGeometry::WidthMm(kWidth, kHeight);
    for (auto _ : State) {
        Stager.Reset();
        benchmark::DoNotOptimize(Stager.Next(MeasurePattern(Tally, Meter, kFringes), WidthMm));
    }
}
BENCHMARK(PatternStageOn20000Hits);
