// The pacer of random timing. On a scripted clock, with the window's tick played as Timer1Timer
// plays it (the experiment's tick, the next interval installed, then the pacer told), each call
// of the pacer or of the tick is one turn of the event loop: at flux 1 no turn paints two
// electrons unless their moments lie within one frame, and each is painted within a frame of its
// moment; at high flux a frame's electrons come together, never more than one release a frame;
// after a stall the pacer catches up a frame at a time; no electron comes after Stop; regular
// timing never wakes it; and the pacing changes when electrons are painted, never which. Then the
// real window on its real timer: under random timing the screen changes between ticks, under
// regular timing only at ticks, and nothing arrives after Stop. Milliseconds.
#include "window/ArrivalPacer.h"
#include "GuiTestSupport.h"
#include "tools/buildup/BuildUpWindow.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr int kWidth = kScreenWidth;
constexpr int kHeight = kScreenHeight;
constexpr double kFrameMs = TArrivalPacer::kFrameMs;

TExperimentSetup RandomTiming()
{
    TExperimentSetup Setup;
    Setup.Timing = TArrivalTiming::Random;
    return Setup;
}

// One turn of the event loop: when it ran, whether it was the tick, and the moments it painted.
struct TTurn {
    double WallMs = 0;
    bool Tick = false;
    std::vector<double> Moments;
};

// The experiment, the window's tick timer (never started: the clock is scripted) and the pacer,
// played turn by turn. The experiment's clock and the scripted one both start at 0 and ticks come
// on their grid, so an electron's moment is also the wall time it is due at.
class TScriptedWindow {
public:
    TScriptedWindow(int Flux, const TExperimentSetup& Setup, std::uint32_t Seed)
        : Pacer(
            Model, Ticks, [this](double UntilMs) { Paint(UntilMs); }, nullptr,
            [this] { return NowMs; })
    {
        Model.Reset(Seed);
        Model.SetSetup(Setup);
        WalkToFlux(Model, Flux);
        Model.Run();
        Ticks.setInterval(TForm1::kStartIntervalMs);
        NextTickMs = Ticks.interval();
    }

    // Plays the turns until the clock passes UntilMs. Every StallEvery-th turn the loop is held
    // up for StallMs after it; timers then run in the order they were due.
    void PlayUntil(double UntilMs, int StallEvery = 0, double StallMs = 0)
    {
        while (NowMs < UntilMs) {
            const std::optional<double> Wake = Pacer.WakeAtMs();
            if (Wake && *Wake < NextTickMs) {
                NowMs = std::max(NowMs, *Wake);
                Turns.push_back({ NowMs, false, {} });
                Pacer.Wake();
            } else {
                NowMs = std::max(NowMs, NextTickMs);
                NextTickMs += Ticks.interval();
                Turns.push_back({ NowMs, true, {} });
                const auto Report = Model.Tick(
                    Ticks.interval(), kWidth, kHeight, [this](const TArrival&, double Moment) {
                        Turns.back().Moments.push_back(Moment);
                    });
                if (Report) {
                    // A new interval restarts the timer's period, as Timer1Timer's does.
                    if (Report->Plan.IntervalMs != Ticks.interval()) {
                        Ticks.setInterval(Report->Plan.IntervalMs);
                        NextTickMs = NowMs + Ticks.interval();
                    }
                    Pacer.TickDone();
                }
            }
            if (StallEvery > 0 && Turns.size() % static_cast<std::size_t>(StallEvery) == 0)
                NowMs += StallMs;
        }
    }

    std::vector<double> Moments() const
    {
        std::vector<double> All;
        for (const TTurn& Turn : Turns)
            All.insert(All.end(), Turn.Moments.begin(), Turn.Moments.end());
        return All;
    }
    // Those of the ticks so far, without the ones handed out since the last.
    std::vector<double> TickedSoFar() const
    {
        std::vector<double> All = Moments();
        const double Clock = Model.CurrentState().ElapsedMs;
        All.erase(std::remove_if(
                      All.begin(), All.end(), [Clock](double Moment) { return Moment > Clock; }),
            All.end());
        return All;
    }

    TExperiment Model;
    QTimer Ticks;
    TArrivalPacer Pacer;
    double NowMs = 0;
    double NextTickMs = 0;
    std::vector<TTurn> Turns;

private:
    void Paint(double UntilMs)
    {
        Model.ArriveUntil(UntilMs, kWidth, kHeight,
            [this](const TArrival&, double Moment) { Turns.back().Moments.push_back(Moment); });
    }
};

