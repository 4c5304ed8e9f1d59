#include "HitTally.h"

#include "VisibilityInterval.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>

void THitTally::Reset(std::int32_t Width)
{
    ScreenWidth = std::max<std::int32_t>(Width, 0);
    Total = 0;
    PerColumn.assign(static_cast<std::size_t>(ScreenWidth) + 1, 0);
    ByShare.clear();
    CurrentShare = kNoShare;
}

void THitTally::UseSetup(const TExperimentSetup& Setup)
{
    Current = Setup;
    const auto Found = std::find_if(ByShare.begin(), ByShare.end(),
        [&Setup](const TSetupShare& Share) { return Share.Setup == Setup; });
    CurrentShare
        = Found == ByShare.end() ? kNoShare : static_cast<std::size_t>(Found - ByShare.begin());
}

// Each share's hits over all of them, so a screen of one setup gives its modulation exactly.
double THitTally::TheoryVisibility(std::int32_t FringeCount) const
{
    if (Total == 0)
        return Current.FringeCount == FringeCount ? Current.DetectedModulation() : 0.0;
    double Theory = 0;
    for (const TSetupShare& Share : ByShare) {
        if (Share.Setup.FringeCount == FringeCount) {
            Theory += static_cast<double>(Share.Count) / static_cast<double>(Total)
                * Share.Setup.DetectedModulation();
        }
    }
    return Theory;
}

// Arrivals lie on 0 … Width; one outside (a screen that shrank without a blank) still counts,
// in the nearest column, so the total always equals the dots painted.
void THitTally::Add(const TArrival& Hit)
{
    if (PerColumn.empty())
        PerColumn.assign(1, 0);
    const auto Last = static_cast<std::int32_t>(PerColumn.size()) - 1;
    ++PerColumn[static_cast<std::size_t>(std::clamp(Hit.X, 0, Last))];
    ++Total;
    if (CurrentShare == kNoShare) {
        CurrentShare = ByShare.size();
        ByShare.push_back({ Current, 0 });
    }
    ++ByShare[CurrentShare].Count;
}

