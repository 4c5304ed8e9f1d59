#include "FringePeriod.h"

#include "HitTally.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586477;
constexpr double kPi = kTwoPi / 2;
// The fit stops once a step gains less than this in log-likelihood: far below the 0.5 that
// moves a parameter by a tenth of its error.
constexpr double kConvergedGain = 1e-9;
constexpr int kMostIterations = 100;
constexpr int kMostHalvings = 50;
// The fit's start keeps the modulation below this, so every column's mean is positive.
constexpr double kLargestStartModulation = 0.9;
// A fitted count this far beyond the scan's range is no period the scan saw.
constexpr double kRangeSlackFringes = 0.5;
// Below this, sin y / y and its derivatives come from their series, which keeps the
// derivatives' digits.
constexpr double kSeriesBelow = 1e-2;

// sin y / y and its first two derivatives.
struct TSinc {
    double Value;
    double First;
    double Second;
};

TSinc Sinc(double Y)
{
    if (std::abs(Y) < kSeriesBelow) {
        const double Y2 = Y * Y;
        return { 1 - Y2 / 6 + Y2 * Y2 / 120, Y * (-1.0 / 3 + Y2 / 30),
            -1.0 / 3 + Y2 / 10 - Y2 * Y2 / 168 };
    }
    const double Sin = std::sin(Y);
    const double Cos = std::cos(Y);
    return { Sin / Y, (Y * Cos - Sin) / (Y * Y),
        -Sin / Y - 2 * Cos / (Y * Y) + 2 * Sin / (Y * Y * Y) };
}

// The stretch of the screen whose hits land in column C: x = W·r within half a pixel of C, cut
// at the screen's edges 0 and W. Its middle is measured from the screen's centre W/2.
struct TColumnSpan {
    double Width;
    double Middle;
};

TColumnSpan SpanOf(std::int32_t Column, std::int32_t Width)
{
    const double Left = std::max(0.0, Column - 0.5);
    const double Right = std::min(static_cast<double>(Width), Column + 0.5);
    return { Right - Left, (Left + Right) / 2 - Width / 2.0 };
}

// A column's average of exp(i·k·(x − W/2)) over its stretch: exp(i·k·m)·sinc(k·w/2), exactly.
std::complex<double> ColumnAverage(double K, const TColumnSpan& Span)
{
    return std::polar(Sinc(K * Span.Width / 2).Value, K * Span.Middle);
}

// The scan's p for its strongest point z = T/2. At one fringe count T is χ² with two degrees of
// freedom on a screen without fringes, P(T/2 > z) = exp(−z). Over the range the scan looks at
// every count, and a larger maximum turns up by chance: Davies' bound for the maximum of a χ²
// process adds the expected number of up-crossings of the level, ΔF·√(λ₂/2π)·√(2z)·exp(−z),
// where λ₂ = Var(2π(x − W/2)/W) = π²/3 is the second spectral moment of the hits' cosine across
// the fringe count. So P ≤ exp(−z)·(1 + ΔF·√(πz/3)): 1e-3 at z = 11.3 for the range here.
double ScanFalseAlarmP(double Z)
{
    const double Range = TFringePeriodMeter::kMostFringes - TFringePeriodMeter::kFewestFringes;
    return std::min(1.0, std::exp(-Z) * (1 + Range * std::sqrt(kPi * std::max(Z, 0.0) / 3)));
}

// The fit's parameters: the column means μ_c = α·(w_c + V·Re(exp(−iφ)·J_c)), where J_c is the
// integral of exp(i·2πF(x − W/2)/W) over the column's stretch: the density α·(1 + V·cos(2πF(x −
// W/2)/W − φ)) integrated over the column. |J_c| < w_c, so every mean is positive while V ≤ 1:
// the one bound of the fit, as an intensity cannot be negative.
enum TParameter : std::size_t { kAlpha, kModulation, kPhase, kFringeCount, kParameters };
using TParameters = std::array<double, kParameters>;
using TVector = std::array<double, kParameters>;
using TMatrix = std::array<TVector, kParameters>;
using TFree = std::array<bool, kParameters>;

// A column's mean under the parameters, and its first and second derivatives by them.
struct TColumnMean {
    double Mean;
    TVector Gradient;
    TMatrix Curvature;
};

