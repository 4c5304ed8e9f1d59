// The experiment controller: every command of the user and every timer tick, each returning
// what the window must show (texts, the next timer interval, the arrivals to paint).
// Width and Height are the detection screen's size in pixels at the moment of the call.
//
// The experiment setup (ExperimentSetup.h) decides what the electrons meet on their way. Ticks
// and Steps emit the electrons their timing gives, and the time readout and the tick plan are the
// same whatever the setup. Regular timing emits the plan's count each tick and Flux each Step.
// Random timing is a Poisson process in time (ArrivalProcess.h): every electron has its own
// moment, and between two ticks ArriveUntil hands the window those due by the moment it names,
// so each can be painted when it comes; a tick emits the rest of the interval that fired. The
// process starts at the first running tick (the interval in which Run came brings none), a Stop
// ends it at once, a flux change takes effect from the next tick, as the plan's does, and a Step
// is a second of its own, all at once: a Poisson count of mean Flux. With a beam blocked about half
// of the emitted electrons are detected, and only those are painted. "Add 1 el." always paints
// exactly one electron: the ones a blocker stops before it leave no trace but their draws.
#pragma once

#include "Arrival.h"
#include "ArrivalProcess.h"
#include "ArrivalSampler.h"
#include "ExperimentSetup.h"
#include "ExperimentState.h"
#include "FluxLadder.h"
#include "PoissonCount.h"
#include "Readout.h"
#include "SingleArrivalSampler.h"
#include "UniformSource.h"

#include <algorithm>
#include <concepts>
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

// A sink that also hears each electron's moment: milliseconds on the experiment's clock. Under
// regular timing that is the clock after the tick that brings it.
template <typename Sink>
concept TimedArrivalSink = std::invocable<Sink&, const TArrival&, double>;

template <typename Sink>
concept ExperimentArrivalSink = SetupArrivalSink<Sink> || TimedArrivalSink<Sink>;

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
    // Under random timing no electron comes after it, not even one of the interval under way.
    void Stop()
    {
        State.Running = false;
        Stream.Halt();
    }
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
    template <ExperimentArrivalSink Sink>
    std::optional<TTickReport> Tick(
        std::int32_t FiredIntervalMs, std::int32_t Width, std::int32_t Height, Sink&& Paint)
    {
        if (!State.Running)
            return std::nullopt;
        State.ElapsedMs += FiredIntervalMs;
        TTickReport Report { TimeReadout(), PlanTick(State.Flux) };
        if (Chosen.Timing == TArrivalTiming::Regular && StopsAtOnce) {
            EmitWhileRunning(Report.Plan.Count, State.ElapsedMs, Width, Height, Paint);
        } else if (Chosen.Timing == TArrivalTiming::Regular) {
            if constexpr (TimedArrivalSink<Sink>) {
                const double Moment = State.ElapsedMs;
                TArrivalSampler::SampleEmitted(Report.Plan.Count, Width, Height, Chosen, Source,
                    [&Paint, Moment](const TArrival& Hit) { Paint(Hit, Moment); });
            } else {
                TArrivalSampler::SampleEmitted(
                    Report.Plan.Count, Width, Height, Chosen, Source, Paint);
            }
        } else {
            EmitDue(FiredIntervalMs, State.ElapsedMs - FiredIntervalMs, Width, Height, Paint);
            GoIntoNextInterval(FiredIntervalMs);
        }
        IntervalUnderWayMs = Report.Plan.IntervalMs;
        return Report;
    }
    std::optional<TTickResult> Tick(
        std::int32_t FiredIntervalMs, std::int32_t Width, std::int32_t Height);

    // Random timing between ticks: the electrons due by OffsetMs past the clock (at most the
    // interval the last tick planned) go to Paint, each as it is accepted. Nothing while
    // stopped, under regular timing, or before the stream's first tick. Returns how many were
    // painted.
    template <ExperimentArrivalSink Sink>
    std::int32_t ArriveUntil(double OffsetMs, std::int32_t Width, std::int32_t Height, Sink&& Paint)
    {
        if (Chosen.Timing != TArrivalTiming::Random)
            return 0;
        return EmitDue(std::min(OffsetMs, static_cast<double>(IntervalUnderWayMs)), State.ElapsedMs,
            Width, Height, Paint);
    }
    // The moment of the next electron of random timing as an offset past the clock, while one is
    // pending (running, random timing, after the stream's first tick).
    std::optional<double> NextArrivalMs() const
    {
        if (!State.Running || Chosen.Timing != TArrivalTiming::Random)
            return std::nullopt;
        return Stream.NextMs();
    }

    // One simulated second: Flux electrons emitted, then the clock moves on by 1000 ms. Under
    // random timing the count a second of the Poisson process brings, of mean Flux, drawn at
    // once: the electrons land together, so their moments are not drawn. The stream under way is
    // not touched: the second comes in between.
    template <SetupArrivalSink Sink>
    std::string Step(std::int32_t Width, std::int32_t Height, Sink&& Paint)
    {
        const std::int32_t Emitted = Chosen.Timing == TArrivalTiming::Regular
            ? State.Flux
            : TPoissonCount::Draw(static_cast<double>(State.Flux), Source);
        if (StopsAtOnce && State.Running)
            EmitWhileRunning(Emitted, State.ElapsedMs + kStepMs, Width, Height, Paint);
        else
            TArrivalSampler::SampleEmitted(Emitted, Width, Height, Chosen, Source, Paint);
        State.ElapsedMs += kStepMs;
        return TimeReadout();
    }
    TStepResult Step(std::int32_t Width, std::int32_t Height);

    TArrival AddOne(std::int32_t Width, std::int32_t Height);

    // While on, a Stop inside Paint also ends a regular tick, or a Step begun running, at once,
    // as it always ends random timing's stream: a build-up series stops at exactly its last
    // count. The electrons then come one at a time, the same ones in the same order as in one
    // go, since the samplers draw exactly what each electron needs; only where they end differs.
    // Off, as from Reset, ticks and Steps emit in one go, draw for draw as ever.
    void SetStopsAtOnce(bool Stops) { StopsAtOnce = Stops; }

    static TTickPlan PlanTick(std::int32_t Flux) { return PlanTickFor(Flux); }
    // The readouts every operation returns, in the formats last set (English at first).
    std::string TimeReadout() const;
    std::string FluxReadout() const;
    void SetReadoutFormats(TReadoutFormats Formats) { Readouts = std::move(Formats); }
    const TReadoutFormats& ReadoutFormats() const { return Readouts; }

    const TExperimentState& CurrentState() const { return State; }
    // The source as it stands, for twins and checks that must continue its sequence.
    const TUniformSource& CurrentSource() const { return Source; }

