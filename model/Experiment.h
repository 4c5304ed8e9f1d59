// The experiment controller: every command of the user and every timer tick, each returning
// what the window must show (texts, the next timer interval, the arrivals to paint).
// Width and Height are the detection screen's size in pixels at the moment of the call.
//
// The experiment setup (ExperimentSetup.h) decides what the electrons meet on their way. Ticks
// and Steps emit the electrons their timing gives, and the time readout and the tick plan are the
// same whatever the setup: regular timing emits the plan's count each tick and Flux each Step;
// random timing a Poisson count with mean Flux × the interval that fired (Flux for a Step). With
// a beam blocked about half of the emitted electrons are detected, and only those are painted.
// "Add 1 el." always paints exactly one electron: the ones a blocker stops before it leave no
// trace but their draws.
#pragma once

#include "Arrival.h"
#include "ArrivalSampler.h"
#include "ExperimentSetup.h"
#include "ExperimentState.h"
#include "FluxLadder.h"
#include "PoissonCount.h"
#include "UniformSource.h"

#include <cstdint>
#include <optional>
#include <string>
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
    static constexpr std::int32_t kFringeCount = TExperimentSetup::kDefaultFringeCount;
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

    // The setup from the next arrival on, running or not; the screen and the clock stay as they
    // are, Clear keeps it and Reset restores the standard one. A modulation outside 0 … 1 is
    // taken as the nearer end (0 for no number). State's FringeCount follows it.
    void SetSetup(const TExperimentSetup& NewSetup);
    const TExperimentSetup& Setup() const { return Chosen; }

    // Nothing happens while stopped. Otherwise the clock takes the interval that fired, and
    // the detected arrivals of the electrons emitted go to Paint as they are accepted.
    template <SetupArrivalSink Sink>
    std::optional<TTickReport> Tick(
        std::int32_t FiredIntervalMs, std::int32_t Width, std::int32_t Height, Sink&& Paint)
    {
        if (!State.Running)
            return std::nullopt;
        State.ElapsedMs += FiredIntervalMs;
        TTickReport Report { TimeReadout(), PlanTick(State.Flux) };
        const std::int32_t Emitted = Chosen.Timing == TArrivalTiming::Regular
            ? Report.Plan.Count
            : TPoissonCount::Draw(
                static_cast<double>(State.Flux) * FiredIntervalMs / kMsPerSecond, Source);
        TArrivalSampler::SampleEmitted(Emitted, Width, Height, Chosen, Source, Paint);
        return Report;
    }
    std::optional<TTickResult> Tick(
        std::int32_t FiredIntervalMs, std::int32_t Width, std::int32_t Height);

    // One simulated second: Flux electrons emitted (a Poisson count of mean Flux when the timing
    // is random), then the clock moves on by 1000 ms.
    template <SetupArrivalSink Sink>
    std::string Step(std::int32_t Width, std::int32_t Height, Sink&& Paint)
    {
        const std::int32_t Emitted = Chosen.Timing == TArrivalTiming::Regular
            ? State.Flux
            : TPoissonCount::Draw(static_cast<double>(State.Flux), Source);
        TArrivalSampler::SampleEmitted(Emitted, Width, Height, Chosen, Source, Paint);
        State.ElapsedMs += kStepMs;
        return TimeReadout();
    }
    TStepResult Step(std::int32_t Width, std::int32_t Height);

    TArrival AddOne(std::int32_t Width, std::int32_t Height);

    static TTickPlan PlanTick(std::int32_t Flux) { return PlanTickFor(Flux); }
    std::string TimeReadout() const;
    std::string FluxReadout() const;

    const TExperimentState& CurrentState() const { return State; }
    // The source as it stands, for twins and checks that must continue its sequence.
    const TUniformSource& CurrentSource() const { return Source; }

private:
    static constexpr double kMsPerSecond = 1000;

    void ResetState();

    TExperimentState State;
    TExperimentSetup Chosen;
    TUniformSource Source;
};
