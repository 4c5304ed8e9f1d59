#include "MersenneTwister.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr std::uint64_t kOutputsPerSeed = 100'000'000;
constexpr std::size_t kLongestFill = 1400;

// Lengths of the next piece, from a small LCG of its own: single calls (0), fills around the
// state size and its multiples, and fills of any length up to a little over two states.
class TPieceLengths {
public:
    explicit TPieceLengths(std::uint32_t Seed) : Lcg(Seed) { }
    std::size_t Next()
    {
        Lcg = Lcg * 1664525u + 1013904223u;
        const std::uint32_t Pick = Lcg >> 8;
        switch (Pick % 4) {
        case 0:
            return 0;
        case 1:
            return TMersenneTwister::kStateSize - 2 + Pick / 4 % 5; // 622 … 626
        default:
            return Pick / 4 % (kLongestFill + 1);
        }
    }

private:
    std::uint32_t Lcg;
};

} // namespace

using TRefresh = TMersenneTwister::TRefresh;

class MersenneTwisterSameOutputTest
    : public testing::TestWithParam<std::tuple<std::uint32_t, TRefresh>> { };

TEST_P(MersenneTwisterSameOutputTest, HundredMillionOutputsMatchStdMt19937)
{
    const auto [Seed, Refresh] = GetParam();
    std::mt19937 Reference(Seed);
    TMersenneTwister Generator(Seed, Refresh);
    if (Refresh == TRefresh::Widest && !Generator.RefreshesWide())
        GTEST_SKIP() << "this CPU has no AVX2: the widest refresh is the baseline one";
    TPieceLengths Lengths(Seed);
    std::vector<std::uint32_t> Filled(kLongestFill);
    std::vector<std::uint32_t> Expected(kLongestFill);
    for (std::uint64_t Done = 0; Done < kOutputsPerSeed;) {
        const std::size_t Length = Lengths.Next();
        if (Length == 0) {
            ASSERT_EQ(Generator(), Reference()) << "single call after " << Done << " outputs";
            ++Done;
            continue;
        }
        Generator.Fill(Filled.data(), Length);
        for (std::size_t I = 0; I < Length; ++I)
            Expected[I] = Reference();
        ASSERT_TRUE(std::equal(Expected.begin(), Expected.begin() + Length, Filled.begin()))
            << "fill of " << Length << " after " << Done << " outputs";
        Done += Length;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MersenneTwisterSameOutputTest,
    testing::Combine(testing::Values(0u, 1u, std::mt19937::default_seed, 20261218u, 0xffffffffu),
        testing::Values(TRefresh::Widest, TRefresh::Baseline)),
    [](const auto& Info) {
        return "Seed" + std::to_string(std::get<0>(Info.param))
            + (std::get<1>(Info.param) == TRefresh::Widest ? "Widest" : "Baseline");
    });

TEST(MersenneTwisterTest, DefaultSeedAndReseedingMatchStdMt19937)
{
    std::mt19937 Reference;
    TMersenneTwister Generator;
    for (int I = 0; I < 1000; ++I)
        ASSERT_EQ(Generator(), Reference());

    Reference.seed(77);
    Generator.Seed(77);
    for (int I = 0; I < 1000; ++I)
        ASSERT_EQ(Generator(), Reference());
}

TEST(MersenneTwisterTest, EqualExactlyWhenAtTheSamePlaceOfTheSameSequence)
{
    TMersenneTwister First(3);
    TMersenneTwister Second(3);
    EXPECT_EQ(First, Second);
    First();
    First();
    std::uint32_t Word = 0;
    Second.Fill(&Word, 1);
    EXPECT_NE(First, Second) << "the same state, one output apart";
    Second();
    EXPECT_EQ(First, Second);
    EXPECT_NE(First, TMersenneTwister(4));
}
