#include "Experiment.h"

#include "Readout.h"

#include <algorithm>

std::string TExperiment::Reset()
{
    Source.SeedFromClock();
    ResetState();
    return FluxReadout();
}

std::string TExperiment::Reset(std::uint32_t Seed)
{
    Source.Seed(Seed);
    ResetState();
    return FluxReadout();
}

void TExperiment::ResetState()
{
    Chosen = TExperimentSetup {};
    State = TExperimentState { false, kStartFlux, kFringeCount, 0 };
    Stream.Halt();
    IntervalUnderWayMs = kStreamIntervalMs;
    StopsAtOnce = false;
}

// A change of timing ends the stream under way: random timing starts afresh at the next tick.
void TExperiment::SetSetup(const TExperimentSetup& NewSetup)
{
    if (NewSetup.Timing != Chosen.Timing)
        Stream.Halt();
    Chosen = NewSetup;
    Chosen.Modulation = NewSetup.Modulation >= 0 ? std::min(NewSetup.Modulation, 1.0) : 0.0;
    State.FringeCount = Chosen.FringeCount;
}

std::string TExperiment::Clear()
{
    State.ElapsedMs = 0;
    return TimeReadout();
}

std::string TExperiment::FluxUp()
{
    State.Flux = FluxAbove(State.Flux);
    return FluxReadout();
}

std::string TExperiment::FluxDown()
{
    State.Flux = FluxBelow(State.Flux);
    return FluxReadout();
}

std::optional<TTickResult> TExperiment::Tick(
    std::int32_t FiredIntervalMs, std::int32_t Width, std::int32_t Height)
{
    std::vector<TArrival> Arrivals;
    auto Report = Tick(FiredIntervalMs, Width, Height,
        [&Arrivals](const TArrival& Hit) { Arrivals.push_back(Hit); });
    if (!Report)
        return std::nullopt;
    return TTickResult { std::move(*Report), std::move(Arrivals) };
}

TStepResult TExperiment::Step(std::int32_t Width, std::int32_t Height)
{
    TStepResult Result;
    Result.Arrivals.reserve(static_cast<std::size_t>(State.Flux));
    Result.TimeText
        = Step(Width, Height, [&Result](const TArrival& Hit) { Result.Arrivals.push_back(Hit); });
    return Result;
}

// One electron emitted after the other until one is detected; only a blocker stops any.
TArrival TExperiment::AddOne(std::int32_t Width, std::int32_t Height)
{
    TArrival Hit;
    while (TArrivalSampler::SampleEmitted(1, Width, Height, Chosen, Source,
               [&Hit](const TArrival& Detected) { Hit = Detected; })
        == 0) { }
    return Hit;
}

std::string TExperiment::TimeReadout() const
{
    return TimeReadoutText(State.ElapsedMs, Readouts);
}

std::string TExperiment::FluxReadout() const
{
    return FluxReadoutText(State.Flux, Readouts);
}
