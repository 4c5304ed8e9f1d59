// The measured fringe period as a statistic, in a table: for each setup and electron count, the
// share of fixed-seed runs that show a period and, among them, the share whose period ± error
// holds the truth W/F, and the mean period's offset from it in units of the mean error; then how
// often a screen without fringes shows one. Usage: fringe_period_coverage [RUNS] (2000).
#include "ArrivalSampler.h"
#include "ExperimentSetup.h"
#include "FringePeriod.h"
#include "HitTally.h"
#include "ScreenGeometry.h"
#include "UniformSource.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

constexpr std::int32_t kWidth = TScreenGeometry::kLayoutWidth;
constexpr std::int32_t kHeight = TScreenGeometry::kLayoutHeight;

void Row(const TExperimentSetup& Setup, std::int32_t Electrons, int Runs)
{
    const double WidthMm = TScreenGeometry::WidthMm(kWidth, kHeight);
    const double Truth = Setup.DetectedModulation() > 0 ? WidthMm / Setup.FringeCount : 0;
    const TFringePeriodMeter Meter(kWidth);
    TUniformSource Source(
        static_cast<std::uint32_t>(1000 * Setup.FringeCount + 100 * Setup.Modulation + Electrons));
    THitTally Tally;
    int Shown = 0, Covered = 0;
    double Offset = 0, Error = 0;
    for (int Run = 0; Run < Runs; ++Run) {
        Tally.Reset(kWidth);
        TArrivalSampler::SampleEmitted(Electrons, kWidth, kHeight, Setup, Source,
            [&Tally](const TArrival& Hit) { Tally.Add(Hit); });
        const TFringePeriod Measured = Meter.Measure(Tally.Columns());
        if (!Measured.Detectable())
            continue;
        ++Shown;
        const double Period = Measured.PeriodMm(WidthMm);
        Covered += std::abs(Period - Truth) <= Measured.PeriodErrorMm(WidthMm);
        Offset += Period - Truth;
        Error += Measured.PeriodErrorMm(WidthMm);
    }
    if (Truth == 0) {
        std::printf("%-20s %6d %6.2f %%\n", "no fringes (marked)", Electrons, 100.0 * Shown / Runs);
        return;
    }
    char Name[32];
    std::snprintf(Name, sizeof Name, "%d fringes, V = %.1f", Setup.FringeCount, Setup.Modulation);
    if (Shown == 0) {
        std::printf("%-20s %6d %6.1f %%\n", Name, Electrons, 0.0);
        return;
    }
    std::printf("%-20s %6d %6.1f %% %8.1f %% %+8.2f\n", Name, Electrons, 100.0 * Shown / Runs,
        100.0 * Covered / Shown, Offset / Error);
}

} // namespace

int main(int Count, char** Arguments)
{
    const int Runs = Count > 1 ? std::atoi(Arguments[1]) : 2000;
    std::printf("%-20s %6s %8s %10s %8s\n", "setup", "N", "shown", "covered", "bias/err");
    for (const auto& [Fringes, Modulation] : { std::pair { 3, 0.8 }, std::pair { 4, 0.8 },
             std::pair { 8, 0.8 }, std::pair { 4, 1.0 }, std::pair { 4, 0.5 } })
        for (const std::int32_t Electrons : { 30, 50, 75, 100, 150, 200, 300, 1000, 10000 })
            Row({ .FringeCount = Fringes, .Modulation = Modulation }, Electrons, Runs);
    for (const std::int32_t Electrons : { 1000, 10000 })
        Row({ .Beams = TBeams::BothMarked }, Electrons, Runs);
}
