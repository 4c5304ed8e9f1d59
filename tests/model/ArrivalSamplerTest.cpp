/*
 * Drives TArrivalSampler with draws whose outcome is known in advance, and with seeded uniform
 * draws whose outcome is known only statistically. Scripted sources pin the protocol: an attempt
 * takes r for the column, a for the acceptance test and v for the row, so the number of draws
 * taken reveals the number of attempts. Parameterized cases then probe the acceptance threshold
 * and the rounding to pixels. Seeded sources check that requests can be split or streamed without
 * changing the sequence, and the last tests compare large samples with the distributions that the
 * acceptance rule implies.
 */
#include "ArrivalSampler.h"
#include "ScriptedSource.h"
#include "UniformSource.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Both sizes are odd, so a draw of 0.5 falls on an exact half (388.5 and 204.5) and exercises the
// tie rule.
constexpr int kWidth = 777;
constexpr int kHeight = 409;
constexpr int kFringes = 4;
// 1 - 2^-32, which a double holds exactly; multiplied by either screen size it still rounds up to
// the full size.
constexpr double kJustBelowOne = 1.0 - 1.0 / 4294967296.0;

// Must agree with the sampler's own threshold to the last bit, because the edge cases place a
// exactly on it or one double below. The value runs from 0.2 on a dark fringe (R = 0.125, cosine
// -1) to 1.8 on a bright one (R = 0, cosine 1).
double ThresholdAt(double R)
{
    return std::cos(TArrivalSampler::kTwoPi * R * kFringes) * 0.8 + 1.0;
}

// Counts the draws of a real source, to see how many attempts a request took.
struct TCountingSource {
    // Stays the first member so that brace initialization with a TUniformSource fills it and
    // leaves Draws at 0.
    TUniformSource Inner;
    long Draws = 0;
    double Next()
    {
        ++Draws;
        return Inner.Next();
    }
};

} // namespace

TEST(ArrivalSamplerTest, DrawsRThenAThenV)
{
    // r = 0.25 is a bright fringe (threshold 1.8); a = 2 * 0.1 is accepted.
    TScriptedSource Source { 0.25, 0.1, 0.75 };
    const auto Arrivals = TArrivalSampler::SampleArrivals(1, kWidth, kHeight, kFringes, Source);
    ASSERT_EQ(Arrivals.size(), 1u);
    EXPECT_EQ(Arrivals[0], (TArrival { 194, 307 })); // 777 * 0.25 = 194.25, 409 * 0.75 = 306.75
    EXPECT_EQ(Source.DrawsTaken(), 3u);
}

TEST(ArrivalSamplerTest, DiscardedAttemptsStillConsumeTheirVerticalDraw)
{
    // r = 0.125 is a dark fringe (threshold 0.2): a = 1.0 is rejected twice, then r = 0 hits.
    TScriptedSource Source { 0.125, 0.5, 0.9, 0.625, 0.5, 0.9, 0.0, 0.0, 0.5 };
    // The 0.9 values belong to rejected attempts. A sampler that skipped v on rejection would read
    // 0.9 as the next r and fall out of step with the script.
    const auto Arrivals = TArrivalSampler::SampleArrivals(1, kWidth, kHeight, kFringes, Source);
    ASSERT_EQ(Arrivals.size(), 1u);
    EXPECT_EQ(Arrivals[0], (TArrival { 0, 204 })); // 409 * 0.5 = 204.5 rounds to even
    EXPECT_EQ(Source.DrawsTaken(), 9u);
}

struct TAcceptanceCase {
    const char* Name;
    double R;
    // Maps the threshold at R to the a under test, so a case can say "equal" or "one step below"
    // without spelling out the number.
    std::function<double(double)> AFromThreshold;
    bool Accepted;

