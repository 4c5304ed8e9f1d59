// The fast path against the plain loop, which defines the sampler: the same arrivals in the same
// order and the source left in the same state, at the edges of the squeeze and the rounding and
// on long random sequences.
#include "ArrivalBlockSampler.h"
#include "AcceptanceSqueeze.h"
#include "ArrivalSampler.h"
#include "UniformSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 777;
constexpr int kHeight = 409;
constexpr int kFringes = TAcceptanceSqueeze::kFringeCount;
constexpr std::uint32_t kHalf = 0x80000000u;
constexpr std::uint32_t kLastWord = 0xffffffffu;
constexpr int kLargest = TArrivalBlockSampler::kLargestSize;

// Replays raw 32-bit draws as Next() = word * 2^-32; not the real source, so it takes the
// plain loop.
class TWordScript {
public:
    explicit TWordScript(std::vector<std::uint32_t> Words) : Words(std::move(Words)) { }
    double Next()
    {
        if (Taken >= Words.size()) {
            ADD_FAILURE() << "the plain loop drew more than the " << Words.size() << " words";
            return 0.0;
        }
        return static_cast<double>(Words[Taken++]) * TUniformSource::kGridStep;
    }
    std::size_t DrawsTaken() const { return Taken; }

private:
    std::vector<std::uint32_t> Words;
    std::size_t Taken = 0;
};

// The plain loop's arrivals for any source.
template <typename Source>
std::vector<TArrival> PlainArrivals(
    int Count, int Width, int Height, int FringeCount, Source& Uniform)
{
    std::vector<TArrival> Arrivals;
    TArrivalSampler::SampleArrivalsOneByOne(Count, Width, Height, FringeCount, Uniform,
        [&Arrivals](const TArrival& Hit) { Arrivals.push_back(Hit); });
    return Arrivals;
}

const TAcceptanceSqueeze::TBin& BinOf(std::uint32_t R)
{
    return TAcceptanceSqueeze::Table().BinOf(R);
}

std::uint32_t BoundOf(std::uint32_t R)
{
    return static_cast<std::uint32_t>(TAcceptanceSqueeze::Bound(R));
}

// The draw behind r whose phase R * 4 starts the given bin, in the given of the four turns.
std::uint32_t BinEdge(std::uint32_t Bin, std::uint32_t Turn)
{
    return (Turn << 30) | (Bin << (30 - TAcceptanceSqueeze::kBinBits));
}

} // namespace

struct TCoverCase {
    const char* Name;
    int Width;
    int Height;
    int FringeCount;
    bool Covered;

