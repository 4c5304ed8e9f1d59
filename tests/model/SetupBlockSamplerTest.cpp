// The setups' fast path against the plain loop, which defines the sampler: the same arrivals and
// paths in the same order and the source left in the same state, at the edges of the squeeze,
// the path draw and the blocks, and on long random sequences of every setup on the ladders.
#include "SetupBlockSampler.h"

#include "ArrivalSampler.h"
#include "ExperimentSetup.h"
#include "FringeSqueeze.h"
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
constexpr std::uint32_t kHalf = 0x80000000u;
constexpr int kLargest = TArrivalBlockSampler::kLargestSize;

TExperimentSetup SetupOf(TBeams Beams, std::int32_t FringeCount = 4, double Modulation = 0.8)
{
    return { Beams, FringeCount, Modulation, TArrivalTiming::Regular };
}

std::string SetupName(const TExperimentSetup& Setup)
{
    static const char* const kNames[] = { "Both", "LeftOnly", "RightOnly", "BothMarked" };
    return kNames[static_cast<int>(Setup.Beams)] + std::string("F")
        + std::to_string(Setup.FringeCount) + "V"
        + std::to_string(static_cast<int>(std::lround(Setup.Modulation * 10)));
}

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

struct TPathHit {
    TArrival Hit;
    TBeamPath Path;

    friend bool operator==(const TPathHit&, const TPathHit&) = default;
    friend void PrintTo(const TPathHit& Hit, std::ostream* Out)
    {
        *Out << "(" << Hit.Hit.X << ", " << Hit.Hit.Y << ") path " << static_cast<int>(Hit.Path);
    }
};

template <typename Source>
std::vector<TPathHit> PlainHits(
    int Emitted, int Width, int Height, const TExperimentSetup& Setup, Source& Uniform)
{
    std::vector<TPathHit> Hits;
    TArrivalSampler::SampleEmittedOneByOne(
        Emitted, Width, Height, Setup, Uniform, [&Hits](const TArrival& Hit, TBeamPath Path) {
            Hits.push_back({ Hit, Path });
        });
    return Hits;
}

std::vector<TPathHit> FastHits(
    int Emitted, int Width, int Height, const TExperimentSetup& Setup, TUniformSource& Uniform)
{
    std::vector<TPathHit> Hits;
    const int Detected = TSetupBlockSampler::SampleEmitted(
        Emitted, Width, Height, Setup, Uniform, [&Hits](const TArrival& Hit, TBeamPath Path) {
            Hits.push_back({ Hit, Path });
        });
    EXPECT_EQ(Detected, static_cast<int>(Hits.size()));
    return Hits;
}

std::vector<TExperimentSetup> EverySetupOnTheLadders()
{
    std::vector<TExperimentSetup> Setups;
    for (const TBeams Beams :
        { TBeams::Both, TBeams::LeftOnly, TBeams::RightOnly, TBeams::BothMarked })
        for (const std::int32_t Fringes : TExperimentSetup::kFringeLadder)
            for (const double Modulation : TExperimentSetup::kModulationLadder)
                Setups.push_back(SetupOf(Beams, Fringes, Modulation));
    return Setups;
}

} // namespace

struct TCoverCase {
    const char* Name;
    int Width;
    int Height;
    TExperimentSetup Setup;
    bool Covered;