TColumnMean MeanOf(const TParameters& P, const TColumnSpan& Span, std::int32_t Width)
{
    const double PerFringe = kTwoPi / Width; // dk/dF
    const double K = PerFringe * P[kFringeCount];
    const double M = Span.Middle;
    const double W = Span.Width;
    const TSinc S = Sinc(K * W / 2);
    // exp(−iφ)·J_c = Q + iR and its derivatives by F, from those of w·exp(i·k·m)·sinc(k·w/2) by
    // k: w·exp(i·k·m)·(i·m·sinc + (w/2)·sinc') and w·exp(i·k·m)·(−m²·sinc + i·m·w·sinc' +
    // (w²/4)·sinc'').
    const std::complex<double> Turn = std::polar(W, K * M - P[kPhase]);
    const std::complex<double> Integral = Turn * S.Value;
    const std::complex<double> ByFringe
        = Turn * std::complex<double>(W / 2 * S.First, M * S.Value) * PerFringe;
    const std::complex<double> ByFringe2 = Turn
        * std::complex<double>(-M * M * S.Value + W * W / 4 * S.Second, M * W * S.First)
        * (PerFringe * PerFringe);
    const double Alpha = P[kAlpha];
    const double V = P[kModulation];
    const double Q = Integral.real();
    const double R = Integral.imag();
    const double Shape = W + V * Q;
    TColumnMean Mean { Alpha * Shape,
        { Shape, Alpha * Q, Alpha * V * R, Alpha * V * ByFringe.real() }, {} };
    TMatrix& C = Mean.Curvature;
    C[kAlpha][kModulation] = Q;
    C[kAlpha][kPhase] = V * R;
    C[kAlpha][kFringeCount] = V * ByFringe.real();
    C[kModulation][kPhase] = Alpha * R;
    C[kModulation][kFringeCount] = Alpha * ByFringe.real();
    C[kPhase][kPhase] = -Alpha * V * Q;
    C[kPhase][kFringeCount] = Alpha * V * ByFringe.imag();
    C[kFringeCount][kFringeCount] = Alpha * V * ByFringe2.real();
    for (std::size_t I = 0; I < kParameters; ++I)
        for (std::size_t J = 0; J < I; ++J)
            C[I][J] = C[J][I];
    return Mean;
}

// Σ n·log μ − μ over the columns, the Poisson likelihood of the counts: for the shape of the
// pattern the same fit as the multinomial one of N hits, α taking up the total.
struct TFitState {
    double LogLikelihood = 0;
    TVector Score {};
    TMatrix Information {}; // the expected (Fisher) information, Σ ∇μ·∇μᵀ/μ
    // The observed information, minus the likelihood's second derivatives:
    // Σ n/μ²·∇μ·∇μᵀ − (n/μ − 1)·∇²μ.
    TMatrix Observed {};
    bool Feasible = false;
};

TFitState StateAt(
    const TParameters& P, const std::vector<std::int64_t>& Columns, std::int32_t Width)
{
    TFitState State;
    for (std::size_t Column = 0; Column < Columns.size(); ++Column) {
        const TColumnMean Mean = MeanOf(P, SpanOf(static_cast<std::int32_t>(Column), Width), Width);
        if (!(Mean.Mean > 0))
            return State;
        const auto Hits = static_cast<double>(Columns[Column]);
        State.LogLikelihood += (Hits > 0 ? Hits * std::log(Mean.Mean) : 0) - Mean.Mean;
        const double Residual = Hits / Mean.Mean - 1;
        const double HitsOverSquare = Hits / (Mean.Mean * Mean.Mean);
        for (std::size_t I = 0; I < kParameters; ++I) {
            State.Score[I] += Residual * Mean.Gradient[I];
            for (std::size_t J = 0; J < kParameters; ++J) {
                const double Outer = Mean.Gradient[I] * Mean.Gradient[J];
                State.Information[I][J] += Outer / Mean.Mean;
                State.Observed[I][J] += HitsOverSquare * Outer - Residual * Mean.Curvature[I][J];
            }
        }
    }
    State.Feasible = std::isfinite(State.LogLikelihood);
    return State;
}

// Solves A·x = B in the free parameters by Cholesky's method, x = 0 in the others; false where
// that part of A is not positive definite.
bool Solve(const TMatrix& A, const TVector& B, const TFree& Free, TVector& X)
{
    std::array<std::size_t, kParameters> Index {};
    std::size_t Size = 0;
    for (std::size_t I = 0; I < kParameters; ++I)
        if (Free[I])
            Index[Size++] = I;
    TMatrix L {};
    for (std::size_t Row = 0; Row < Size; ++Row) {
        for (std::size_t Col = 0; Col <= Row; ++Col) {
            double Sum = A[Index[Row]][Index[Col]];
            for (std::size_t K = 0; K < Col; ++K)
                Sum -= L[Row][K] * L[Col][K];
            if (Row == Col) {
                if (!(Sum > 0))
                    return false;
                L[Row][Row] = std::sqrt(Sum);
            } else {
                L[Row][Col] = Sum / L[Col][Col];
            }
        }
    }
    TVector Y {};
    for (std::size_t Row = 0; Row < Size; ++Row) {
        double Sum = B[Index[Row]];
        for (std::size_t K = 0; K < Row; ++K)
            Sum -= L[Row][K] * Y[K];
        Y[Row] = Sum / L[Row][Row];
    }
    X = {};
    for (std::size_t Row = Size; Row-- > 0;) {
        double Sum = Y[Row];
        for (std::size_t K = Row + 1; K < Size; ++K)
            Sum -= L[K][Row] * X[Index[K]];
        X[Index[Row]] = Sum / L[Row][Row];
    }
    return std::all_of(X.begin(), X.end(), [](double V) { return std::isfinite(V); });
}