    // GoogleTest finds this by argument-dependent lookup and shows the case name in its messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const TAcceptanceCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class AcceptanceEdgeTest : public testing::TestWithParam<TAcceptanceCase> { };

TEST_P(AcceptanceEdgeTest, AcceptsOnlyStrictlyBelowTheThreshold)
{
    const auto& Case = GetParam();
    const double A = Case.AFromThreshold(ThresholdAt(Case.R));
    // The sampler doubles the second draw; halving and doubling are exact.
    TScriptedSource Source { Case.R, A / 2.0, 0.5, 0.0, 0.0, 0.0 };
    // The three trailing zeros form a second attempt that is sure to pass (0 < 1.8), so a rejected
    // first attempt ends after six draws instead of running off the script.
    const auto Arrivals = TArrivalSampler::SampleArrivals(1, kWidth, kHeight, kFringes, Source);
    ASSERT_EQ(Arrivals.size(), 1u);
    EXPECT_EQ(Source.DrawsTaken(), Case.Accepted ? 3u : 6u);
}

// nextafter toward 0 gives the largest double below the threshold, so at 0.125 and 0.3 the equal
// and just-below cases straddle the comparison by a single step. R = 0.3 is 1.2 turns, cosine
// 0.309, for a threshold near 1.247 away from the extremes.
INSTANTIATE_TEST_SUITE_P(Edges, AcceptanceEdgeTest,
    testing::Values(
        TAcceptanceCase { "EqualAtBrightFringe", 0.0, [](double T) { return T; }, false },
        TAcceptanceCase { "EqualAtDarkFringe", 0.125, [](double T) { return T; }, false },
        TAcceptanceCase { "EqualBetweenFringes", 0.3, [](double T) { return T; }, false },
        TAcceptanceCase {
            "JustBelowAtDarkFringe", 0.125, [](double T) { return std::nextafter(T, 0.0); }, true },
        TAcceptanceCase { "JustBelowBetweenFringes", 0.3,
            [](double T) { return std::nextafter(T, 0.0); }, true }),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TRoundingCase {
    const char* Name;
    int Width;
    int Height;
    double R;
    double V;
    TArrival Expected;

    friend void PrintTo(const TRoundingCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class RoundingTest : public testing::TestWithParam<TRoundingCase> { };

TEST_P(RoundingTest, RoundsToNearestWithTiesToEven)
{
    const auto& Case = GetParam();
    // a = 0 lies below even the lowest threshold, 0.2, so the first attempt is accepted whatever R
    // is and only the rounding is tested.
    TScriptedSource Source { Case.R, 0.0, Case.V };
    const auto Arrivals
        = TArrivalSampler::SampleArrivals(1, Case.Width, Case.Height, kFringes, Source);
    ASSERT_EQ(Arrivals.size(), 1u);
    EXPECT_EQ(Arrivals[0], Case.Expected);
}

// Ties go to the even neighbour: 2 * 0.75 = 1.5 becomes 2, while 2 * 0.25 = 0.5 becomes 0.
// Coordinates therefore run from 0 to the size inclusive, and a screen of size 1 has the two
// values 0 and 1.
INSTANTIATE_TEST_SUITE_P(Pixels, RoundingTest,
    testing::Values(TRoundingCase { "HalfDownToEven", kWidth, kHeight, 0.5, 0.5, { 388, 204 } },
        TRoundingCase { "HalfUpToEven", 2, 2, 0.75, 0.25, { 2, 0 } },
        TRoundingCase { "ZeroDraws", kWidth, kHeight, 0.0, 0.0, { 0, 0 } },
        TRoundingCase { "DrawsJustBelowOneReachFarEdge", kWidth, kHeight, kJustBelowOne,
            kJustBelowOne, { kWidth, kHeight } },
        TRoundingCase { "OnePixelScreen", 1, 1, 0.6, 0.4, { 1, 0 } }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(ArrivalSamplerTest, TwoRequestsContinueOneSequence)
{
    // The source carries the whole state between requests: 7 arrivals and then 5 must equal 12 in
    // one go, which fails if a request draws ahead or leaves draws unused.
    TUniformSource Split(2024);
    auto Arrivals = TArrivalSampler::SampleArrivals(7, kWidth, kHeight, kFringes, Split);
    const auto More = TArrivalSampler::SampleArrivals(5, kWidth, kHeight, kFringes, Split);
    Arrivals.insert(Arrivals.end(), More.begin(), More.end());

    TUniformSource Whole(2024);
    EXPECT_EQ(Arrivals, TArrivalSampler::SampleArrivals(12, kWidth, kHeight, kFringes, Whole));
}

TEST(ArrivalSamplerTest, SinkSeesTheSameArrivalsInTheSameOrder)
{
    // Two sources with one seed, since sampling advances a source and a shared one would give the
    // second call different draws.
    TUniformSource ForVector(99);
    TUniformSource ForSink(99);
    std::vector<TArrival> Streamed;
    TArrivalSampler::SampleArrivals(
        500, kWidth, kHeight, kFringes, ForSink, [&](const TArrival& A) { Streamed.push_back(A); });
    EXPECT_EQ(Streamed, TArrivalSampler::SampleArrivals(500, kWidth, kHeight, kFringes, ForVector));
}

TEST(ArrivalSamplerTest, EveryCountYieldsThatManyArrivalsInsideTheScreen)
{
    // One source serves all the counts, so later requests start from wherever the earlier ones
    // left it.
    TUniformSource Source(5);
    for (const int Count : { 1, 2, 10, 999, 10000 }) {
        const auto Arrivals
            = TArrivalSampler::SampleArrivals(Count, kWidth, kHeight, kFringes, Source);
        ASSERT_EQ(Arrivals.size(), static_cast<std::size_t>(Count));
        for (const auto& Hit : Arrivals) {
            ASSERT_GE(Hit.X, 0);
            ASSERT_LE(Hit.X, kWidth);
            ASSERT_GE(Hit.Y, 0);
            ASSERT_LE(Hit.Y, kHeight);
        }
    }
}

// Distributions, with fixed seeds. Each chi-squared bound is the 0.999 quantile for its
// degrees of freedom, so a correct sampler fails with probability 0.1 % for a random seed.
namespace {

// The bin counts must add up to kSamples, which takes away one degree of freedom and leaves 31.
constexpr int kBins = 32;
constexpr double kChiSquared999For31Df = 61.098;
constexpr int kSamples = 200000;

// Probability of each of kBins groups of consecutive pixel values 0 … Size, where a pixel k
// collects the draws that round to it and Cdf is the draw's distribution on [0, 1].
std::vector<double> PixelBinProbabilities(int Size, const std::function<double(double)>& Cdf)
{
    std::vector<double> Bins(kBins, 0.0);
    for (int Pixel = 0; Pixel <= Size; ++Pixel) {
        // Pixel 0 and pixel Size collect only half an interval each, as draws end at 0 and 1. With
        // the clamps the intervals tile [0, 1] and the bins sum to Cdf(1) - Cdf(0).
        const double From = std::max(0.0, (Pixel - 0.5) / Size);
        const double To = std::min(1.0, (Pixel + 0.5) / Size);
        // Size + 1 pixel values share the bins; for 777 the top index is 777 * 32 / 778 = 31. The
        // tests bin their observed hits with the same integer formula, so both sides group the
        // same pixels.
        Bins[Pixel * kBins / (Size + 1)] += Cdf(To) - Cdf(From);
    }
    return Bins;
}

// Observed must hold kSamples hits in total, and no probability may be 0, since each expected
// count is a divisor.
double ChiSquared(const std::vector<long>& Observed, const std::vector<double>& Probabilities)
{
    double Sum = 0;
    for (std::size_t I = 0; I < Observed.size(); ++I) {
        const double Expected = Probabilities[I] * kSamples;
        Sum += (Observed[I] - Expected) * (Observed[I] - Expected) / Expected;
    }
    return Sum;
}

// Integral of the density 1 + 0.8 cos(Angle * x) that acceptance leaves behind. A whole number of
// fringes makes the sine vanish at 1, so the result ends at 1 without further scaling.
double FringeCdf(double X)
{
    const double Angle = TArrivalSampler::kTwoPi * kFringes;
    return X + 0.8 * std::sin(Angle * X) / Angle;
}

} // namespace

TEST(ArrivalSamplerDistributionTest, HorizontalPositionsFollowTheFringes)
{
    TUniformSource Source(20261218);
    std::vector<long> Observed(kBins, 0);
    TArrivalSampler::SampleArrivals(kSamples, kWidth, kHeight, kFringes, Source,
        [&](const TArrival& Hit) { ++Observed[Hit.X * kBins / (kWidth + 1)]; });
    const auto Fringes = PixelBinProbabilities(kWidth, FringeCdf);
    EXPECT_LT(ChiSquared(Observed, Fringes), kChiSquared999For31Df);

    // The same counts are far from a flat screen, so the test can tell the two apart.
    const auto Flat = PixelBinProbabilities(kWidth, [](double X) { return X; });
    // Against a flat screen the statistic is expected near 200000 * 0.8² / 2 = 64000, slightly
    // less after binning, well above the limit of about 6110.
    EXPECT_GT(ChiSquared(Observed, Flat), 100 * kChiSquared999For31Df);
}

TEST(ArrivalSamplerDistributionTest, VerticalPositionsAreUniform)
{
    TUniformSource Source(31415);
    std::vector<long> Observed(kBins, 0);
    TArrivalSampler::SampleArrivals(kSamples, kWidth, kHeight, kFringes, Source,
        [&](const TArrival& Hit) { ++Observed[Hit.Y * kBins / (kHeight + 1)]; });
    // For a uniform draw the distribution function is the identity; acceptance looks only at r and
    // a, so it must not bend v.
    EXPECT_LT(ChiSquared(Observed, PixelBinProbabilities(kHeight, [](double Y) { return Y; })),
        kChiSquared999For31Df);
}

TEST(ArrivalSamplerDistributionTest, HalfOfTheAttemptsAreAccepted)
{
    // Attempts until kSamples acceptances with p = 1/2: mean 2N, standard deviation sqrt(2N).
    // 3.29 standard deviations either way is a two-sided false-alarm rate of 0.1 %.
    TCountingSource Source { TUniformSource(271828) };
    TArrivalSampler::SampleArrivals(
        kSamples, kWidth, kHeight, kFringes, Source, [](const TArrival&) {});
    // Rejected attempts take three draws as well, so the division gives whole attempts.
    const double Attempts = Source.Draws / 3.0;
    // In numbers, 400000 attempts give or take about 2081.
    EXPECT_NEAR(Attempts, 2.0 * kSamples, 3.29 * std::sqrt(2.0 * kSamples));
}
