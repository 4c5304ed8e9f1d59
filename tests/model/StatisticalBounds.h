// Bounds of the statistical tests on the experiment setups, each with its false-alarm rate: the
// chance that a correct sampler fails the test for a seed chosen at random. The tests use fixed
// seeds, so each passes or fails always; the rate says how unlucky a seed would have to be.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// P(Z > z) = 10⁻⁶ and P(|Z| > z) = 10⁻⁶ for a standard normal Z.
constexpr double kNormalOneSided1e6 = 4.7534;
constexpr double kNormalTwoSided1e6 = 4.8916;

// The upper quantile of χ² with Df degrees of freedom whose normal equivalent is Z, by the
// Wilson–Hilferty cube-root approximation (within a percent or so from 10 degrees of freedom
// on, far closer than these tests need).
inline double ChiSquaredUpperBound(int Df, double Z)
{
    const double Term = 2.0 / (9.0 * Df);
    const double Root = 1 - Term + Z * std::sqrt(Term);
    return Df * Root * Root * Root;
}

// Pearson's χ² of Observed counts against Probabilities over the same cells.
inline double ChiSquared(
    const std::vector<std::int64_t>& Observed, const std::vector<double>& Probabilities)
{
    double Total = 0;
    for (const std::int64_t Count : Observed)
        Total += static_cast<double>(Count);
    double Sum = 0;
    for (std::size_t I = 0; I < Observed.size(); ++I) {
        const double Expected = Probabilities[I] * Total;
        const double Deviation = static_cast<double>(Observed[I]) - Expected;
        Sum += Deviation * Deviation / Expected;
    }
    return Sum;
}

// How many standard deviations Successes of Trials lie from a binomial with probability P.
inline double BinomialZ(std::int64_t Successes, std::int64_t Trials, double P)
{
    const auto N = static_cast<double>(Trials);
    return (static_cast<double>(Successes) - N * P) / std::sqrt(N * P * (1 - P));
}

// The Kolmogorov–Smirnov statistic of Samples against a continuous distribution function: the
// largest distance between the samples' empirical distribution function and Cdf.
template <typename Distribution>
double KolmogorovSmirnov(std::vector<double> Samples, const Distribution& Cdf)
{
    std::sort(Samples.begin(), Samples.end());
    const auto N = static_cast<double>(Samples.size());
    double Largest = 0;
    for (std::size_t I = 0; I < Samples.size(); ++I) {
        const double F = Cdf(Samples[I]);
        Largest = std::max(
            { Largest, F - static_cast<double>(I) / N, static_cast<double>(I + 1) / N - F });
    }
    return Largest;
}

// The Kolmogorov–Smirnov bound with false-alarm rate Alpha for Count samples. Kolmogorov's limit
// P(√n·D > x) = 2·Σ (−1)^(k−1)·exp(−2k²x²) is below its first term, so x = √(ln(2/α)/2) errs on
// the safe side; Stephens' √n + 0.12 + 0.11/√n in place of √n carries it to finite n.
inline double KolmogorovSmirnovBound(std::size_t Count, double Alpha)
{
    const double Root = std::sqrt(static_cast<double>(Count));
    return std::sqrt(std::log(2 / Alpha) / 2) / (Root + 0.12 + 0.11 / Root);
}
