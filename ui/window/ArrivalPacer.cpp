#include "ArrivalPacer.h"

#include "Experiment.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

constexpr double kNsPerMs = 1e6;

TArrivalPacer::TClock SteadyClock()
{
    auto Since = std::make_shared<QElapsedTimer>();
    Since->start();
    return [Since] { return static_cast<double>(Since->nsecsElapsed()) / kNsPerMs; };
}

} // namespace

TArrivalPacer::TArrivalPacer(
    const TExperiment& Model, const QTimer& Ticks, TRelease Release, QObject* Parent, TClock Clock)
    : QObject(Parent), Model(Model), Ticks(Ticks), Release(std::move(Release)),
      Clock(Clock ? std::move(Clock) : SteadyClock()), Waker(new QTimer(this))
{
    Waker->setSingleShot(true);
    Waker->setTimerType(Qt::PreciseTimer);
    connect(Waker, &QTimer::timeout, this, &TArrivalPacer::Wake);
}

// The timer may have fired a little before its handler ran: the offset now is what has passed of
// the interval it fires next.
void TArrivalPacer::TickDone()
{
    IntervalMs = Ticks.interval();
    const int RemainingMs = Ticks.remainingTime();
    AnchorOffsetMs = RemainingMs >= 0 ? std::clamp(IntervalMs - RemainingMs, 0.0, IntervalMs) : 0;
    AnchorMs = Clock();
    Anchored = true;
    Arm();
}

// Never past the interval under way: its end is the next tick's, which brings what is left.
double TArrivalPacer::OffsetNow() const
{
    return std::min(AnchorOffsetMs + (Clock() - AnchorMs), IntervalMs);
}

void TArrivalPacer::Wake()
{
    WakeAt.reset();
    const std::optional<double> Next = Model.NextArrivalMs();
    if (Anchored && Next) {
        const double Now = OffsetNow();
        if (*Next <= Now) {
            LastReleaseMs = Clock();
            Release(std::min(Now, *Next + kFrameMs));
            // An experiment that handed out nothing due waits for the tick, never for a wake.
            if (Model.NextArrivalMs() == Next) {
                Waker->stop();
                return;
            }
        }
    }
    Arm();
}

// Waits for the next electron's moment, but not less than a frame after the last release; one
// already due (a release cut short at a frame) is released at once. The timer counts whole
// milliseconds, so the wait is rounded up: never woken before the moment.
void TArrivalPacer::Arm()
{
    const std::optional<double> Next = Model.NextArrivalMs();
    if (!Anchored || !Next || *Next > IntervalMs) {
        Waker->stop();
        WakeAt.reset();
        return;
    }
    const double Now = Clock();
    const double Ahead = *Next - OffsetNow();
    const double Wait = Ahead <= 0 ? 0 : std::ceil(std::max(Ahead, LastReleaseMs + kFrameMs - Now));
    WakeAt = Now + Wait;
    Waker->start(static_cast<int>(Wait));
}
