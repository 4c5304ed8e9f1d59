// The fringe period measured from the hits on the screen, with its standard error: what students
// measure to find the wavelength. The hits' pixel columns 0 … Width are fitted with the pattern
// 1 + V·cos(2π·F·(x − W/2)/W + φ), its fringe count F, modulation V and phase φ all free, so
// the fit holds wherever the pattern's bright fringes stand and whatever the setup is. Pixels
// on the way in, fringes across the width on the way out; a period in millimetres follows from
// the screen's width.
#pragma once

#include <complex>
#include <cstdint>
#include <string>
#include <vector>

// Where the gate lets a period through because the fringes stand out well (a few hundred
// electrons at the standard modulation), value ± error covers the truth in 68 % of runs. Close
// to the gate the runs that pass are those whose noise raised the fringes, so their fitted
// modulation is high and their error a little small: among them the interval covers 45–65 %
// (bench/FringePeriodCoverage.cpp).
struct TFringePeriod {
    // A screen without fringes shows a period in at most this share of runs.
    static constexpr double kFalseAlarmRate = 1e-3;

    std::int64_t Count = 0;
    // The fitted fringe count across the width and its standard error (value ± error is a 68 %
    // interval); meaningful where Detectable().
    double Fringes = 0;
    double FringesError = 0;
    // The fitted modulation, the cosine's amplitude over the mean; not shown.
    double Modulation = 0;
    // The chance that a screen without fringes would show fringes as strong as the strongest
    // of the scan, somewhere within its range; 1 on an empty screen.
    double NoFringesP = 1;
    // The scan's strongest T/2, which NoFringesP follows from.
    double ScanStrength = 0;
    // Whether the fit found its maximum within the scan's range; it is tried only where the
    // scan finds fringes.
    bool Fitted = false;

    bool Detectable() const { return Fitted && NoFringesP < kFalseAlarmRate; }
    // One period, Width / F, and its error, for a screen WidthMm wide.
    double PeriodMm(double WidthMm) const { return WidthMm / Fringes; }
    double PeriodErrorMm(double WidthMm) const
    {
        return WidthMm * FringesError / (Fringes * Fringes);
    }
};

// Measures the period on screens of one width. It keeps the scan's table of the pattern's
// columns, so measuring again and again (every redraw, or many runs) costs only the sums over
// the hits.
class TFringePeriodMeter {
public:
    // The scan's range in fringes across the width, periods of W/24 … W/1.5: around the
    // biprism's whole ladder (2 … 12 fringes) with room either side, so a period is measured,
    // not chosen from the setups the program has.
    static constexpr double kFewestFringes = 1.5;
    static constexpr double kMostFringes = 24;
    // Scan points per fringe: the strongest point lies within 1/16 of a fringe of the peak,
    // where the peak's height has dropped by little more than 1 %.
    static constexpr int kScanStepsPerFringe = 8;

    explicit TFringePeriodMeter(std::int32_t Width);

    std::int32_t Width() const { return ScreenWidth; }
    // Columns holds the hits per pixel column, Width + 1 entries (THitTally::Columns); a
    // screen of another width is measured as one without fringes.
    TFringePeriod Measure(const std::vector<std::int64_t>& Columns) const;

private:
    struct TScanPoint {
        double Fringes = 0;
        // The inverse of the covariance of a hit's cosine and sine (bin averages, about their
        // means) on a screen without fringes.
        double InverseCc = 0;
        double InverseSs = 0;
        double InverseCs = 0;
    };

    std::int32_t ScreenWidth = 0;
    std::vector<TScanPoint> Scan;
    // Per scan point, per column: the column's average of exp(i·2πF(x − W/2)/W) less its mean
    // over a screen without fringes. Scan.size() rows of Width + 1.
    std::vector<std::complex<double>> Centred;
};

// "period 3.45 ± 0.02 mm": the error rounded as the visibility's, the value to the same
// decimal. For a Detectable() measurement.
std::string FringePeriodValueText(const TFringePeriod& Measured, double WidthMm);
std::string FringePeriodText(const TFringePeriod& Measured, double WidthMm);
