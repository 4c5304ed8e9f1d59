#include "VisibilityInterval.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

// Why an interval and not a stricter gate. Any gate that looks at the hits selects: near its
// threshold it passes the screens whose noise happened to line the hits up, so a plain
// value ± error among the shown screens lies high and covers more than its 68 % (at 20
// electrons, 86 %). Asking also for a small error does not mend that (the error follows the
// same noise) and only moves the problem to other counts. So the gate stays a test of "no
// fringes at all", and the interval is a Neyman construction on the distribution of the
// amplitude t = |S|/√N among the screens that pass it: for each V the region of t accepted
// holds 68.27 % of those screens, so the interval (every V whose region holds the observed t)
// covers the truth in 68.27 % of the shown screens, whatever V is.
//
// The regions. Between the two boundaries each leaves out 15.87 % on either side. Near V = 1
// a central region would leave the largest t without any V (an empty interval, or a clipped
// one that covers too often), so within a standard error of 1 the region takes the upper
// 68.27 % (up to the largest t), and over the next standard error it turns central as the
// Feldman–Cousins ordering of a normal mean bounded by 1 does; likewise near V = 0, whose
// region then runs from the gate up. The split decides only the intervals' shape: each region
// holds 68.27 % whatever it is. The value is the V that puts t at the median (median-unbiased
// among the shown screens); near a bound it stays on the bound a little more often, which
// keeps the mean of the values shown at V = 1 from falling far below 1.
//
// What the construction cannot mend: a screen that only just passes the gate is as likely from
// a faint pattern as from a strong one, so its interval reaches down to 0 ("0.04 +0.27 −0.04").
//
// The distribution of t: S is a sum of N independent unit vectors, so in the normal limit its
// part along the fringes has mean N·V/2 and variance N·(1/2 − V²/4) (for the density
// 1 + V·cos θ, E cos²θ = 1/2), the part across them variance N/2. Without fringes this gives
// P(t² > z) = exp(−z), the Rayleigh test itself.

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSqrt2 = std::numbers::sqrt2;
// ½(1 − 68.27 %): what a central region leaves out on each side.
constexpr double kCentralTail = (1 - kOneSigmaCoverage) / 2;
// Beyond this many standard deviations the part across the fringes holds under 1e-18.
constexpr double kAcrossReach = 9;
// How far from a bound, in standard errors, the regions stay one-sided. Feldman–Cousins' own
// split (none) gives a t beyond all that V = 1 makes likely an interval that shrinks to nothing
// at 1 ("1.000 +0.000 −0.004" at 1000 electrons, a tenth of the error), and a t just past the
// gate one that shrinks to nothing at 0; one standard error keeps every interval about as wide
// as the error.
constexpr double kOneSidedReach = 1;
// The roots' tolerance in V: far below the fourth decimal, the most ever shown.
constexpr double kTolerance = 1e-7;

constexpr std::size_t kNodes = 32;

// Gauss–Legendre nodes and weights on 0 … 1.
struct TQuadrature {
    std::array<double, kNodes> Nodes {};
    std::array<double, kNodes> Weights {};
};

const TQuadrature& Quadrature()
{
    static const TQuadrature Rule = [] {
        TQuadrature Made;
        constexpr auto Degree = static_cast<int>(kNodes);
        for (std::size_t I = 0; I < kNodes; ++I) {
            double X = std::cos(kPi * (static_cast<double>(I) + 0.75) / (Degree + 0.5));
            double Slope = 1;
            for (int Step = 0; Step < 100; ++Step) {
                double Before = 1, Now = X;
                for (int K = 2; K <= Degree; ++K) {
                    const double Next = ((2 * K - 1) * X * Now - (K - 1) * Before) / K;
                    Before = Now;
                    Now = Next;
                }
                Slope = Degree * (X * Now - Before) / (X * X - 1);
                const double Move = Now / Slope;
                X -= Move;
                if (std::fabs(Move) < 1e-15)
                    break;
            }
            Made.Nodes[I] = (1 + X) / 2;
            Made.Weights[I] = 1 / ((1 - X * X) * Slope * Slope);
        }
        return Made;
    }();
    return Rule;
}

double NormalBelow(double Z)
{
    return std::erfc(-Z / kSqrt2) / 2;
}

