// The exposure count's cost: the heap its counters take at the screen's sizes (measured by the
// allocator, beside what the count says of itself), a hit counted, and the brightness of a
// whole picture made at 10⁶ electrons. Sizes in pixels of the detection screen.
#include "ArrivalSampler.h"
#include "ExposureCount.h"
#include "ScreenGeometry.h"
#include "UniformSource.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t kSeed = 4711;
constexpr int kFringes = 4;

// The heap in use, as glibc's allocator counts it: small blocks and mapped large ones.
double HeapBytes()
{
    const struct mallinfo2 Info = mallinfo2();
    return static_cast<double>(Info.uordblks + Info.hblkhd);
}

// The counters of a blank screen Width × Height: the heap they take, the allocator's word.
void CountersOnTheHeap(benchmark::State& State)
{
    const auto Width = static_cast<std::int32_t>(State.range(0));
    const auto Height = static_cast<std::int32_t>(State.range(1));
    double Taken = 0;
    std::size_t Said = 0;
    for (auto _ : State) {
        const double Before = HeapBytes();
        TExposureCount Count;
        Count.Reset(Width, Height);
        benchmark::DoNotOptimize(Count.HitsAt(Width / 2, Height / 2));
        Taken = HeapBytes() - Before;
        Said = Count.MemoryBytes();
    }
    State.counters["heap_bytes"] = Taken;
    State.counters["counters_bytes"] = static_cast<double>(Said);
    State.counters["bytes_per_pixel"] = Taken / (static_cast<double>(Width) * Height);
}
// The laid-out screen; maximised on 1366 × 768, 1920 × 1080 and 3840 × 2160.
BENCHMARK(CountersOnTheHeap)
    ->Args({ TScreenGeometry::kLayoutWidth, TScreenGeometry::kLayoutHeight })
    ->Args({ 1351, 620 })
    ->Args({ 1905, 930 })
    ->Args({ 3825, 2010 })
    ->Iterations(1);

std::vector<TArrival> Arrivals(std::int32_t Count)
{
    TUniformSource Source(kSeed);
    std::vector<TArrival> Hits;
    Hits.reserve(static_cast<std::size_t>(Count));
    TArrivalSampler::SampleArrivals(Count, TScreenGeometry::kLayoutWidth,
        TScreenGeometry::kLayoutHeight, kFringes, Source,
        [&Hits](const TArrival& Hit) { Hits.push_back(Hit); });
    return Hits;
}

// One second at the highest flux, counted hit by hit as the window counts its dots.
void AddTenThousandHits(benchmark::State& State)
{
    const std::vector<TArrival> Hits = Arrivals(10000);
    TExposureCount Count;
    Count.Reset(TScreenGeometry::kLayoutWidth, TScreenGeometry::kLayoutHeight);
    for (auto _ : State) {
        for (const TArrival& Hit : Hits)
            Count.Add(Hit);
        benchmark::DoNotOptimize(Count.MaxExposure());
    }
    State.SetItemsProcessed(State.iterations() * static_cast<std::int64_t>(Hits.size()));
}
BENCHMARK(AddTenThousandHits);

// The brightness of every pixel of the laid-out screen at 10⁶ electrons: what each redraw of
// the projector view in the exposure and each exposure picture costs before it is an image.
void LevelsAtAMillion(benchmark::State& State)
{
    TExposureCount Count;
    Count.Reset(TScreenGeometry::kLayoutWidth, TScreenGeometry::kLayoutHeight);
    for (const TArrival& Hit : Arrivals(1000000))
        Count.Add(Hit);
    for (auto _ : State)
        benchmark::DoNotOptimize(ExposureLevels(Count).data());
    State.counters["max_exposure"] = static_cast<double>(Count.MaxExposure());
}
BENCHMARK(LevelsAtAMillion)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