// With phases θ = 2π·F·X/W, S = Σ exp(iθ) over the N hits and A = 2|S|/N:
//
// The square without the noise. |S|² = N + Σ_{j≠k} exp(i(θ_j − θ_k)), so for independent hits
// E|S|² = N + N(N − 1)|μ|² with μ = E exp(iθ), and E A² = 4|μ|² + (4 − 4|μ|²)/N. Hence
// (N·A² − 4)/(N − 1) has expectation exactly 4|μ|². For the density 1 + V·cos θ, μ = V/2.
// On the screen X = round(W·r): column k collects the r within half a pixel of k/W (columns 0
// and W together, which share a phase), so over k = 0 … W − 1
// P(X = k) = (1 + V·sinc(πF/W)·cos θ_k)/W with sinc x = sin x/x, and μ = V·sinc(πF/W)/2.
// What is estimated is that screen's visibility, 0.8·(1 − 4.4e-5) for F = 4 and W = 777: 3.5e-5
// below 0.8, far below any error shown. (The 2^-32 grid of r moves it by less than 1e-9.)
//
// Not shown: √max(0, ·), at most 1. A visibility is (I_max − I_min)/(I_max + I_min) of an
// intensity that is never negative, so it cannot exceed 1; more is noise. (The root of an
// unbiased square is no longer unbiased: it lies a little low.)
//
// Shown, once the test below rejects: the value and its 68 % interval among the screens that
// pass the test, from the distribution of |S|/√N (see VisibilityInterval.cpp), within 0 … 1.
//
// The error. A = 2·mean cos(θ − φ) with φ = arg S, so by the delta method
// Var A ≈ 4·Var(cos(θ − φ))/N, with Var(cos(θ − φ)) = (1 + mean cos 2(θ − φ))/2 − (A/2)² from
// the hits; for the ideal pattern SE(A) ≈ √((2 − V²)/N). The shown v = √((N·A² − 4)/(N − 1))
// has dv/dA = N·A/((N − 1)·v), so SE(v) = SE(A)·N·A/((N − 1)·v). Where the Rayleigh test
// rejects, N·A² > 4·ln 100, which keeps that factor below 1.13·√(N/(N − 1)).
//
// Detectable. Without fringes the phases are uniform over the columns (Σ exp(iθ_k) = 0 over
// k = 0 … W − 1 while F is no multiple of W), and 2|S|²/N tends to χ² with two degrees of
// freedom: P(|S|²/N > z) ≈ exp(−z), the Rayleigh test of uniform phases. At few hits the
// bound |S| ≤ N makes the tail thinner still, so the false alarms stay below the level.
TVisibility THitTally::Visibility(std::int32_t FringeCount) const
{
    TVisibility Measured;
    Measured.Count = Total;
    Measured.Theory = TheoryVisibility(FringeCount);
    if (Total == 0 || ScreenWidth <= 0)
        return Measured;
    std::complex<double> First = 0, Second = 0;
    for (std::size_t Column = 0; Column < PerColumn.size(); ++Column) {
        if (PerColumn[Column] == 0)
            continue;
        const double Phase
            = TFringeIntensity::PhaseAt(static_cast<double>(Column) / ScreenWidth, FringeCount)
                  .Radians();
        const auto Hits = static_cast<double>(PerColumn[Column]);
        First += Hits * std::polar(1.0, Phase);
        Second += Hits * std::polar(1.0, 2 * Phase);
    }
    const auto N = static_cast<double>(Total);
    const double Amplitude = 2 * std::abs(First) / N;
    const double PhaseOfFirst = std::arg(First);
    const double MeanCos2 = (Second * std::polar(1.0, -2 * PhaseOfFirst)).real() / N;
    const double Spread = std::max(0.0, (1 + MeanCos2) / 2 - Amplitude * Amplitude / 4);
    const double AmplitudeError = 2 * std::sqrt(Spread / N);

    Measured.Amplitude = Amplitude;
    Measured.NoFringesP = std::exp(-std::norm(First) / N);
    Measured.StandardError = AmplitudeError;
    if (Total >= 2) {
        Measured.SquaredEstimate = (N * Amplitude * Amplitude - 4) / (N - 1);
        const double Root = std::sqrt(std::max(0.0, Measured.SquaredEstimate));
        Measured.Value = std::min(Root, 1.0);
        if (Root > 0)
            Measured.StandardError = AmplitudeError * N * Amplitude / ((N - 1) * Root);
    }
    if (Measured.Detectable()) {
        const TVisibilityInterval Interval = ConditionalVisibilityInterval(
            N, std::abs(First) / std::sqrt(N), std::sqrt(-std::log(TVisibility::kDetectionLevel)));
        Measured.Value = Interval.Value;
        Measured.Lower = Interval.Lower;
        Measured.Upper = Interval.Upper;
    } else {
        Measured.Lower = 0;
        Measured.Upper = 1;
    }
    return Measured;
}

std::string ElectronCountText(std::int64_t Count)
{
    return std::to_string(Count) + (Count == 1 ? " electron" : " electrons");
}

namespace {

// Visibilities lie in 0 … 1: never more decimals than this.
constexpr int kMaxDecimals = 4;

// Errors far below the last decimal shown (and zero, and no number) need no digits read:
// they show at kMaxDecimals.
bool IsError(double StandardError)
{
    return StandardError >= 1e-12 && std::isfinite(StandardError);
}

// An error's three leading digits, 100 … 999, and the power of ten of the first.
struct TLeadingDigits {
    int Digits;
    int Exponent;
};

TLeadingDigits LeadingDigits(double Error)
{
    int Exponent = static_cast<int>(std::floor(std::log10(Error)));
    for (;;) {
        // The small margin keeps an error written as 0.355 from reading as 354.999…
        const double Digits = std::floor(Error * std::pow(10.0, 2 - Exponent) * (1 + 1e-9));
        if (Digits >= 1000)
            ++Exponent;
        else if (Digits < 100)
            --Exponent;
        else
            return { static_cast<int>(Digits), Exponent };
    }
}

} // namespace

