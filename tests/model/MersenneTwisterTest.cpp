/*
 * Checks TMersenneTwister word for word against std::mt19937 seeded alike. Single draws and Fill
 * take from the same sequence, so each piece must start exactly where the one before ended, also
 * across the refreshes of the state. The wide AVX2 refresh and the baseline one must give equal
 * outputs; tests that need the wide one are skipped where it cannot run.
 */
#include "MersenneTwister.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr std::uint64_t kOutputsPerSeed = 100'000'000;
// A little over two states of 624 words, so that one fill can cross two refreshes; the buffers
// below are sized by it.
constexpr std::size_t kLongestFill = 1400;

// Lengths of the next piece, from a small LCG of its own: single calls (0), fills around the
// state size and its multiples, and fills of any length up to a little over two states.
class TPieceLengths {
public:
    explicit TPieceLengths(std::uint32_t Seed) : Lcg(Seed) { }
    // A return of 0 stands for one single call, not for an empty fill.
    std::size_t Next()
    {
        Lcg = Lcg * 1664525u + 1013904223u;
        // The low bits of a generator modulo 2^32 repeat after short periods, so the lowest eight
        // are dropped.
        const std::uint32_t Pick = Lcg >> 8;
        switch (Pick % 4) {
        // The remainder chooses the kind of piece and Pick / 4 its length, so the two choices do
        // not share bits.
        case 0:
            return 0;
        case 1:
            return TMersenneTwister::kStateSize - 2 + Pick / 4 % 5; // 622 … 626
        default:
            // Can come out as 0 too, which adds a few more single calls.
            return Pick / 4 % (kLongestFill + 1);
        }
    }

private:
    std::uint32_t Lcg;
};

} // namespace

using TRefresh = TMersenneTwister::TRefresh;

void PrintTo(TRefresh Refresh, std::ostream* Out)
{
    *Out << (Refresh == TRefresh::Widest ? "Widest" : "Baseline");
}

class MersenneTwisterSameOutputTest
    : public testing::TestWithParam<std::tuple<std::uint32_t, TRefresh>> { };

TEST_P(MersenneTwisterSameOutputTest, HundredMillionOutputsMatchStdMt19937)
{
    const auto [Seed, Refresh] = GetParam();
    std::mt19937 Reference(Seed);
    TMersenneTwister Generator(Seed, Refresh);
    // Without AVX2 this case would only repeat the baseline one, which has its own instance.
    if (Refresh == TRefresh::Widest && !Generator.RefreshesWide())
        GTEST_SKIP() << "this CPU has no AVX2: the widest refresh is the baseline one";
    TPieceLengths Lengths(Seed);
    std::vector<std::uint32_t> Filled(kLongestFill);
    std::vector<std::uint32_t> Expected(kLongestFill);
    // The last fill may run past the total by up to 1399 outputs, as pieces are not shortened to
    // fit.
    for (std::uint64_t Done = 0; Done < kOutputsPerSeed;) {
        const std::size_t Length = Lengths.Next();
        if (Length == 0) {
            // Fatal, because after one wrong word the two sequences no longer correspond.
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

// Five seeds with both refreshes make ten runs; the seeds include the smallest and the largest
// value.
INSTANTIATE_TEST_SUITE_P(Seeds, MersenneTwisterSameOutputTest,
    testing::Combine(testing::Values(0u, 1u, std::mt19937::default_seed, 20261218u, 0xffffffffu),
        testing::Values(TRefresh::Widest, TRefresh::Baseline)),
    [](const auto& Info) {
        return "Seed" + std::to_string(std::get<0>(Info.param))
            + (std::get<1>(Info.param) == TRefresh::Widest ? "Widest" : "Baseline");
    });

// The CPU as the generator is told of it, and the refresh it is asked for: the AVX2 refresh runs
// only where both allow it, for single draws and fills alike, and either gives the same outputs.
struct TDispatchCase {
    const char* Name;
    bool CpuHasAvx2;
    TRefresh Requested;
    // The refresh expected to run, which is Widest only if the CPU has AVX2 and Widest was
    // requested.
    TRefresh Runs;
};

void PrintTo(const TDispatchCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class MersenneTwisterDispatchTest : public testing::TestWithParam<TDispatchCase> { };

TEST_P(MersenneTwisterDispatchTest, TakesTheWideRefreshOnlyWhereAllowed)
{
    const TDispatchCase& Case = GetParam();
    // A CPU said to have AVX2 must have it: the wide refresh would stop this test otherwise.
    if (Case.CpuHasAvx2 && !TMersenneTwister::CanRefreshWide())
        GTEST_SKIP() << "this build or CPU cannot run the wide refresh";
    // The plus sign turns each lambda into a plain function pointer, so both branches have the
    // same type.
    const auto Cpu = Case.CpuHasAvx2 ? +[] { return true; } : +[] { return false; };
    TMersenneTwister Generator(7, Case.Requested, Cpu);
    EXPECT_EQ(Generator.RefreshesWide(), Case.Runs == TRefresh::Widest);
    // Construction does not refresh the state yet; the first draw does, and only then is there a
    // refresh to report.
    EXPECT_EQ(Generator.LastRefresh(), std::nullopt);

    std::mt19937 Reference(7);
    ASSERT_EQ(Generator(), Reference());
    EXPECT_EQ(Generator.LastRefresh(), Case.Runs) << "at the first draw";
    // On through two more refreshes by fills.
    std::vector<std::uint32_t> Filled(2 * TMersenneTwister::kStateSize);
    // One word is already drawn, so these 1248 bring the total to 1249 and pass the state
    // boundaries at 624 and 1248.
    Generator.Fill(Filled.data(), Filled.size());
    for (const std::uint32_t Word : Filled)
        ASSERT_EQ(Word, Reference());
    EXPECT_EQ(Generator.LastRefresh(), Case.Runs) << "after fills";
}

INSTANTIATE_TEST_SUITE_P(Cpus, MersenneTwisterDispatchTest,
    testing::Values(TDispatchCase { "NoAvx2Widest", false, TRefresh::Widest, TRefresh::Baseline },
        TDispatchCase { "NoAvx2Baseline", false, TRefresh::Baseline, TRefresh::Baseline },
        TDispatchCase { "Avx2Widest", true, TRefresh::Widest, TRefresh::Widest },
        TDispatchCase { "Avx2Baseline", true, TRefresh::Baseline, TRefresh::Baseline }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(MersenneTwisterTest, DefaultSeedAndReseedingMatchStdMt19937)
{
    std::mt19937 Reference;
    TMersenneTwister Generator;
    for (int I = 0; I < 1000; ++I)
        ASSERT_EQ(Generator(), Reference());

    Reference.seed(77);
    // Reseeded 376 words into the second state, so the words still left there must be discarded.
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
    // A fill of one word must count as one output: Second is then one behind First, and a single
    // call brings it level.
    Second.Fill(&Word, 1);
    EXPECT_NE(First, Second) << "the same state, one output apart";
    Second();
    EXPECT_EQ(First, Second);
    EXPECT_NE(First, TMersenneTwister(4));
}