    friend void PrintTo(const TCoverCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class BlockSamplerCoverTest : public testing::TestWithParam<TCoverCase> { };

TEST_P(BlockSamplerCoverTest, TakesTheFastPathOnlyWhereItIsProven)
{
    const auto& Case = GetParam();
    EXPECT_EQ(
        TArrivalBlockSampler::Covers(Case.Width, Case.Height, Case.FringeCount), Case.Covered);
}

INSTANTIATE_TEST_SUITE_P(Inputs, BlockSamplerCoverTest,
    testing::Values(TCoverCase { "WindowScreen", kWidth, kHeight, 4, true },
        TCoverCase { "EmptyScreen", 0, 0, 4, true },
        TCoverCase { "WidestScreen", kLargest, kLargest, 4, true },
        TCoverCase { "TooWide", kLargest + 1, kHeight, 4, false },
        TCoverCase { "TooHigh", kWidth, kLargest + 1, 4, false },
        TCoverCase { "NegativeWidth", -1, kHeight, 4, false },
        TCoverCase { "NegativeHeight", kWidth, -1, 4, false },
        TCoverCase { "ThreeFringes", kWidth, kHeight, 3, false },
        TCoverCase { "FiveFringes", kWidth, kHeight, 5, false },
        TCoverCase { "MinusFourFringes", kWidth, kHeight, -4, false }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// One attempt at an edge: the fast path's decision and arrival against the plain loop's.
struct TAttemptCase {
    const char* Name;
    std::uint32_t R;
    std::function<std::uint32_t(std::uint32_t R)> AFromR;
    std::uint32_t V;
    int Width;
    int Height;
    bool Accepted;

    friend void PrintTo(const TAttemptCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class BlockSamplerAttemptTest : public testing::TestWithParam<TAttemptCase> { };

TEST_P(BlockSamplerAttemptTest, DecidesAndPlacesLikeThePlainLoop)
{
    const auto& Case = GetParam();
    const std::uint32_t A = Case.AFromR(Case.R);
    const std::uint32_t Draws[] = { Case.R, A, Case.V };
    TArrival Fast;
    const int Hits = TArrivalBlockSampler::RunAttempts(Draws, 1, Case.Width, Case.Height, &Fast);

    // After the attempt under test, r = 0 and a = 0 are certainly accepted.
    TWordScript Script({ Case.R, A, Case.V, 0, 0, 0 });
    const auto Plain = PlainArrivals(1, Case.Width, Case.Height, kFringes, Script);
    ASSERT_EQ(Plain.size(), 1u);
    const bool PlainAccepted = Script.DrawsTaken() == 3;

    EXPECT_EQ(PlainAccepted, Case.Accepted) << "the case is stated wrongly";
    ASSERT_EQ(Hits, PlainAccepted ? 1 : 0);
    if (PlainAccepted) {
        EXPECT_EQ(Fast, Plain[0]);
    }
}

namespace {

std::uint32_t Zero(std::uint32_t)
{
    return 0;
}
std::uint32_t JustBelowLow(std::uint32_t R)
{
    return BinOf(R).Low - 1;
}
std::uint32_t AtLow(std::uint32_t R)
{
    return BinOf(R).Low;
}
std::uint32_t JustBelowHigh(std::uint32_t R)
{
    return BinOf(R).Low + BinOf(R).Spread - 1;
}
std::uint32_t AtHigh(std::uint32_t R)
{
    return BinOf(R).Low + BinOf(R).Spread;
}
std::uint32_t AtBound(std::uint32_t R)
{
    return BoundOf(R);
}
std::uint32_t JustBelowBound(std::uint32_t R)
{
    return BoundOf(R) - 1;
}

std::vector<TAttemptCase> AttemptCases()
{
    std::vector<TAttemptCase> Cases {
        // r = 0, the middle of a bright fringe: t = 1.8.
        { "BrightJustBelowLow", 0, JustBelowLow, kHalf, kWidth, kHeight, true },
        { "BrightAtLow", 0, AtLow, kHalf, kWidth, kHeight, true },
        { "BrightJustBelowHigh", 0, JustBelowHigh, kHalf, kWidth, kHeight, false },
        { "BrightAtHigh", 0, AtHigh, kHalf, kWidth, kHeight, false },
        // r = 1/16, a quarter period: t is exactly 1.0, so a = 1.0 is the case a == t.
        { "AEqualsThresholdAtQuarter", 1u << 28, [](std::uint32_t) { return kHalf; }, kHalf, kWidth,
            kHeight, false },
        { "AJustBelowThresholdAtQuarter", 1u << 28, [](std::uint32_t) { return kHalf - 1; }, kHalf,
            kWidth, kHeight, true },
        // A steep bin, where the decision is left to the threshold itself.
        { "SteepAtLow", BinEdge(100, 0) + 12345, AtLow, 1, kWidth, kHeight, true },
        { "SteepAtBound", BinEdge(100, 0) + 12345, AtBound, 1, kWidth, kHeight, false },
        { "SteepJustBelowBound", BinEdge(100, 0) + 12345, JustBelowBound, 1, kWidth, kHeight,
            true },
        { "SteepJustBelowHigh", BinEdge(100, 0) + 12345, JustBelowHigh, 1, kWidth, kHeight, false },
        // Pixel rounding: 777 * 0.5 = 388.5 and 409 * 0.5 = 204.5 go down to even, 2 * 0.75 =
        // 1.5 up to even; draws just below 1 reach the far edges.
        { "HalfRoundsDownToEven", kHalf, Zero, kHalf, kWidth, kHeight, true },
        { "HalfRoundsUpToEven", 3u << 30, Zero, 3u << 30, 2, 2, true },
        { "DrawsJustBelowOne", kLastWord, Zero, kLastWord, kWidth, kHeight, true },
        { "ZeroDraws", 0, Zero, 0, kWidth, kHeight, true },
        { "OnePixelScreen", kLastWord / 5 * 3, Zero, kLastWord / 5 * 2, 1, 1, true },
        { "EmptyScreen", kHalf, Zero, kLastWord, 0, 0, true },
        { "WidestScreen", kLastWord, Zero, kHalf + 1, kLargest, kLargest, true },
    };
    // r on the edges of bins, and the draw just before: bright (0), quarter (256), dark (512),
    // the last bin (1023), in the first and the last of the four turns.
    static const std::vector<std::string> Names = [] {
        std::vector<std::string> All;
        for (const int Bin : { 1, 256, 512, 767, 1023 })
            for (const int Turn : { 0, 3 })
                for (const char* Where : { "On", "Before" })
                    for (const char* Bound : { "AtBound", "JustBelowBound" })
                        All.push_back(std::string(Where) + "EdgeOfBin" + std::to_string(Bin)
                            + "Turn" + std::to_string(Turn) + Bound);
        return All;
    }();
    std::size_t Name = 0;
    for (const std::uint32_t Bin : { 1u, 256u, 512u, 767u, 1023u })
        for (const std::uint32_t Turn : { 0u, 3u })
            for (const std::uint32_t Before : { 0u, 1u })
                for (const bool Below : { false, true })
                    Cases.push_back({ Names[Name++].c_str(), BinEdge(Bin, Turn) - Before,
                        Below ? JustBelowBound : AtBound, kHalf, kWidth, kHeight, Below });
    return Cases;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Edges, BlockSamplerAttemptTest, testing::ValuesIn(AttemptCases()),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(BlockSamplerRoundingTest, EveryWidthUpTo1000RoundsLikeNearbyintAroundEveryHalf)
{
    // For each width, the draws just around the half-way points of the first, middle and last
    // pixel, where a wrong tie or carry shows.
    for (std::int32_t Width = 1; Width <= 1000; ++Width) {
        for (const std::int64_t Pixel : { 0, Width / 2, Width - 1 }) {
            const std::int64_t Middle = ((2 * Pixel + 1) << 31) / Width;
            for (std::int64_t Word = Middle - 2; Word <= Middle + 2; ++Word) {
                const auto Draw = static_cast<std::uint32_t>(Word);
                const double R = static_cast<double>(Draw) * TUniformSource::kGridStep;
                ASSERT_EQ(TArrivalBlockSampler::RoundScaledDraw(Width, Draw),
                    TArrivalSampler::RoundToPixel(Width * R))
                    << "width " << Width << ", draw " << Draw;
            }
        }
    }
}

// Many requests in a row from two sources of the same seed, one through the fast path and one
// through the plain loop: after every request the arrivals and the sources must be equal.
struct TSequenceCase {
    const char* Name;
    std::uint32_t Seed;
    int Width;
    int Height;
    std::vector<int> Counts;
    int Rounds;

    friend void PrintTo(const TSequenceCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class BlockSamplerSequenceTest : public testing::TestWithParam<TSequenceCase> { };

TEST_P(BlockSamplerSequenceTest, SameArrivalsAndSameSourceAfterEveryRequest)
{
    const auto& Case = GetParam();
    TUniformSource FastSource(Case.Seed);
    TUniformSource PlainSource(Case.Seed);
    for (int Round = 0; Round < Case.Rounds; ++Round) {
        for (const int Count : Case.Counts) {
            const auto Fast = TArrivalSampler::SampleArrivals(
                Count, Case.Width, Case.Height, kFringes, FastSource);
            const auto Plain = PlainArrivals(Count, Case.Width, Case.Height, kFringes, PlainSource);
            ASSERT_EQ(Fast, Plain) << "round " << Round << ", request of " << Count;
            ASSERT_TRUE(FastSource == PlainSource) << "round " << Round << ", request of " << Count;
        }
    }
    EXPECT_EQ(FastSource.Next(), PlainSource.Next());
}

INSTANTIATE_TEST_SUITE_P(Requests, BlockSamplerSequenceTest,
    testing::Values(TSequenceCase { "OneSecondAtFlux10000", 1, kWidth, kHeight, { 10000 }, 40 },
        TSequenceCase { "TicksAtFlux10000", 20261218, kWidth, kHeight, { 1000 }, 200 },
        TSequenceCase { "SingleElectrons", 7, kWidth, kHeight, { 1 }, 20000 },
        TSequenceCase { "AroundTheBlockSize", 99, kWidth, kHeight,
            { 511, 512, 513, 1023, 1024, 1025, 2, 3 }, 50 },
        TSequenceCase { "OnePixelScreen", 3, 1, 1, { 1, 10, 100 }, 100 },
        TSequenceCase { "Width1000", 4, 1000, 1000, { 10000 }, 5 },
        TSequenceCase { "WidestScreen", 5, kLargest, kLargest, { 10000 }, 5 },
        TSequenceCase { "EmptyScreen", 6, 0, 0, { 10000 }, 2 }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(BlockSamplerSequenceTest, EveryWidthFrom1To1000)
{
    TUniformSource FastSource(1000);
    TUniformSource PlainSource(1000);
    for (int Width = 1; Width <= 1000; ++Width) {
        const int Height = 1001 - Width;
        const auto Fast = TArrivalSampler::SampleArrivals(200, Width, Height, kFringes, FastSource);
        const auto Plain = PlainArrivals(200, Width, Height, kFringes, PlainSource);
        ASSERT_EQ(Fast, Plain) << "width " << Width;
    }
    EXPECT_TRUE(FastSource == PlainSource);
}

// Inputs outside the proof take the plain loop; were they to take the fast path, the squeeze
// made for four fringes or the rounding would give other arrivals.
struct TFallbackCase {
    const char* Name;
    int Width;
    int Height;
    int FringeCount;

    friend void PrintTo(const TFallbackCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class BlockSamplerFallbackTest : public testing::TestWithParam<TFallbackCase> { };

TEST_P(BlockSamplerFallbackTest, OtherInputsGiveThePlainLoopsArrivals)
{
    const auto& Case = GetParam();
    TUniformSource FastSource(42);
    TUniformSource PlainSource(42);
    const auto Fast = TArrivalSampler::SampleArrivals(
        20000, Case.Width, Case.Height, Case.FringeCount, FastSource);
    const auto Plain = PlainArrivals(20000, Case.Width, Case.Height, Case.FringeCount, PlainSource);
    EXPECT_EQ(Fast, Plain);
    EXPECT_TRUE(FastSource == PlainSource);
}

INSTANTIATE_TEST_SUITE_P(Inputs, BlockSamplerFallbackTest,
    testing::Values(TFallbackCase { "OneFringe", kWidth, kHeight, 1 },
        TFallbackCase { "ThreeFringes", kWidth, kHeight, 3 },
        TFallbackCase { "FiveFringes", kWidth, kHeight, 5 },
        TFallbackCase { "EightFringes", kWidth, kHeight, 8 },
        TFallbackCase { "MinusFourFringes", kWidth, kHeight, -4 },
        TFallbackCase { "TooWide", 1 << 22, kHeight, 4 },
        TFallbackCase { "NegativeWidth", -kWidth, kHeight, 4 }),
    [](const auto& Info) { return std::string(Info.param.Name); });