// The share a Feldman–Cousins region of a normal mean μ ≥ 0 (in standard deviations from its
// bound) leaves out on the bound's side; the rest of the 31.73 % lies on the far side. Ranked
// by the likelihood ratio against the best μ ≥ 0, the region x1 … x2 has equal ratios at its
// ends: exp(−(x2 − μ)²/2) = exp(x1·μ − μ²/2) while x1 < 0. From μ = 1 on it is central.
double BoundSideTail(double Mu)
{
    if (Mu >= 1)
        return kCentralTail;
    if (Mu <= 0)
        return 0;
    const auto NearEnd
        = [Mu](double Far) { return (Mu * Mu - (Far - Mu) * (Far - Mu)) / (2 * Mu); };
    double Low = Mu, High = Mu + 1;
    for (int Step = 0; Step < 60; ++Step) {
        const double Far = (Low + High) / 2;
        const double Held = NormalBelow(Far - Mu) - NormalBelow(NearEnd(Far) - Mu);
        (Held < kOneSigmaCoverage ? Low : High) = Far;
    }
    return NormalBelow(NearEnd((Low + High) / 2) - Mu);
}

// BoundSideTail on a table of μ = 0 … 1, read linearly: it moves smoothly, and the split need
// only rise with V.
constexpr int kTailSteps = 256;

double BoundSideTailFromTable(double Mu)
{
    static const std::array<double, kTailSteps + 1> Table = [] {
        std::array<double, kTailSteps + 1> Made {};
        for (int I = 0; I <= kTailSteps; ++I)
            Made[static_cast<std::size_t>(I)] = BoundSideTail(static_cast<double>(I) / kTailSteps);
        return Made;
    }();
    if (Mu >= 1)
        return kCentralTail;
    const double Place = std::max(Mu, 0.0) * kTailSteps;
    const auto Index = static_cast<std::size_t>(Place);
    const double Part = Place - static_cast<double>(Index);
    return Table[Index] * (1 - Part) + Table[Index + 1] * Part;
}

// The circle |S|/√N = R for the quadrature below: for each node the part across the fringes'
// phase, its weight with its density, and the part along them that reaches the circle.
class TAmplitudeCircle {
public:
    explicit TAmplitudeCircle(double R);
    // P(|S|/√N > R) at Visibility for Electrons hits.
    double Survival(double Electrons, double Visibility) const;

private:
    std::array<double, kNodes> Along {};
    std::array<double, kNodes> Weight {};
    double Beyond = 0;
};

constexpr double kAcrossSd = std::numbers::sqrt2 / 2;

// |X + iY| > R with X ~ N(m, sx²), Y ~ N(0, sy²): the part |Y| > R, and over |Y| ≤ R with
// c = √(R² − Y²) the parts X > c and X < −c. Where R is within reach of Y's spread, y = R·sin u
// takes the root's edge out of the integrand; beyond it the integrand is smooth in y.
TAmplitudeCircle::TAmplitudeCircle(double Radius)
{
    const double R = std::max(Radius, 0.0);
    const double Reach = kAcrossReach * kAcrossSd;
    const TQuadrature& Rule = Quadrature();
    for (std::size_t I = 0; I < kNodes; ++I) {
        double Across, Step;
        if (R <= Reach) {
            const double Angle = Rule.Nodes[I] * kPi / 2;
            Across = R * std::sin(Angle);
            Along[I] = R * std::cos(Angle);
            Step = Along[I] * kPi / 2;
        } else {
            Across = Rule.Nodes[I] * Reach;
            Along[I] = std::sqrt(R * R - Across * Across);
            Step = Reach;
        }
        const double Density = std::exp(-Across * Across / (2 * kAcrossSd * kAcrossSd))
            / (kAcrossSd * std::sqrt(2 * kPi));
        // Both sides of the axis, and erfc's ½.
        Weight[I] = Rule.Weights[I] * Step * Density;
    }
    Beyond = std::erfc(R / (kAcrossSd * kSqrt2));
}

double TAmplitudeCircle::Survival(double Electrons, double Visibility) const
{
    const double Mean = std::sqrt(Electrons) * Visibility / 2;
    const double Scale
        = 1 / (kSqrt2 * std::sqrt(std::max(0.5 - Visibility * Visibility / 4, 1e-12)));
    double Inside = 0;
    for (std::size_t I = 0; I < kNodes; ++I) {
        Inside += Weight[I]
            * (std::erfc((Along[I] - Mean) * Scale) + std::erfc((Along[I] + Mean) * Scale));
    }
    return Beyond + Inside;
}

