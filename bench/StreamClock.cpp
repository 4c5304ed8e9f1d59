// A running stream at flux 10000 (or another) in the real window, driven by its own timer, for a
// number of wall-clock seconds (60 unless given): how far the simulated clock is from the wall
// clock, and the CPU time per simulated second. With "profile" as the third argument the
// intensity profile is open beside it, with "projector" the projector view full screen on the
// main window's screen, covering it, and with "projector-seen" the same with the main window
// active again in front of it, as when the view stands on a second screen and both are seen;
// with "sound" the electrons are heard (the audio output the system gives, e.g. a PulseAudio
// null sink: bench/sound-cpu.sh).
// Run it on a display, e.g. under Xvfb.
#include "ProcessStats.h"
#include "base/DesignFont.h"
#include "window/Main.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int Argc, char** Argv)
{
    const int WallSeconds = Argc > 1 ? std::atoi(Argv[1]) : 60;
    // Another flux (a ladder value) as the second argument, e.g. 10 for the cost of the ticks
    // themselves with one electron each.
    const int Flux = Argc > 2 ? std::atoi(Argv[2]) : 10000;
    const bool WithProfile = Argc > 3 && std::strcmp(Argv[3], "profile") == 0;
    const bool MainSeen = Argc > 3 && std::strcmp(Argv[3], "projector-seen") == 0;
    const bool WithProjector = MainSeen || (Argc > 3 && std::strcmp(Argv[3], "projector") == 0);
    const bool WithSound = Argc > 3 && std::strcmp(Argv[3], "sound") == 0;
    QApplication Application(Argc, Argv);
    InstallDesignFontSubstitute();
    TForm1 Form1;
    Form1.show();
    // At most the whole ladder's 36 steps either way, so a value off the ladder stops nearby.
    for (int Clicks = 0; Clicks < 36 && Form1.Experiment().CurrentState().Flux < Flux; ++Clicks)
        Form1.SpinButton1UpClick();
    for (int Clicks = 0; Clicks < 36 && Form1.Experiment().CurrentState().Flux > Flux; ++Clicks)
        Form1.SpinButton1DownClick();
    if (WithProfile)
        Form1.IntensityProfileClick();
    if (WithSound) {
        auto* Sound = Form1.findChild<QAction*>(QStringLiteral("SoundAction"));
        Sound->trigger();
        std::printf("sound: %s\n", qPrintable(Sound->text().remove(QLatin1Char('&'))));
    }
    if (WithProjector)
        Form1.ProjectorViewClick();
    if (MainSeen) {
        // Once the window manager has made the view active, the main window takes it back.
        QTimer::singleShot(500, &Form1, [&Form1] {
            Form1.raise();
            Form1.activateWindow();
        });
    }

    QElapsedTimer Wall;
    double CpuAtStart = 0;
    QTimer::singleShot(0, &Form1, [&] {
        Form1.findChild<QPushButton*>(QStringLiteral("Run_BTN"))->click();
        Wall.start();
        CpuAtStart = CpuSeconds();
    });
    QTimer::singleShot(WallSeconds * 1000 + 50, &Application, &QApplication::quit);
    Application.exec();

    const double WallMs = static_cast<double>(Wall.elapsed());
    const double SimulatedMs = Form1.Experiment().CurrentState().ElapsedMs;
    std::printf("wall %.0f ms, simulated %.0f ms, simulated/wall %.4f (%+.2f %%)\n", WallMs,
        SimulatedMs, SimulatedMs / WallMs, 100.0 * (SimulatedMs - WallMs) / WallMs);
    std::printf("CPU %.3f s in all, %.2f ms per simulated second\n", CpuSeconds() - CpuAtStart,
        1000.0 * (CpuSeconds() - CpuAtStart) / (SimulatedMs / 1000.0));
    return 0;
}