// The same experiment only ticked: the electrons' moments, in order.
std::vector<double> TickedMoments(
    int Flux, const TExperimentSetup& Setup, std::uint32_t Seed, double UntilMs)
{
    TExperiment Model;
    Model.Reset(Seed);
    Model.SetSetup(Setup);
    WalkToFlux(Model, Flux);
    Model.Run();
    std::vector<double> Moments;
    std::int32_t Interval = TForm1::kStartIntervalMs;
    while (Model.CurrentState().ElapsedMs < UntilMs) {
        const auto Report = Model.Tick(Interval, kWidth, kHeight,
            [&Moments](const TArrival&, double Moment) { Moments.push_back(Moment); });
        Interval = Report->Plan.IntervalMs;
    }
    return Moments;
}

double Span(const TTurn& Turn)
{
    if (Turn.Moments.empty())
        return 0;
    const auto [Low, High] = std::minmax_element(Turn.Moments.begin(), Turn.Moments.end());
    return *High - *Low;
}

} // namespace

class ArrivalPacerTest : public QObject {
    Q_OBJECT

private slots:
    void AtFlux1EachElectronComesOnItsOwnWithinAFrameOfItsMoment()
    {
        constexpr double kRunMs = 3000 * 1000;
        TScriptedWindow Window(1, RandomTiming(), 2027);
        Window.PlayUntil(kRunMs);
        std::size_t Electrons = 0;
        std::size_t Together = 0;
        for (const TTurn& Turn : Window.Turns) {
            QVERIFY2(Span(Turn) <= kFrameMs,
                qPrintable(QStringLiteral("%1 electrons %2 ms apart in the turn at %3 ms")
                               .arg(Turn.Moments.size())
                               .arg(Span(Turn))
                               .arg(Turn.WallMs)));
            for (const double Moment : Turn.Moments) {
                QVERIFY2(Turn.WallMs >= Moment && Turn.WallMs - Moment <= kFrameMs,
                    qPrintable(QStringLiteral("the electron of %1 ms painted at %2 ms")
                                   .arg(Moment)
                                   .arg(Turn.WallMs)));
            }
            Electrons += Turn.Moments.size();
            Together += Turn.Moments.size() > 1;
        }
        QVERIFY(Electrons > 2500);
        // Pairs closer than a frame come together, as they should: about 1.6 % of the gaps.
        QVERIFY(Together > 0);
        QCOMPARE(Window.TickedSoFar(),
            TickedMoments(1, RandomTiming(), 2027, Window.Model.CurrentState().ElapsedMs));
    }

    void AtHighFluxAFramesElectronsComeTogetherAtMostOnceAFrame()
    {
        TScriptedWindow Window(10000, RandomTiming(), 7);
        Window.PlayUntil(5000);
        std::optional<double> LastWake;
        std::size_t Wakes = 0;
        for (const TTurn& Turn : Window.Turns) {
            QVERIFY(Span(Turn) <= kFrameMs);
            if (Turn.Tick || Turn.Moments.empty())
                continue;
            if (LastWake)
                QVERIFY2(Turn.WallMs - *LastWake >= kFrameMs - 1e-9,
                    qPrintable(QStringLiteral("releases at %1 and %2 ms")
                                   .arg(*LastWake)
                                   .arg(Turn.WallMs)));
            LastWake = Turn.WallMs;
            ++Wakes;
        }
        // Six releases a tick of 100 ms, some 50 electrons each.
        QVERIFY(Wakes > 250);
        QCOMPARE(Window.TickedSoFar(),
            TickedMoments(10000, RandomTiming(), 7, Window.Model.CurrentState().ElapsedMs));
    }

    void AfterAStallThePacerCatchesUpAFrameATime()
    {
        TScriptedWindow Window(1000, RandomTiming(), 11);
        Window.PlayUntil(20000, 7, 60);
        std::size_t CatchUps = 0;
        for (std::size_t I = 0; I < Window.Turns.size(); ++I) {
            const TTurn& Turn = Window.Turns[I];
            if (Turn.Tick)
                continue;
            QVERIFY(Span(Turn) <= kFrameMs);
            CatchUps += I > 0 && Turn.WallMs == Window.Turns[I - 1].WallMs;
        }
        QVERIFY(CatchUps > 0);
        QCOMPARE(Window.TickedSoFar(),
            TickedMoments(1000, RandomTiming(), 11, Window.Model.CurrentState().ElapsedMs));
    }