// The V in Low … High where Falling(V), which falls as V grows, crosses Level, given its values
// at the ends (AtLow ≥ Level ≥ AtHigh): Brent's method, bisection made fast by secant and
// inverse quadratic steps.
template <typename Function>
double FallingRoot(
    Function&& Falling, double Level, double Low, double AtLow, double High, double AtHigh)
{
    double A = Low, B = High, FA = AtLow - Level, FB = AtHigh - Level;
    if (FA <= 0)
        return Low;
    if (FB >= 0)
        return High;
    double C = A, FC = FA, D = B - A, E = D;
    for (int Step = 0; Step < 100; ++Step) {
        if ((FB > 0) == (FC > 0)) {
            C = A;
            FC = FA;
            D = E = B - A;
        }
        if (std::fabs(FC) < std::fabs(FB)) {
            A = B;
            B = C;
            C = A;
            FA = FB;
            FB = FC;
            FC = FA;
        }
        const double Half = (C - B) / 2;
        if (std::fabs(Half) <= kTolerance || FB == 0)
            return B;
        if (std::fabs(E) >= kTolerance && std::fabs(FA) > std::fabs(FB)) {
            double P, Q;
            const double S = FB / FA;
            if (A == C) {
                P = 2 * Half * S;
                Q = 1 - S;
            } else {
                const double QA = FA / FC, R = FB / FC;
                P = S * (2 * Half * QA * (QA - R) - (B - A) * (R - 1));
                Q = (QA - 1) * (R - 1) * (S - 1);
            }
            if (P > 0)
                Q = -Q;
            P = std::fabs(P);
            if (2 * P < std::min(3 * Half * Q - std::fabs(kTolerance * Q), std::fabs(E * Q))) {
                E = D;
                D = P / Q;
            } else {
                D = Half;
                E = D;
            }
        } else {
            D = Half;
            E = D;
        }
        A = B;
        FA = FB;
        B += std::fabs(D) > kTolerance ? D : (Half > 0 ? kTolerance : -kTolerance);
        FB = Falling(B) - Level;
    }
    return B;
}

} // namespace

double AmplitudeSurvival(double Electrons, double Visibility, double Amplitude)
{
    return TAmplitudeCircle(Amplitude).Survival(Electrons, Visibility);
}

// One-sided within kOneSidedReach standard errors of a bound, then the Feldman–Cousins split of
// a normal mean, one standard error of the plain amplitude √((2 − V²)/N) as the unit; the
// product keeps it rising with V, central between.
double BelowAcceptedShare(double Electrons, double Visibility)
{
    const double Error = std::sqrt((2 - Visibility * Visibility) / Electrons);
    const auto Split = [](double Reach) { return BoundSideTailFromTable(Reach - kOneSidedReach); };
    const double NearZero = Split(Visibility / Error) / kCentralTail;
    const double NearOne = Split((1 - Visibility) / Error);
    return NearZero * (2 * kCentralTail - NearOne);
}

// The value's level below ½ where the region turns toward a bound: 0 where it is central,
// ½ − 31.73 % at either bound. At V = 1 the value is then 1 exactly when the interval reaches 1;
// at V = 0 it is 0 in the lowest 31.73 % of the shown screens, not half of them.
static double TowardABound(double Electrons, double Visibility)
{
    const double Turned = std::fabs(BelowAcceptedShare(Electrons, Visibility) - kCentralTail);
    return Turned * (0.5 - 2 * kCentralTail) / kCentralTail;
}

// Below(V) = P(t ≤ Observed | t > Gate, V) falls as V grows; among shown screens of the true V
// it is uniform on 0 … 1. The interval is where BelowAcceptedShare(V) ≤ Below(V) ≤ that
// + 68.27 %. The value is where Below(V) = ½ (a median among the shown screens) between the
// bounds, and stays on a bound more often as the region turns toward it; it lies in the
// interval.
TVisibilityInterval ConditionalVisibilityInterval(double Electrons, double Observed, double Gate)
{
    const TAmplitudeCircle AtObserved(Observed), AtGate(Gate);
    const auto Below = [&](double V) {
        const double Shown = AtGate.Survival(Electrons, V);
        if (Shown <= 0)
            return 1.0;
        return std::clamp(1 - AtObserved.Survival(Electrons, V) / Shown, 0.0, 1.0);
    };
    const auto Beyond = [&](double V) { return Below(V) - BelowAcceptedShare(Electrons, V); };
    const double AtZero = Below(0), AtOne = Below(1);
    TVisibilityInterval Interval;
    const auto Centred = [&](double V) { return Below(V) + TowardABound(Electrons, V); };
    Interval.Value = FallingRoot(
        Centred, 0.5, 0, AtZero + 0.5 - 2 * kCentralTail, 1, AtOne + 0.5 - 2 * kCentralTail);
    const double AtValue = Beyond(Interval.Value);
    // BelowAcceptedShare is 0 at V = 0 and 1 − 68.27 % at V = 1.
    Interval.Lower = FallingRoot(Beyond, kOneSigmaCoverage, 0, AtZero, Interval.Value, AtValue);
    Interval.Upper = FallingRoot(Beyond, 0.0, Interval.Value, AtValue, 1, AtOne - 2 * kCentralTail);
    return Interval;
}
