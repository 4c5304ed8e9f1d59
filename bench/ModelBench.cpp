// The cost of sampling one second at flux 10000 on the 777 x 409 screen, beside the bare
// loop of the same draws and cosines, which is the floor for this rejection sampler.
#include "ArrivalSampler.h"
#include "Experiment.h"
#include "UniformSource.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

namespace {

constexpr int kWidth = 777;
constexpr int kHeight = 409;
constexpr int kFringes = 4;
constexpr int kElectrons = 10000;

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
    State.SetItemsProcessed(State.iterations() * kElectrons);
}
BENCHMARK(BareLoopFloor);

void SampleArrivalsToSink(benchmark::State& State)
{
    TUniformSource Source(1);
    for (auto _ : State) {
        std::int64_t Sum = 0;
        TArrivalSampler::SampleArrivals(kElectrons, kWidth, kHeight, kFringes, Source,
            [&Sum](const TArrival& Hit) { Sum += Hit.X + Hit.Y; });
        benchmark::DoNotOptimize(Sum);
    }
    State.SetItemsProcessed(State.iterations() * kElectrons);
}
BENCHMARK(SampleArrivalsToSink);

void SampleArrivalsToVector(benchmark::State& State)
{
    TUniformSource Source(1);
    for (auto _ : State) {
        auto Arrivals
            = TArrivalSampler::SampleArrivals(kElectrons, kWidth, kHeight, kFringes, Source);
        benchmark::DoNotOptimize(Arrivals.data());
    }
    State.SetItemsProcessed(State.iterations() * kElectrons);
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
    State.SetItemsProcessed(State.iterations() * kElectrons);
}
BENCHMARK(StepAtFlux10000ThroughSink);

} // namespace