private:
    // The electrons of random timing due by UntilMs past the clock, each at its moment BaseMs +
    // its offset: an electron's position draws, then the gap to the next. A Stop inside Paint
    // ends it.
    template <typename Sink>
    std::int32_t EmitDue(
        double UntilMs, double BaseMs, std::int32_t Width, std::int32_t Height, Sink& Paint)
    {
        std::int32_t Painted = 0;
        while (State.Running && Stream.Live() && *Stream.NextMs() <= UntilMs) {
            const double Moment = BaseMs + *Stream.NextMs();
            Painted += TSingleArrivalSampler::SampleEmitted(Width, Height, Chosen, Source,
                [&Paint, Moment](const TArrival& Hit, TBeamPath Path) {
                    if constexpr (TimedArrivalSink<Sink>)
                        Paint(Hit, Moment);
                    else if constexpr (PathArrivalSink<Sink>)
                        Paint(Hit, Path);
                    else
                        Paint(Hit);
                });
            Stream.Advance(Source);
        }
        return Painted;
    }

    // Emitted electrons one at a time while running, each at Moment if Paint asks for it.
    template <typename Sink>
    void EmitWhileRunning(
        std::int32_t Emitted, double Moment, std::int32_t Width, std::int32_t Height, Sink& Paint)
    {
        for (std::int32_t Electron = 0; Electron < Emitted && State.Running; ++Electron)
            TSingleArrivalSampler::SampleEmitted(Width, Height, Chosen, Source,
                [&Paint, Moment](const TArrival& Hit, TBeamPath Path) {
                    if constexpr (TimedArrivalSink<Sink>)
                        Paint(Hit, Moment);
                    else if constexpr (PathArrivalSink<Sink>)
                        Paint(Hit, Path);
                    else
                        Paint(Hit);
                });
    }

    // After a running tick of random timing: the stream goes on past the interval that fired, or
    // starts afresh at the rate the flux now asks for (memoryless, so nothing is lost).
    void GoIntoNextInterval(double FiredIntervalMs)
    {
        if (!State.Running)
            return;
        const auto Flux = static_cast<double>(State.Flux);
        if (Stream.Live() && Stream.Flux() == Flux) {
            Stream.Shift(FiredIntervalMs);
            return;
        }
        Stream.Start(Flux, Source);
    }

    void ResetState();

    TExperimentState State;
    TExperimentSetup Chosen;
    TUniformSource Source;
    TReadoutFormats Readouts;
    TArrivalProcess Stream;
    bool StopsAtOnce = false;
    // The interval the last running tick planned: the one under way.
    std::int32_t IntervalUnderWayMs = kStreamIntervalMs;
};
