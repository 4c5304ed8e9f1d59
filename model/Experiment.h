// The experiment controller: every command of the user and every timer tick, each returning
// what the window must show (texts, the next timer interval, the arrivals to paint).
// Width and Height are the detection screen's size in pixels at the moment of the call.
#pragma once

#include "Arrival.h"
#include "ArrivalSampler.h"
#include "ExperimentState.h"
#include "FluxLadder.h"
#include "Readout.h"
#include "UniformSource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What a running tick asks of the window besides painting the arrivals.
struct TTickReport {
    std::string TimeText;
    TTickPlan Plan;
};

struct TTickResult : TTickReport {
    std::vector<TArrival> Arrivals;
};

struct TStepResult {
    std::vector<TArrival> Arrivals;
    std::string TimeText;
};

class TExperiment {
public:
    static constexpr std::int32_t kStartFlux = 100;
    static constexpr std::int32_t kFringeCount = 4;
    static constexpr double kStepMs = 1000;

    // Seeds the source from the clock and returns the flux text.
    std::string Reset();
    // The same with a fixed seed, for reproducible runs.
    std::string Reset(std::uint32_t Seed);

    void Run() { State.Running = true; }
    void Stop() { State.Running = false; }
    std::string Clear();
    std::string FluxUp();
    std::string FluxDown();

    // Nothing happens while stopped. Otherwise the clock takes the interval that fired, and
    // the plan's arrivals go to Paint as they are accepted.
    template <ArrivalSink Sink>
    std::optional<TTickReport> Tick(
        std::int32_t FiredIntervalMs, std::int32_t Width, std::int32_t Height, Sink&& Paint)
    {
        if (!State.Running)
            return std::nullopt;
        State.ElapsedMs += FiredIntervalMs;
        TTickReport Report { TimeReadout(), PlanTick(State.Flux) };
        TArrivalSampler::SampleArrivals(
            Report.Plan.Count, Width, Height, State.FringeCount, Source, Paint);
        return Report;
    }
    std::optional<TTickResult> Tick(
        std::int32_t FiredIntervalMs, std::int32_t Width, std::int32_t Height);

    // One simulated second: Flux arrivals, then the clock moves on by 1000 ms.
    template <ArrivalSink Sink>
    std::string Step(std::int32_t Width, std::int32_t Height, Sink&& Paint)
    {
        TArrivalSampler::SampleArrivals(
            State.Flux, Width, Height, State.FringeCount, Source, Paint);
        State.ElapsedMs += kStepMs;
        return TimeReadout();
    }
    TStepResult Step(std::int32_t Width, std::int32_t Height);

    TArrival AddOne(std::int32_t Width, std::int32_t Height);

    static TTickPlan PlanTick(std::int32_t Flux) { return PlanTickFor(Flux); }
    // The readouts every operation returns, in the formats last set (English at first).
    std::string TimeReadout() const;
    std::string FluxReadout() const;
    void SetReadoutFormats(TReadoutFormats Formats) { Readouts = std::move(Formats); }
    const TReadoutFormats& ReadoutFormats() const { return Readouts; }

    const TExperimentState& CurrentState() const { return State; }

private:
    void ResetState();

    TExperimentState State;
    TUniformSource Source;
    TReadoutFormats Readouts;
};