// The start: F from the scan, α the mean count per pixel, and V and φ from the hits' mean
// exp(i·2πF(x − W/2)/W), which is V·exp(iφ)/2 over whole periods.
TParameters StartAt(
    double Fringes, const std::vector<std::int64_t>& Columns, std::int32_t Width, double Electrons)
{
    const double K = kTwoPi / Width * Fringes;
    std::complex<double> Sum = 0;
    for (std::size_t Column = 0; Column < Columns.size(); ++Column)
        if (Columns[Column] > 0)
            Sum += static_cast<double>(Columns[Column])
                * ColumnAverage(K, SpanOf(static_cast<std::int32_t>(Column), Width));
    const std::complex<double> Amplitude = 2.0 * Sum / Electrons;
    return { Electrons / Width, std::min(std::abs(Amplitude), kLargestStartModulation),
        std::arg(Amplitude), Fringes };
}

// The step's parameters, kept to V ≤ 1 (a V below 0 is the same pattern turned by π).
TParameters Stepped(TParameters P, const TVector& Step, double Share)
{
    for (std::size_t I = 0; I < kParameters; ++I)
        P[I] += Share * Step[I];
    if (P[kModulation] < 0) {
        P[kModulation] = -P[kModulation];
        P[kPhase] += kPi;
    }
    P[kModulation] = std::min(P[kModulation], 1.0);
    return P;
}

// At V = 1 with the likelihood pushing it higher, V stays and the rest is fitted.
TFree FreeAt(const TParameters& P, const TFitState& State)
{
    TFree Free;
    Free.fill(true);
    Free[kModulation] = !(P[kModulation] >= 1 && State.Score[kModulation] >= 0);
    return Free;
}

} // namespace

TFringePeriodMeter::TFringePeriodMeter(std::int32_t Width) : ScreenWidth(std::max(Width, 0))
{
    if (ScreenWidth == 0)
        return;
    const auto ColumnCount = static_cast<std::size_t>(ScreenWidth) + 1;
    const int Points
        = static_cast<int>(std::lround((kMostFringes - kFewestFringes) * kScanStepsPerFringe)) + 1;
    Scan.reserve(static_cast<std::size_t>(Points));
    Centred.reserve(static_cast<std::size_t>(Points) * ColumnCount);
    std::vector<std::complex<double>> Averages(ColumnCount);
    for (int Point = 0; Point < Points; ++Point) {
        const double Fringes = kFewestFringes + static_cast<double>(Point) / kScanStepsPerFringe;
        const double K = kTwoPi / ScreenWidth * Fringes;
        // A hit lands in column c with probability w_c/W on a screen without fringes.
        std::complex<double> Mean = 0;
        for (std::size_t Column = 0; Column < ColumnCount; ++Column) {
            const TColumnSpan Span = SpanOf(static_cast<std::int32_t>(Column), ScreenWidth);
            Averages[Column] = ColumnAverage(K, Span);
            Mean += Span.Width / ScreenWidth * Averages[Column];
        }
        double Cc = 0, Ss = 0, Cs = 0;
        for (std::size_t Column = 0; Column < ColumnCount; ++Column) {
            const double Share
                = SpanOf(static_cast<std::int32_t>(Column), ScreenWidth).Width / ScreenWidth;
            const std::complex<double> Off = Averages[Column] - Mean;
            Cc += Share * Off.real() * Off.real();
            Ss += Share * Off.imag() * Off.imag();
            Cs += Share * Off.real() * Off.imag();
            Centred.push_back(Off);
        }
        const double Determinant = Cc * Ss - Cs * Cs;
        Scan.push_back({ Fringes, Ss / Determinant, Cc / Determinant, -Cs / Determinant });
    }
}

