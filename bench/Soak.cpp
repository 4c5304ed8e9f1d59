// One simulated hour at flux 10000 in the real window (36 000 ticks, 3.6 x 10^7 dots), the ticks
// driven as fast as they can go: resident memory after warm-up and at the end, the final time
// readout, and the CPU time per simulated second. Offscreen unless QT_QPA_PLATFORM says otherwise.
#include "ProcessStats.h"
#include "base/DesignFont.h"
#include "controls/FitLabel.h"
#include "window/Main.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int Argc, char** Argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int Ticks = Argc > 1 ? std::atoi(Argv[1]) : 36000;
    constexpr int kWarmUpTicks = 1000;
    QApplication Application(Argc, Argv);
    InstallDesignFontSubstitute();
    TForm1 Form1;
    // The loop below drives every tick; the timer's own ticks go nowhere (Run restarts it).
    QObject::disconnect(
        Form1.findChild<QTimer*>(QStringLiteral("Timer1")), &QTimer::timeout, &Form1, nullptr);
    Form1.show();
    for (int I = 0; I < 19; ++I)
        Form1.SpinButton1UpClick();
    Form1.findChild<QPushButton*>(QStringLiteral("Run_BTN"))->click();

    double ResidentAfterWarmUp = 0;
    double CpuAfterWarmUp = 0;
    for (int Tick = 0; Tick < Ticks; ++Tick) {
        if (Tick == kWarmUpTicks) {
            ResidentAfterWarmUp = ResidentMegabytes();
            CpuAfterWarmUp = CpuSeconds();
        }
        Form1.Timer1Timer();
    }
    QCoreApplication::processEvents();

    const double SimulatedSeconds = (Ticks - kWarmUpTicks) * 0.1;
    std::printf("ticks %d, dots %lld\n", Ticks, 1000LL * Ticks);
    std::printf("resident after %d warm-up ticks %.2f MB, at the end %.2f MB, growth %.3f MB\n",
        kWarmUpTicks, ResidentAfterWarmUp, ResidentMegabytes(),
        ResidentMegabytes() - ResidentAfterWarmUp);
    std::printf("time readout at the end: \"%s\"\n",
        qPrintable(Form1.findChild<TFitLabel*>(QStringLiteral("Label2"))->text()));
    std::printf("CPU %.2f ms per simulated second\n",
        1000.0 * (CpuSeconds() - CpuAfterWarmUp) / SimulatedSeconds);
    return 0;
}
