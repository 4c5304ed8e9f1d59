// The fringe visibility and its 68 % interval among the screens that show one. A screen shows a
// visibility only once its hits stand out from a screen without fringes (a Rayleigh test at a
// false-alarm rate of 1e-5), so the numbers shown are a selection: the interval is computed from
// the amplitude's distribution among the screens that pass that test, within 0 … 1.
// Visibilities are plain numbers 0 … 1; amplitudes are |S|/√N with S = Σ exp(iθ) over N hits.
#pragma once

struct TVisibilityInterval {
    // 0 ≤ Lower ≤ Value ≤ Upper ≤ 1.
    double Value = 0;
    double Lower = 0;
    double Upper = 1;
};

// The share of a normal distribution within one standard deviation of its mean: the interval's
// coverage.
inline constexpr double kOneSigmaCoverage = 0.6826894921370859;

// For N hits whose |S|/√N is Observed, at least Gate (the test's threshold): the visibility V
// whose distribution puts Observed at its median among the screens above Gate, and the Vs whose
// 68 % acceptance regions hold Observed.
TVisibilityInterval ConditionalVisibilityInterval(double Electrons, double Observed, double Gate);

// P(|S|/√N > Amplitude) for N hits of visibility V, in the normal limit of S: its part along the
// fringes' phase has mean √N·V/2 and variance 1/2 − V²/4, the part across it 0 and 1/2.
double AmplitudeSurvival(double Electrons, double Visibility, double Amplitude);

// The share of the screens of visibility V, among those that show a number, whose amplitude the
// acceptance region leaves out below it: ½(1 − 68.27 %) for V well inside 0 … 1, falling to 0 at
// V = 0 and rising to 1 − 68.27 % at V = 1, where the region reaches to the largest amplitudes.
double BelowAcceptedShare(double Electrons, double Visibility);
