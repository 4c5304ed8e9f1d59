// Poisson counts: each method's steps on scripted draws, and the distribution over the means
// the experiment uses (below 1 to 10000) against the Poisson probabilities, with fixed seeds.
#include "PoissonCount.h"

#include "ScriptedSource.h"
#include "StatisticalBounds.h"
#include "UniformSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

struct TScriptedCountCase {
    const char* Name;
    double Mean;
    std::vector<double> Script;
    std::int32_t Count;
    std::size_t DrawsTaken;

    friend void PrintTo(const TScriptedCountCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class PoissonScriptedTest : public testing::TestWithParam<TScriptedCountCase> { };

TEST_P(PoissonScriptedTest, CountsAndDrawsAsTheMethodSays)
{
    const TScriptedCountCase& Case = GetParam();
    TScriptedSource Source(Case.Script);
    EXPECT_EQ(TPoissonCount::Draw(Case.Mean, Source), Case.Count);
    EXPECT_EQ(Source.DrawsTaken(), Case.DrawsTaken);
}

namespace {

// Mean 1: P(0) = P(1) = e⁻¹, P(2) = e⁻¹/2, so the cumulative steps are e⁻¹, 2e⁻¹, 2.5e⁻¹.
const double kE1 = std::exp(-1.0);

} // namespace

// Inversion: the least k whose cumulative probability exceeds u. Transformed rejection at mean
// 100 (b = 26.231, a = 0.5923, v_r = 0.7782): u = ½ is U = 0, us = ½, k = floor(100.43) = 100,
// taken at once where v <= v_r; above v_r the exact test decides: log P(100) = −3.2224 against
// log v + log(1/α) − log(a/us² + b) = log v − 3.1934, so v = 0.9 is taken and v = 0.99 is not.
// u = 0.8 is U = 0.3, us = 0.2: k = floor((2a/us + b)·U + 100.43) = floor(110.08).
// u = 0 is U = −½, us = 0: the hat's tail at infinity, k = −∞, rejected.
INSTANTIATE_TEST_SUITE_P(Methods, PoissonScriptedTest,
    testing::Values(TScriptedCountCase { "InversionZero", 1.0, { 0.0 }, 0, 1 },
        TScriptedCountCase {
            "InversionJustBelowFirstStep", 1.0, { std::nextafter(kE1, 0.0) }, 0, 1 },
        TScriptedCountCase { "InversionOnFirstStep", 1.0, { kE1 }, 1, 1 },
        TScriptedCountCase { "InversionOnSecondStep", 1.0, { 2 * kE1 }, 2, 1 },
        TScriptedCountCase {
            "InversionJustBelowThirdStep", 1.0, { std::nextafter(2.5 * kE1, 0.0) }, 2, 1 },
        TScriptedCountCase { "MeanJustBelowTen", 9.999, { 0.0 }, 0, 1 },
        TScriptedCountCase { "RejectionCentre", 100.0, { 0.5, 0.0 }, 100, 2 },
        TScriptedCountCase { "RejectionOffCentre", 100.0, { 0.8, 0.5 }, 110, 2 },
        TScriptedCountCase { "RejectionExactTestTakes", 100.0, { 0.5, 0.9 }, 100, 2 },
        TScriptedCountCase { "RejectionExactTestRefuses", 100.0, { 0.5, 0.99, 0.8, 0.5 }, 110, 4 },
        TScriptedCountCase { "RejectionInfiniteTail", 100.0, { 0.0, 0.7, 0.5, 0.0 }, 100, 4 },
        TScriptedCountCase { "MeanTenTakesRejection", 10.0, { 0.5, 0.0 }, 10, 2 },
        TScriptedCountCase { "NoMean", 0.0, {}, 0, 0 },
        TScriptedCountCase { "NegativeMean", -3.0, {}, 0, 0 },
        TScriptedCountCase { "NotANumber", std::numeric_limits<double>::quiet_NaN(), {}, 0, 0 }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(PoissonCountTest, ADrawJustBelowOneEndsTheInversion)
{
    for (const double Mean : { 0.001, 0.5, 9.99 }) {
        TScriptedSource Source { 1.0 - 1.0 / 4294967296.0 };
        const std::int32_t Count = TPoissonCount::Draw(Mean, Source);
        EXPECT_LT(Count, TPoissonCount::kInversionLimit) << "mean " << Mean;
        EXPECT_GT(Count, Mean) << "mean " << Mean;
    }
}

// The distribution at each mean, from a million counts of a fixed seed: the mean's z
// (x̄ − μ)/√(μ/n), the sample variance's (s² − μ)/√((μ + 2μ²)/n), both bounds 10⁻⁶
// two-sided; and Pearson's χ² over cells of consecutive counts (the tails pooled), each expected
// to hold at least 100, against its 10⁻⁶ upper quantile.
class PoissonDistributionTest : public testing::TestWithParam<double> { };

namespace {

constexpr int kCounts = 1000000;

double PoissonProbability(double Mean, std::int64_t K)
{
    return std::exp(
        -Mean + static_cast<double>(K) * std::log(Mean) - std::lgamma(static_cast<double>(K) + 1));
}

} // namespace

TEST_P(PoissonDistributionTest, MeanVarianceAndShapeArePoisson)
{
    const double Mean = GetParam();
    TUniformSource Source(static_cast<std::uint32_t>(Mean * 1000) + 1);
    std::vector<std::int64_t> Histogram;
    double Sum = 0;
    double Squares = 0;
    for (int I = 0; I < kCounts; ++I) {
        const std::int32_t Count = TPoissonCount::Draw(Mean, Source);
        ASSERT_GE(Count, 0);
        if (static_cast<std::size_t>(Count) >= Histogram.size())
            Histogram.resize(static_cast<std::size_t>(Count) + 1, 0);
        ++Histogram[static_cast<std::size_t>(Count)];
        Sum += Count;
        Squares += static_cast<double>(Count) * Count;
    }
    const double N = kCounts;
    const double SampleMean = Sum / N;
    const double SampleVariance = (Squares - N * SampleMean * SampleMean) / (N - 1);
    RecordProperty("MeanZ", std::to_string((SampleMean - Mean) / std::sqrt(Mean / N)));
    RecordProperty("VarianceZ",
        std::to_string((SampleVariance - Mean) / std::sqrt((Mean + 2 * Mean * Mean) / N)));
    EXPECT_LT(std::fabs(SampleMean - Mean) / std::sqrt(Mean / N), kNormalTwoSided1e6)
        << "mean " << SampleMean;
    EXPECT_LT(std::fabs(SampleVariance - Mean) / std::sqrt((Mean + 2 * Mean * Mean) / N),
        kNormalTwoSided1e6)
        << "variance " << SampleVariance;

    // Cells from 0 up, each closed once it expects 100; what is left beyond the last joins it.
    std::vector<std::int64_t> Observed;
    std::vector<double> Probabilities;
    double Cell = 0;
    std::int64_t CellCount = 0;
    double Covered = 0;
    const auto Top = static_cast<std::int64_t>(Mean + 20 * std::sqrt(Mean) + 20);
    for (std::int64_t K = 0; K <= Top; ++K) {
        const double P = PoissonProbability(Mean, K);
        Cell += P;
        Covered += P;
        CellCount += static_cast<std::size_t>(K) < Histogram.size()
            ? Histogram[static_cast<std::size_t>(K)]
            : 0;
        if (Cell * N >= 100) {
            Observed.push_back(CellCount);
            Probabilities.push_back(Cell);
            Cell = 0;
            CellCount = 0;
        }
    }
    for (std::size_t K = static_cast<std::size_t>(Top) + 1; K < Histogram.size(); ++K)
        CellCount += Histogram[K];
    Observed.back() += CellCount;
    Probabilities.back() += Cell + (1 - Covered);
    ASSERT_GE(Observed.size(), 2u);
    const int Df = static_cast<int>(Observed.size()) - 1;
    RecordProperty("ChiSquared", std::to_string(ChiSquared(Observed, Probabilities)));
    RecordProperty("Df", Df);
    EXPECT_LT(ChiSquared(Observed, Probabilities), ChiSquaredUpperBound(Df, kNormalOneSided1e6))
        << Df << " degrees of freedom";
}

// Below 1 (a tick at flux 9 fires every 111 ms: 0.999), the inversion's range, the switch at 10,
// and the ticks and Steps of the ladder up to 10000.
INSTANTIATE_TEST_SUITE_P(Means, PoissonDistributionTest,
    testing::Values(0.3, 0.999, 1.0, 4.5, 9.99, 10.0, 10.5, 37.5, 100.0, 1000.0, 10000.0),
    [](const auto& Info) {
        std::string Name = "Mean" + std::to_string(Info.param);
        for (char& C : Name)
            if (C == '.')
                C = '_';
        return Name;
    });