    void NoElectronComesAfterStopAndRunStartsAgainAtTheNextTick()
    {
        TScriptedWindow Window(1000, RandomTiming(), 3);
        Window.PlayUntil(2550);
        Window.Model.Stop();
        const std::size_t Before = Window.Moments().size();
        Window.PlayUntil(4000);
        QCOMPARE(Window.Moments().size(), Before);
        QVERIFY(!Window.Pacer.WakeAtMs());
        Window.Model.Run();
        const std::size_t TurnsAtRun = Window.Turns.size();
        Window.PlayUntil(6000);
        const auto FirstTick
            = std::find_if(Window.Turns.begin() + static_cast<std::ptrdiff_t>(TurnsAtRun),
                Window.Turns.end(), [](const TTurn& Turn) { return Turn.Tick; });
        QVERIFY(FirstTick != Window.Turns.end());
        QVERIFY(FirstTick->Moments.empty());
        QVERIFY(Window.Moments().size() > Before + 1000);
    }

    void RegularTimingNeverWakesIt()
    {
        TScriptedWindow Window(1000, TExperimentSetup {}, 5);
        for (int Tick = 0; Tick < 30; ++Tick) {
            Window.PlayUntil(Window.NextTickMs);
            QVERIFY(!Window.Pacer.WakeAtMs());
        }
        for (const TTurn& Turn : Window.Turns)
            QVERIFY(Turn.Tick);
    }

    // The window on its own timer: the screen changes between ticks under random timing, at the
    // ticks only under regular timing, and Stop ends the arrivals.
    void TheWindowPaintsRandomArrivalsBetweenItsTicks()
    {
        for (const bool Random : { true, false }) {
            TForm1 Form(99);
            if (Random)
                Form.ExperimentSetupChosen(RandomTiming());
            while (Form.Experiment().CurrentState().Flux < 1000)
                Form.SpinButton1UpClick();
            int Changes = 0;
            int Ticks = 0;
            bool Counting = false;
            connect(&Form, &TForm1::ScreenChanged, this, [&] { Changes += Counting; });
            connect(
                Find<QTimer>(Form, "Timer1"), &QTimer::timeout, this, [&] { Ticks += Counting; });
            Form.Run_BTNClick();
            Counting = true;
            if (Random) {
                QTRY_VERIFY_WITH_TIMEOUT(Ticks >= 5 && Changes > Ticks + 10, 20000);
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(Ticks >= 10, 20000);
                Counting = false;
                QCOMPARE(Changes, Ticks);
            }
            Form.Stop_BTNClick();
            const std::int64_t Stopped = Form.Tally().Count();
            const int TicksAtStop = Ticks;
            Counting = true;
            QTRY_VERIFY_WITH_TIMEOUT(Ticks >= TicksAtStop + 5, 20000);
            QCOMPARE(Form.Tally().Count(), Stopped);
        }
    }

    // A build-up series under random timing on the window's own timer: each picture is taken at
    // exactly its count, whoever painted the electron, at the time the readout showed then, and
    // the stream stops at the last count, not one electron later.
    void ABuildUpSeriesTakesItsPicturesAtExactlyTheirCounts()
    {
        TForm1 Form(8);
        Form.ExperimentSetupChosen(RandomTiming());
        while (Form.Experiment().CurrentState().Flux < 10000)
            Form.SpinButton1UpClick();
        const std::vector<std::int64_t> Counts { 1, 10, 1000, 1001, 4321 };
        Form.BuildUpSeriesClick();
        auto* Dialog = Find<TBuildUpDialog>(Form, "BuildUpDialog");
        Find<QLineEdit>(*Dialog, "CountsEdit")->setText(QStringLiteral("1, 10, 1000, 1001, 4321"));
        QTest::mouseClick(Find<QPushButton>(*Dialog, "StartButton"), Qt::LeftButton);
        QVERIFY(Form.Experiment().CurrentState().Running);
        QTRY_VERIFY_WITH_TIMEOUT(!Form.Experiment().CurrentState().Running, 20000);
        QCOMPARE(Form.Tally().Count(), Counts.back());
        QTRY_VERIFY(Form.findChild<TBuildUpWindow*>());
        const std::vector<TPicture>& Panels = Form.findChild<TBuildUpWindow*>()->Panels();
        QCOMPARE(Panels.size(), Counts.size());
        int WhiteBefore = 0;
        for (std::size_t Index = 0; Index < Panels.size(); ++Index) {
            QCOMPARE(Panels[Index].Count, Counts[Index]);
            const int White = CountPixels(
                Panels[Index].Image.convertToFormat(QImage::Format_RGB32), kScreenWhite);
            QVERIFY(White > WhiteBefore);
            WhiteBefore = White;
        }
        QCOMPARE(Panels.back().TimeText, Find<TFitLabel>(Form, "Label2")->text());
    }
};

QTEST_MAIN(ArrivalPacerTest)
#include "ArrivalPacerTest.moc"
