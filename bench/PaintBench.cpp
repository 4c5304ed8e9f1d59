// The paint path of a Step at flux 10000 (sampling, drawing 10000 dots into the screen image,
// one update) against the model's own cost of the same Step, with the intensity profile open, and
// with the projector view open and closed. Runs on the offscreen platform unless QT_QPA_PLATFORM
// says otherwise, on a screen of 1600 x 900, where the projector view shows each pixel as 2 x 2.
#include "Experiment.h"
#include "ScreenGeometry.h"
#include "base/DesignFont.h"
#include "tools/profile/ProfileWindow.h"
#include "tools/projector/ProjectorView.h"
#include "window/Main.h"

#include <QApplication>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kWidth = TScreenGeometry::kLayoutWidth;
constexpr int kHeight = TScreenGeometry::kLayoutHeight;
constexpr int kFluxUpClicksTo10000 = 19;

void ModelStepAtFlux10000(benchmark::State& State)
{
    TExperiment Experiment;
    Experiment.Reset(1);
    for (int I = 0; I < kFluxUpClicksTo10000; ++I)
        Experiment.FluxUp();
    for (auto _ : State) {
        int Sum = 0;
        auto Text = Experiment.Step(kWidth, kHeight, [&Sum](const TArrival& Hit) { Sum += Hit.X; });
        benchmark::DoNotOptimize(Sum);
        benchmark::DoNotOptimize(Text.data());
    }
}
BENCHMARK(ModelStepAtFlux10000);

// Range(0): 0 stops after the update request, 1 also lets the repaint reach the window.
void WindowStepAtFlux10000(benchmark::State& State)
{
    TForm1 Form(1);
    Form.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    Form.show();
    for (int I = 0; I < kFluxUpClicksTo10000; ++I)
        Form.SpinButton1UpClick();
    QCoreApplication::processEvents();
    const bool WithRepaint = State.range(0) == 1;
    for (auto _ : State) {
        Form.StepBtnClick();
        if (WithRepaint)
            QCoreApplication::processEvents();
    }
}
BENCHMARK(WindowStepAtFlux10000)->Arg(0)->Arg(1);

// The same Step with the repaint while the intensity profile is open. Range(0): 0 runs the
// Steps back to back, so the profile's redraws, at most ten a second, fall into the repaints of
// whichever Steps they follow; 1 spaces the Steps out as clicks are, untimed in between, so
// every Step brings its own redraw of the profile. Range(1): 1 makes the screen one of two
// setups (the left beam only, then the right beam only, whose curve adds the two) with a
// histogram kept as reference, 0 leaves the standard setup alone.
void WindowStepAtFlux10000WithProfile(benchmark::State& State)
{
    TForm1 Form(1);
    Form.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    Form.show();
    Form.IntensityProfileClick();
    for (int I = 0; I < kFluxUpClicksTo10000; ++I)
        Form.SpinButton1UpClick();
    QCoreApplication::processEvents();
    auto* Profile = Form.findChild<TProfileWindow*>();
    if (State.range(1) == 1) {
        Form.StepBtnClick();
        Profile->ReferenceClick();
        Form.ExperimentSetupChosen({ .Beams = TBeams::LeftOnly });
        Form.StepBtnClick();
        Form.ExperimentSetupChosen({ .Beams = TBeams::RightOnly });
        QCoreApplication::processEvents();
    }
    const bool Spaced = State.range(0) == 1;
    for (auto _ : State) {
        if (Spaced) {
            State.PauseTiming();
            QThread::msleep(TProfileWindow::kMinRedrawIntervalMs + 10);
            State.ResumeTiming();
        }
        Form.StepBtnClick();
        QCoreApplication::processEvents();
    }
    State.counters["redraws"] = Profile->RedrawCount();
}
BENCHMARK(WindowStepAtFlux10000WithProfile)->Args({ 0, 0 })->Args({ 0, 1 });
BENCHMARK(WindowStepAtFlux10000WithProfile)->Args({ 1, 0 })->Args({ 1, 1 })->Iterations(40);

// The Step with its repaint, the projector view closed (Range(0) 0) or open full screen (1), or
// open in the exposure (2), whose every redraw makes the whole picture anew. The
// Steps are spaced out as clicks are, untimed in between, so that with the view open each one
// brings its own redraw of the view, timed up to the view's repaint.
void WindowStepAtFlux10000Projector(benchmark::State& State)
{
    TForm1 Form(1);
    Form.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    Form.show();
    for (int I = 0; I < kFluxUpClicksTo10000; ++I)
        Form.SpinButton1UpClick();
    TProjectorView* View = State.range(0) >= 1 ? ShowProjectorView(Form) : nullptr;
    if (State.range(0) == 2) {
        QKeyEvent Exposure(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier);
        QCoreApplication::sendEvent(View, &Exposure);
    }
    QCoreApplication::processEvents();
    for (auto _ : State) {
        State.PauseTiming();
        QThread::msleep(TProjectorView::kMinRedrawIntervalMs + 10);
        State.ResumeTiming();
        Form.StepBtnClick();
        QCoreApplication::processEvents();
        // The view's redraw is due at once; it asks for its repaint, which the next pass brings.
        while (View && View->RedrawPending())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    if (View)
        State.counters["redraws"] = View->RedrawCount();
}
BENCHMARK(WindowStepAtFlux10000Projector)->Arg(0)->Iterations(40);
BENCHMARK(WindowStepAtFlux10000Projector)->Arg(1)->Iterations(40);
BENCHMARK(WindowStepAtFlux10000Projector)->Arg(2)->Iterations(40);

} // namespace

int main(int Argc, char** Argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" VELMORA_BENCH_SCREEN, 0);
    QApplication Application(Argc, Argv);
    InstallDesignFontSubstitute();
    benchmark::Initialize(&Argc, Argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