// The Particle Data Group's rule on the error's three leading digits: 100 … 354 keep two
// significant digits (0.12, 0.35, 0.0023); 355 … 949 keep one (0.0042 → 0.004, 0.0038 → 0.004);
// 950 … 999 round up to 1000 and keep two (0.95 → 1.0, 0.0987 → 0.10). The value is shown to
// the same decimal. At most kMaxDecimals: an error under 0.00035 (over ten million electrons)
// shows as its fourth decimal, down to 0.0000 for hits that all share one phase. And never fewer
// than none: an error of 10 or more, which a visibility never has, shows in whole units.
int DecimalsForError(double StandardError)
{
    if (!IsError(StandardError))
        return kMaxDecimals;
    const auto [Digits, Exponent] = LeadingDigits(StandardError);
    const int Decimals = Digits <= 354 ? 1 - Exponent : -Exponent;
    return std::clamp(Decimals, 0, kMaxDecimals);
}

std::string ValueWithErrorText(double Value, double StandardError)
{
    const int Decimals = DecimalsForError(StandardError);
    const double Unit = std::pow(10.0, -Decimals);
    double Shown = std::round(StandardError / Unit) * Unit;
    if (IsError(StandardError)) {
        // 950 … 999 go up to the next power of ten, as the rule says, whichever way the binary
        // 0.95 would round.
        const auto [Digits, Exponent] = LeadingDigits(StandardError);
        if (Digits >= 950 && -Exponent == Decimals)
            Shown = 10 * Unit;
    }
    char Text[64];
    std::snprintf(Text, sizeof Text, "%.*f \u00b1 %.*f", Decimals, Value, Decimals, Shown);
    return Text;
}

TShownInterval ShownInterval(double Value, double Lower, double Upper)
{
    const double Larger = std::max(Value - Lower, Upper - Value);
    TShownInterval Shown;
    Shown.Decimals = kMaxDecimals;
    if (IsError(Larger))
        Shown.Decimals = std::clamp(1 - LeadingDigits(Larger).Exponent, 0, kMaxDecimals);
    const double Scale = std::pow(10.0, Shown.Decimals);
    // The small margin keeps an end written as 0.93 from moving out to 0.92.
    constexpr double kMargin = 1e-9;
    const double Middle = std::round(Value * Scale);
    const double Below = std::max(0.0, std::floor(Lower * Scale + kMargin));
    const double Above = std::min(Scale, std::ceil(Upper * Scale - kMargin));
    double Minus = Middle - Below, Plus = Above - Middle;
    // Errors a unit apart read as one: the larger, wherever it keeps the interval in 0 … 1.
    const double Either = std::max(Minus, Plus);
    if (std::fabs(Minus - Plus) <= 1 && Middle - Either >= 0 && Middle + Either <= Scale)
        Minus = Plus = Either;
    Shown.Value = Middle / Scale;
    Shown.Lower = (Middle - Minus) / Scale;
    Shown.Upper = (Middle + Plus) / Scale;
    return Shown;
}

std::string IntervalText(const TShownInterval& Shown)
{
    const double Scale = std::pow(10.0, Shown.Decimals);
    const double Minus = std::round((Shown.Value - Shown.Lower) * Scale) / Scale;
    const double Plus = std::round((Shown.Upper - Shown.Value) * Scale) / Scale;
    const int D = Shown.Decimals;
    char Text[64];
    if (Minus == Plus)
        std::snprintf(Text, sizeof Text, "%.*f \u00b1 %.*f", D, Shown.Value, D, Plus);
    else
        std::snprintf(
            Text, sizeof Text, "%.*f +%.*f \u2212%.*f", D, Shown.Value, D, Plus, D, Minus);
    return Text;
}

std::string VisibilityIntervalText(const TVisibility& Measured)
{
    return IntervalText(ShownInterval(Measured.Value, Measured.Lower, Measured.Upper));
}

std::string VisibilityText(const TVisibility& Measured)
{
    if (!Measured.Detectable())
        return "no fringes detectable yet (" + ElectronCountText(Measured.Count) + ")";
    char Theory[16];
    std::snprintf(Theory, sizeof Theory, "%.2f", Measured.Theory);
    return "visibility " + VisibilityIntervalText(Measured) + " (theory " + Theory + ")";
}