    friend void PrintTo(const TCoverCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class SetupBlockSamplerCoverTest : public testing::TestWithParam<TCoverCase> { };

TEST_P(SetupBlockSamplerCoverTest, TakesTheFastPathOnlyWhereItIsProven)
{
    const TCoverCase& Case = GetParam();
    EXPECT_EQ(TSetupBlockSampler::Covers(Case.Width, Case.Height, Case.Setup), Case.Covered);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SetupBlockSamplerCoverTest,
    testing::Values(
        TCoverCase { "LadderPair", kWidth, kHeight, SetupOf(TBeams::Both, 6, 0.5), true },
        TCoverCase { "FullContrast", kWidth, kHeight, SetupOf(TBeams::Both, 12, 1.0), true },
        TCoverCase { "FlatAnyFringes", kWidth, kHeight, SetupOf(TBeams::Both, 5, 0.0), true },
        TCoverCase {
            "BlockedAnyPattern", kWidth, kHeight, SetupOf(TBeams::LeftOnly, 5, 0.3), true },
        TCoverCase {
            "MarkedAnyPattern", kWidth, kHeight, SetupOf(TBeams::BothMarked, -1, 2.0), true },
        TCoverCase { "FringesOffTheLadder", kWidth, kHeight, SetupOf(TBeams::Both, 5, 0.5), false },
        TCoverCase {
            "ModulationOffTheLadder", kWidth, kHeight, SetupOf(TBeams::Both, 6, 0.3), false },
        TCoverCase { "NegativeFringes", kWidth, kHeight, SetupOf(TBeams::Both, -6, 0.5), false },
        TCoverCase { "TooWide", kLargest + 1, kHeight, SetupOf(TBeams::LeftOnly), false },
        TCoverCase { "TooHigh", kWidth, kLargest + 1, SetupOf(TBeams::Both, 6, 0.5), false },
        TCoverCase { "NegativeWidth", -1, kHeight, SetupOf(TBeams::BothMarked), false },
        TCoverCase { "WidestScreen", kLargest, kLargest, SetupOf(TBeams::Both, 2, 0.2), true },
        TCoverCase { "EmptyScreen", 0, 0, SetupOf(TBeams::RightOnly), true }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// One attempt of both beams at an edge of the squeeze: the fast path's decision and arrival
// against the plain loop's.
struct TAttemptCase {
    std::string Name;
    std::int32_t FringeCount;
    double Modulation;
    std::uint32_t R;
    std::uint32_t A;
};

void PrintTo(const TAttemptCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class SetupBlockSamplerAttemptTest : public testing::TestWithParam<TAttemptCase> { };

TEST_P(SetupBlockSamplerAttemptTest, DecidesAndPlacesLikeThePlainLoop)
{
    const TAttemptCase& Case = GetParam();
    const TFringeSqueeze* Squeeze = TFringeSqueeze::For(Case.FringeCount, Case.Modulation);
    ASSERT_NE(Squeeze, nullptr);
    const std::uint32_t Draws[] = { Case.R, Case.A, kHalf + 12345 };
    TArrival Fast;
    const int Hits = TSetupBlockSampler::RunAttempts(
        Draws, 1, kWidth, kHeight,
        [Squeeze](std::uint32_t R, std::uint32_t A) { return Squeeze->Decides(R, A); }, &Fast);

    // After the attempt under test, r = ½ and a = 0 are certainly accepted: the middle is bright
    // at every fringe count.
    TWordScript Script({ Case.R, Case.A, kHalf + 12345, kHalf, 0, 0 });
    const auto Plain = PlainHits(
        1, kWidth, kHeight, SetupOf(TBeams::Both, Case.FringeCount, Case.Modulation), Script);
    ASSERT_EQ(Plain.size(), 1u);
    const bool PlainAccepted = Script.DrawsTaken() == 3;
    ASSERT_EQ(Hits, PlainAccepted ? 1 : 0);
    if (PlainAccepted) {
        EXPECT_EQ(Fast, Plain[0].Hit);
    }
}

namespace {

// The cases at one draw r: a on the table's bounds and on the threshold's own bound.
void AddCasesAt(std::vector<TAttemptCase>& Cases, const std::string& Where, std::int32_t Fringes,
    double Modulation, std::uint32_t R)
{
    const TFringeSqueeze& Squeeze = *TFringeSqueeze::For(Fringes, Modulation);
    const auto& Range = Squeeze.BinOf(R);
    const std::uint64_t Bound = Squeeze.Bound(R);
    const std::vector<std::pair<const char*, std::uint64_t>> AtEdges { { "BelowLow",
                                                                           Range.Low - 1 },
        { "AtLow", Range.Low }, { "BelowHigh", Range.Low + Range.Spread - 1 },
        { "AtHigh", Range.Low + Range.Spread }, { "AtBound", Bound }, { "BelowBound", Bound - 1 } };
    for (const auto& [What, A] : AtEdges) {
        if (A <= 0xffffffffu) // a below 0 or from 2 on is no draw
            Cases.push_back(
                { Where + What, Fringes, Modulation, R, static_cast<std::uint32_t>(A) });
    }
}

// Draws at the edges that matter, for pairs at the ends of the ladders and an odd count, whose
// pattern is the even one's negative: r on the edges of bins (and just before) next to an
// extreme (phase 0), at the other extreme (phase ½) and in the last bin, in the first and last
// turn.
std::vector<TAttemptCase> AttemptCases()
{
    std::vector<TAttemptCase> Cases;
    const std::vector<std::pair<std::int32_t, double>> Pairs { { 2, 1.0 }, { 3, 0.5 }, { 3, 1.0 },
        { 12, 0.2 }, { 12, 1.0 } };
    for (const auto& [Fringes, Modulation] : Pairs) {
        const std::string Pair = "F" + std::to_string(Fringes) + "V"
            + std::to_string(static_cast<int>(Modulation * 10));
        for (const std::uint64_t Bin : { 1u, 512u, 1023u }) {
            for (const std::uint64_t Turn : { 0, Fringes - 1 }) {
                // The least draw whose phase r·F mod 1 reaches the bin's edge in this turn.
                const std::uint64_t Phase = (Turn << 32) | (Bin << (32 - TFringeSqueeze::kBinBits));
                const std::uint64_t Edge = (Phase + Fringes - 1) / Fringes;
                const std::string Where
                    = Pair + "Bin" + std::to_string(Bin) + "Turn" + std::to_string(Turn);
                AddCasesAt(
                    Cases, Where + "On", Fringes, Modulation, static_cast<std::uint32_t>(Edge));
                AddCasesAt(Cases, Where + "Before", Fringes, Modulation,
                    static_cast<std::uint32_t>(Edge - 1));
            }
        }
    }
    return Cases;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Edges, SetupBlockSamplerAttemptTest, testing::ValuesIn(AttemptCases()),
    [](const auto& Info) { return Info.param.Name; });

// At modulation 0 an attempt is accepted below a = 1, that is DrawA = 2^31, whatever r and F.
TEST(SetupBlockSamplerTest, FlatAcceptanceEdgeIsOne)
{
    for (const std::int32_t Fringes : { 4, 12, 5 }) {
        for (const std::uint32_t R : { 0u, kHalf / Fringes, 0xffffffffu }) {
            for (const std::uint32_t A : { kHalf - 1, kHalf }) {
                TWordScript Script({ R, A, kHalf, 0, 0, 0 });
                PlainHits(1, kWidth, kHeight, SetupOf(TBeams::Both, Fringes, 0.0), Script);
                EXPECT_EQ(TSetupBlockSampler::AcceptsFlat(R, A), Script.DrawsTaken() == 3)
                    << "F " << Fringes << ", r " << R << ", a " << A;
            }
        }
    }
}

// The path draw's edge: 2^31 − 1 is below ½, the left beam; 2^31 is ½, the right one.
TEST(SetupBlockSamplerTest, PathDrawEdgeIsHalf)
{
    EXPECT_EQ(TSetupBlockSampler::PathOf(kHalf - 1), TBeamPath::Left);
    EXPECT_EQ(TSetupBlockSampler::PathOf(kHalf), TBeamPath::Right);
    for (const TBeams Beams : { TBeams::LeftOnly, TBeams::RightOnly, TBeams::BothMarked }) {
        for (const std::uint32_t S : { kHalf - 1, kHalf }) {
            TWordScript Script({ S, kHalf, kHalf });
            const auto Plain = PlainHits(1, kWidth, kHeight, SetupOf(Beams), Script);
            const TBeamPath Path = TSetupBlockSampler::PathOf(S);
            EXPECT_EQ(Plain.size(), SetupOf(Beams).LetsThrough(Path) ? 1u : 0u);
            if (!Plain.empty()) {
                EXPECT_EQ(Plain[0].Path, Path);
            }
        }
    }
}

// Many requests in a row from two sources of the same seed, one through the fast path and one
// through the plain loop, for every setup on the ladders: after every request the detected
// electrons and the sources must be equal. The counts straddle the blocks (512 attempts, 1536
// path draws) so that an electron let through waits across a block's end.
struct TSequenceCase {
    const char* Name;
    int Width;
    int Height;
    std::vector<int> Counts;
};

void PrintTo(const TSequenceCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class SetupBlockSamplerSequenceTest : public testing::TestWithParam<TSequenceCase> { };

TEST_P(SetupBlockSamplerSequenceTest, SameElectronsAndSameSourceAfterEveryRequest)
{
    const TSequenceCase& Case = GetParam();
    std::uint32_t Seed = 1;
    for (const TExperimentSetup& Setup : EverySetupOnTheLadders()) {
        if (TArrivalSampler::IsStandard(Setup))
            continue; // the standard fast path has its own proof
        SCOPED_TRACE(SetupName(Setup));
        ASSERT_TRUE(TSetupBlockSampler::Covers(Case.Width, Case.Height, Setup));
        TUniformSource FastSource(Seed);
        TUniformSource PlainSource(Seed++);
        for (const int Count : Case.Counts) {
            ASSERT_EQ(FastHits(Count, Case.Width, Case.Height, Setup, FastSource),
                PlainHits(Count, Case.Width, Case.Height, Setup, PlainSource))
                << "request of " << Count;
            ASSERT_TRUE(FastSource == PlainSource) << "request of " << Count;
        }
        EXPECT_EQ(FastSource.Next(), PlainSource.Next());
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, SetupBlockSamplerSequenceTest,
    testing::Values(TSequenceCase { "AroundTheBlocks", kWidth, kHeight,
                        { 1, 2, 3, 511, 512, 513, 1535, 1536, 1537, 3071, 3072, 3073, 0, -1 } },
        TSequenceCase { "OneSecondAtFlux10000", kWidth, kHeight, { 10000, 10000 } },
        TSequenceCase { "SingleElectrons", kWidth, kHeight, std::vector<int>(500, 1) },
        TSequenceCase { "OnePixelScreen", 1, 1, { 1, 10, 100, 2000 } },
        TSequenceCase { "EmptyScreen", 0, 0, { 1000 } },
        TSequenceCase { "WidestScreen", kLargest, kLargest, { 2000 } }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(SetupBlockSamplerSequenceTest, EveryWidthFrom1To1000)
{
    for (const TExperimentSetup& Setup : { SetupOf(TBeams::Both, 12, 1.0),
             SetupOf(TBeams::Both, 3, 0.0), SetupOf(TBeams::LeftOnly) }) {
        SCOPED_TRACE(SetupName(Setup));
        TUniformSource FastSource(1000);
        TUniformSource PlainSource(1000);
        for (int Width = 1; Width <= 1000; ++Width) {
            const int Height = 1001 - Width;
            ASSERT_EQ(FastHits(50, Width, Height, Setup, FastSource),
                PlainHits(50, Width, Height, Setup, PlainSource))
                << "width " << Width;
        }
        EXPECT_TRUE(FastSource == PlainSource);
    }
}

// Through the sampler's dispatch: setups and screens outside the proof take the plain loop, the
// rest the fast path; either way the plain loop's electrons.
struct TDispatchCase {
    const char* Name;
    int Width;
    TExperimentSetup Setup;
};

void PrintTo(const TDispatchCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class SetupSamplerDispatchTest : public testing::TestWithParam<TDispatchCase> { };

TEST_P(SetupSamplerDispatchTest, GivesThePlainLoopsElectrons)
{
    const TDispatchCase& Case = GetParam();
    TUniformSource Dispatched(42);
    TUniformSource Plain(42);
    std::vector<TPathHit> Hits;
    TArrivalSampler::SampleEmitted(20000, Case.Width, kHeight, Case.Setup, Dispatched,
        [&Hits](const TArrival& Hit, TBeamPath Path) {
            Hits.push_back({ Hit, Path });
        });
    EXPECT_EQ(Hits, PlainHits(20000, Case.Width, kHeight, Case.Setup, Plain));
    EXPECT_TRUE(Dispatched == Plain);
}

INSTANTIATE_TEST_SUITE_P(Inputs, SetupSamplerDispatchTest,
    testing::Values(TDispatchCase { "FiveFringes", kWidth, SetupOf(TBeams::Both, 5, 0.5) },
        TDispatchCase { "ModulationOffTheLadder", kWidth, SetupOf(TBeams::Both, 6, 0.3) },
        TDispatchCase { "NoFringes", kWidth, SetupOf(TBeams::Both, 0, 0.8) },
        TDispatchCase { "StandardModulationSixFringes", kWidth, SetupOf(TBeams::Both, 6, 0.8) },
        TDispatchCase { "TooWideBlocked", 1 << 22, SetupOf(TBeams::LeftOnly) },
        TDispatchCase { "TooWideLadderPair", 1 << 22, SetupOf(TBeams::Both, 8, 1.0) },
        TDispatchCase { "NegativeWidthMarked", -kWidth, SetupOf(TBeams::BothMarked) },
        TDispatchCase { "LadderPair", kWidth, SetupOf(TBeams::Both, 8, 0.2) },
        TDispatchCase { "Marked", kWidth, SetupOf(TBeams::BothMarked, 12, 1.0) }),
    [](const auto& Info) { return std::string(Info.param.Name); });