// The scan: at each fringe count F the score test of "no fringes" against the pattern at F,
// T = Uᵀ·(N·Σ)⁻¹·U with U = Σ n_c·(g_c − E g) the hits' summed cosine and sine about their
// means without fringes and Σ their covariance there. It is the Rayleigh test corrected for the
// screen's edges, where a count that is not whole leaves part of a period. The strongest point
// starts the fit.
//
// The fit: the maximum of the Poisson likelihood of the columns' counts in α, β, γ and F, by
// Fisher scoring with the step halved until the likelihood rises. The counts' mean over each
// column is integrated exactly (x = W·r lies within half a pixel of the column), so the fit
// holds at any width and count. Its standard errors are the inverse Fisher information at the
// maximum, the curvature of the likelihood there.
TFringePeriod TFringePeriodMeter::Measure(const std::vector<std::int64_t>& Columns) const
{
    TFringePeriod Measured;
    for (const std::int64_t Hits : Columns)
        Measured.Count += Hits;
    const auto ColumnCount = static_cast<std::size_t>(ScreenWidth) + 1;
    if (Measured.Count == 0 || ScreenWidth == 0 || Columns.size() != ColumnCount)
        return Measured;
    const auto Electrons = static_cast<double>(Measured.Count);

    double Strongest = -1;
    double StrongestFringes = kFewestFringes;
    for (std::size_t Point = 0; Point < Scan.size(); ++Point) {
        const std::complex<double>* Row = &Centred[Point * ColumnCount];
        std::complex<double> Sum = 0;
        for (std::size_t Column = 0; Column < ColumnCount; ++Column)
            if (Columns[Column] > 0)
                Sum += static_cast<double>(Columns[Column]) * Row[Column];
        const TScanPoint& At = Scan[Point];
        const double T
            = (Sum.real() * Sum.real() * At.InverseCc + Sum.imag() * Sum.imag() * At.InverseSs
                  + 2 * Sum.real() * Sum.imag() * At.InverseCs)
            / Electrons;
        if (T > Strongest) {
            Strongest = T;
            StrongestFringes = At.Fringes;
        }
    }
    Measured.ScanStrength = Strongest / 2;
    Measured.NoFringesP = ScanFalseAlarmP(Measured.ScanStrength);
    // No fit where no period would be shown.
    if (Measured.NoFringesP >= TFringePeriod::kFalseAlarmRate)
        return Measured;

    TParameters Fit = StartAt(StrongestFringes, Columns, ScreenWidth, Electrons);
    TFitState State = StateAt(Fit, Columns, ScreenWidth);
    bool Converged = false;
    for (int Iteration = 0; State.Feasible && !Converged && Iteration < kMostIterations;
         ++Iteration) {
        // Newton's step where the likelihood curves down in every free direction, else Fisher
        // scoring's, which always leads uphill.
        const TFree Free = FreeAt(Fit, State);
        TVector Step {};
        if (!Solve(State.Observed, State.Score, Free, Step)
            && !Solve(State.Information, State.Score, Free, Step))
            break;
        bool Moved = false;
        double Share = 1;
        for (int Halving = 0; Halving < kMostHalvings && !Moved; ++Halving, Share /= 2) {
            const TParameters Next = Stepped(Fit, Step, Share);
            TFitState NextState = StateAt(Next, Columns, ScreenWidth);
            if (NextState.Feasible && NextState.LogLikelihood >= State.LogLikelihood) {
                Converged = NextState.LogLikelihood - State.LogLikelihood < kConvergedGain;
                Fit = Next;
                State = NextState;
                Moved = true;
            }
        }
        // No step up at all: the likelihood is at its top to the last digit.
        Converged = Converged || !Moved;
    }
    if (!State.Feasible || !Converged)
        return Measured;
    // The error with V held where the bound holds it, else with all four free.
    TVector Unit {}, Column {};
    Unit[kFringeCount] = 1;
    if (!Solve(State.Information, Unit, FreeAt(Fit, State), Column) || !(Column[kFringeCount] > 0))
        return Measured;
    Measured.Fringes = Fit[kFringeCount];
    Measured.FringesError = std::sqrt(Column[kFringeCount]);
    Measured.Modulation = Fit[kModulation];
    Measured.Fitted = Measured.Fringes >= kFewestFringes - kRangeSlackFringes
        && Measured.Fringes <= kMostFringes + kRangeSlackFringes;
    return Measured;
}

std::string FringePeriodValueText(const TFringePeriod& Measured, double WidthMm)
{
    return ValueWithErrorText(Measured.PeriodMm(WidthMm), Measured.PeriodErrorMm(WidthMm));
}

std::string FringePeriodText(const TFringePeriod& Measured, double WidthMm)
{
    return "period " + FringePeriodValueText(Measured, WidthMm) + " mm";
}
