// Random arrival times on the screen. Between two ticks of the window's timer the experiment's
// Poisson process brings its electrons at their own moments: the pacer wakes when the next is due
// and has the window paint what the experiment hands out for that moment. At most one release a
// frame, and none spanning more than a frame of the electrons' times: at low flux each dot comes
// on its own within a frame of its time, at high flux a frame's dots come together, and a late
// wake catches up a frame at a time. The experiment decides the times; the pacer only names the
// moment. Milliseconds; an offset is the time past the experiment's clock at the last tick.
#pragma once

#include <QObject>

#include <functional>
#include <limits>
#include <optional>

class QTimer;
class TExperiment;

class TArrivalPacer : public QObject {
    Q_OBJECT

public:
    // About one refresh of a 60 Hz screen.
    static constexpr double kFrameMs = 16;
    // Milliseconds on a clock that never goes back; tests script it.
    using TClock = std::function<double()>;
    // The window paints the electrons due by the offset and shows them.
    using TRelease = std::function<void(double UntilMs)>;

    // Ticks is the window's timer; the pacer reads its interval and how soon it fires next.
    TArrivalPacer(const TExperiment& Model, const QTimer& Ticks, TRelease Release,
        QObject* Parent = nullptr, TClock Clock = {});

    // After a running tick, once its next interval is installed: the interval under way begins.
    void TickDone();
    // The moment on the clock the pacer waits for, if it waits.
    std::optional<double> WakeAtMs() const { return WakeAt; }

public slots:
    // Releases what is due, then waits for the next.
    void Wake();

private:
    double OffsetNow() const;
    void Arm();

    const TExperiment& Model;
    const QTimer& Ticks;
    TRelease Release;
    TClock Clock;
    QTimer* Waker = nullptr;
    bool Anchored = false;
    // The clock and the offset at the start of the interval under way, and its length.
    double AnchorMs = 0;
    double AnchorOffsetMs = 0;
    double IntervalMs = 0;
    double LastReleaseMs = -std::numeric_limits<double>::infinity();
    std::optional<double> WakeAt;
};
