// The sampler under an experiment setup: the draws it takes, exactly, from a scripted source;
// the standard setup's arrivals as they always were; and the density, the detected share and
// the paths of every setup, with fixed seeds and stated false-alarm rates.
#include "ArrivalSampler.h"
#include "ExperimentSetup.h"
#include "ScriptedSource.h"
#include "StatisticalBounds.h"
#include "UniformSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 777;
constexpr int kHeight = 409;
constexpr double kJustBelowHalf = 0.5 - 1.0 / 4294967296.0;

TExperimentSetup SetupOf(TBeams Beams, std::int32_t FringeCount = 4, double Modulation = 0.8)
{
    return { Beams, FringeCount, Modulation, TArrivalTiming::Regular };
}

struct TPathHit {
    TArrival Hit;
    TBeamPath Path;

    friend bool operator==(const TPathHit&, const TPathHit&) = default;
};

// The plain loop's detected electrons with their paths, for any source.
template <typename Source>
std::vector<TPathHit> PlainHits(
    int Emitted, int Width, int Height, const TExperimentSetup& Setup, Source& Uniform)
{
    std::vector<TPathHit> Hits;
    const int Detected = TArrivalSampler::SampleEmittedOneByOne(
        Emitted, Width, Height, Setup, Uniform, [&Hits](const TArrival& Hit, TBeamPath Path) {
            Hits.push_back({ Hit, Path });
        });
    EXPECT_EQ(Detected, static_cast<int>(Hits.size()));
    return Hits;
}

std::string BeamsName(TBeams Beams)
{
    static const char* const kNames[] = { "Both", "LeftOnly", "RightOnly", "BothMarked" };
    return kNames[static_cast<int>(Beams)];
}

std::string SetupName(const TExperimentSetup& Setup)
{
    return BeamsName(Setup.Beams) + "F" + std::to_string(Setup.FringeCount) + "V"
        + std::to_string(static_cast<int>(std::lround(Setup.Modulation * 10)));
}

} // namespace

// With a blocker or the marker the first draw of an electron is its path: s < ½ the left beam.
struct TPathCase {
    const char* Name;
    TBeams Beams;
    std::vector<double> Script;
    std::vector<TPathHit> Expected;
    std::size_t DrawsTaken;

    friend void PrintTo(const TPathCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class SetupSamplerPathTest : public testing::TestWithParam<TPathCase> { };

TEST_P(SetupSamplerPathTest, ThePathDrawDecidesAndAStoppedElectronTakesNoMore)
{
    const TPathCase& Case = GetParam();
    TScriptedSource Source(Case.Script);
    const auto Hits = PlainHits(1, kWidth, kHeight, SetupOf(Case.Beams), Source);
    EXPECT_EQ(Hits, Case.Expected);
    EXPECT_EQ(Source.DrawsTaken(), Case.DrawsTaken);
}

// 777 * 0.25 = 194.25 and 409 * 0.75 = 306.75; r = 0.125 is a dark fringe, no matter here.
INSTANTIATE_TEST_SUITE_P(Draws, SetupSamplerPathTest,
    testing::Values(TPathCase { "LeftOnlyLetsTheLeftBeamThrough", TBeams::LeftOnly,
                        { 0.25, 0.25, 0.75 }, { { { 194, 307 }, TBeamPath::Left } }, 3 },
        TPathCase { "LeftOnlyStopsTheRightBeam", TBeams::LeftOnly, { 0.75 }, {}, 1 },
        TPathCase { "HalfIsTheRightBeam", TBeams::LeftOnly, { 0.5 }, {}, 1 },
        TPathCase { "JustBelowHalfIsTheLeftBeam", TBeams::LeftOnly, { kJustBelowHalf, 0.125, 0.5 },
            { { { 97, 204 }, TBeamPath::Left } }, 3 },
        TPathCase { "RightOnlyStopsTheLeftBeam", TBeams::RightOnly, { kJustBelowHalf }, {}, 1 },
        TPathCase { "RightOnlyLetsTheRightBeamThrough", TBeams::RightOnly, { 0.5, 0.25, 0.75 },
            { { { 194, 307 }, TBeamPath::Right } }, 3 },
        TPathCase { "MarkedLeft", TBeams::BothMarked, { 0.0, 0.125, 0.0 },
            { { { 97, 0 }, TBeamPath::Left } }, 3 },
        TPathCase { "MarkedRight", TBeams::BothMarked, { 0.999, 0.999, 0.999 },
            { { { 776, 409 }, TBeamPath::Right } }, 3 }),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(SetupSamplerTest, EmittedElectronsAreCountedWhetherStoppedOrNot)
{
    // Three emitted under LeftOnly: right (stopped), left (lands), right (stopped).
    TScriptedSource Source { 0.9, 0.1, 0.5, 0.5, 0.6 };
    const auto Hits = PlainHits(3, kWidth, kHeight, SetupOf(TBeams::LeftOnly), Source);
    ASSERT_EQ(Hits.size(), 1u);
    EXPECT_EQ(Hits[0].Hit, (TArrival { 388, 204 }));
    EXPECT_EQ(Source.DrawsTaken(), 5u);
}

// Both beams unmarked: attempts (r, a, v) until a < cos(2π·F·(r − ½))·V + 1, strictly, which for
// a whole F is ±cos(2π·r·F)·V + 1: + at an even F, − at an odd one.
struct TAttemptCase {
    const char* Name;
    std::int32_t FringeCount;
    double Modulation;
    double R;
    std::function<double(double Threshold)> AFromThreshold;
    bool Accepted;

    friend void PrintTo(const TAttemptCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class SetupSamplerAttemptTest : public testing::TestWithParam<TAttemptCase> { };

TEST_P(SetupSamplerAttemptTest, AcceptsOnlyStrictlyBelowTheSetupsThreshold)
{
    const TAttemptCase& Case = GetParam();
    const double Sign = Case.FringeCount % 2 == 0 ? 1.0 : -1.0;
    const double Threshold
        = Sign * std::cos(TArrivalSampler::kTwoPi * Case.R * Case.FringeCount) * Case.Modulation
        + 1.0;
    const double A = Case.AFromThreshold(Threshold);
    // The sampler doubles the second draw; halving and doubling are exact. After the attempt
    // under test, r = ½ and a = 0 are accepted at every setup: the middle is bright.
    TScriptedSource Source { Case.R, A / 2.0, 0.5, 0.5, 0.0, 0.0 };
    const auto Hits = PlainHits(
        1, kWidth, kHeight, SetupOf(TBeams::Both, Case.FringeCount, Case.Modulation), Source);
    ASSERT_EQ(Hits.size(), 1u);
    EXPECT_EQ(Hits[0].Path, TBeamPath::Both);
    EXPECT_EQ(Source.DrawsTaken(), Case.Accepted ? 3u : 6u);
}

namespace {

double AtThreshold(double T)
{
    return T;
}
double JustBelowThreshold(double T)
{
    return std::nextafter(T, 0.0);
}

} // namespace

// r = 1/24 is a dark fringe of 12 (threshold 1 − V); r = 0.3 lies between fringes of 6; at
// V = 0 the threshold is 1 everywhere; at V = 1 a dark fringe accepts nothing. With three
// fringes the middle r = ½ is the bright zero order (threshold 1 + V) and r = ⅓ a dark fringe,
// where a pattern pinned to the left edge would have them the other way round.
INSTANTIATE_TEST_SUITE_P(Edges, SetupSamplerAttemptTest,
    testing::Values(TAttemptCase { "TwelveDarkAtThreshold", 12, 0.5, 1.0 / 24, AtThreshold, false },
        TAttemptCase { "TwelveDarkJustBelow", 12, 0.5, 1.0 / 24, JustBelowThreshold, true },
        TAttemptCase { "SixBetweenAtThreshold", 6, 0.2, 0.3, AtThreshold, false },
        TAttemptCase { "SixBetweenJustBelow", 6, 0.2, 0.3, JustBelowThreshold, true },
        TAttemptCase { "FlatAtOne", 4, 0.0, 0.125, AtThreshold, false },
        TAttemptCase { "FlatJustBelowOne", 4, 0.0, 0.125, JustBelowThreshold, true },
        TAttemptCase {
            "FullContrastDarkRejectsZero", 2, 1.0, 0.25, [](double) { return 0.0; }, false },
        TAttemptCase { "FullContrastBrightJustBelowTwo", 2, 1.0, 0.5, JustBelowThreshold, true },
        TAttemptCase { "ThreeBrightMiddleAtThreshold", 3, 0.5, 0.5, AtThreshold, false },
        TAttemptCase { "ThreeBrightMiddleJustBelow", 3, 0.5, 0.5, JustBelowThreshold, true },
        TAttemptCase { "ThreeFullContrastDarkRejectsZero", 3, 1.0, 1.0 / 3,
            [](double) { return 0.0; }, false },
        TAttemptCase { "ThreeDarkJustBelow", 3, 0.8, 1.0 / 3, JustBelowThreshold, true }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The standard setup's arrivals are the standard experiment's, bit for bit: through the setup's
// plain loop and through its dispatch (the standard fast path), for a million electrons, with
// the source left where the plain loop of four fringes leaves it.
TEST(SetupSamplerStandardTest, AMillionElectronsAsTheStandardPlainLoopGivesThem)
{
    constexpr int kRequests = 100;
    constexpr int kElectrons = 10000;
    const TExperimentSetup Standard;
    TUniformSource Reference(20261219);
    TUniformSource Plain(20261219);
    TUniformSource Dispatched(20261219);
    for (int Request = 0; Request < kRequests; ++Request) {
        std::vector<TArrival> Expected;
        TArrivalSampler::SampleArrivalsOneByOne(kElectrons, kWidth, kHeight, 4, Reference,
            [&Expected](const TArrival& Hit) { Expected.push_back(Hit); });
        std::vector<TArrival> ByPlain;
        TArrivalSampler::SampleEmittedOneByOne(kElectrons, kWidth, kHeight, Standard, Plain,
            [&ByPlain](const TArrival& Hit) { ByPlain.push_back(Hit); });
        ASSERT_EQ(ByPlain, Expected) << "request " << Request;
        ASSERT_EQ(TArrivalSampler::SampleEmitted(kElectrons, kWidth, kHeight, Standard, Dispatched),
            Expected)
            << "request " << Request;
    }
    const double Next = Reference.Next();
    EXPECT_EQ(Plain.Next(), Next);
    EXPECT_EQ(Dispatched.Next(), Next);
}

// Distributions. X in 32 groups of whole pixels, each pixel collecting the r that round to it;
// Y likewise. Each χ² bound has a false-alarm rate of 10⁻⁶ per statistic (one-sided, 31
// degrees of freedom, about 84.2); each binomial bound 10⁻⁶ two-sided.
namespace {

constexpr int kBins = 32;
constexpr std::int64_t kSamples = 200000;

const double kChiSquaredBound = ChiSquaredUpperBound(kBins - 1, kNormalOneSided1e6);

// The share of the detected electrons with r below X, for the centred density
// 1 + V·cos(2π·F·(r − ½)).
double DensityCdf(const TExperimentSetup& Setup, double X)
{
    const double V = Setup.DetectedModulation();
    if (V == 0 || Setup.FringeCount == 0)
        return X;
    const double Angle = 2 * std::numbers::pi * Setup.FringeCount;
    return X + V * (std::sin(Angle * (X - 0.5)) - std::sin(Angle * -0.5)) / Angle;
}

std::vector<double> PixelBinProbabilities(int Size, const std::function<double(double)>& Cdf)
{
    std::vector<double> Bins(kBins, 0.0);
    for (int Pixel = 0; Pixel <= Size; ++Pixel) {
        const double From = std::max(0.0, (Pixel - 0.5) / Size);
        const double To = std::min(1.0, (Pixel + 0.5) / Size);
        Bins[static_cast<std::size_t>(Pixel * kBins / (Size + 1))] += Cdf(To) - Cdf(From);
    }
    return Bins;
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

std::vector<TExperimentSetup> DensitySetups()
{
    std::vector<TExperimentSetup> Setups;
    for (const std::int32_t Fringes : TExperimentSetup::kFringeLadder)
        for (const double Modulation : TExperimentSetup::kModulationLadder)
            Setups.push_back(SetupOf(TBeams::Both, Fringes, Modulation));
    for (const TBeams Beams : { TBeams::LeftOnly, TBeams::RightOnly, TBeams::BothMarked }) {
        Setups.push_back(SetupOf(Beams));
        Setups.push_back(SetupOf(Beams, 12, 1.0));
    }
    return Setups;
}

} // namespace

class SetupDensityTest : public testing::TestWithParam<TExperimentSetup> { };

TEST_P(SetupDensityTest, PositionsFollowOnePlusVCosAndYIsUniform)
{
    const TExperimentSetup& Setup = GetParam();
    TUniformSource Source(static_cast<std::uint32_t>(1000 + 97 * Setup.FringeCount
        + static_cast<int>(10 * Setup.Modulation) + 1000 * static_cast<int>(Setup.Beams)));
    std::vector<std::int64_t> ByX(kBins, 0);
    std::vector<std::int64_t> ByY(kBins, 0);
    std::int64_t Detected = 0;
    while (Detected < kSamples) {
        Detected += TArrivalSampler::SampleEmitted(
            1000, kWidth, kHeight, Setup, Source, [&](const TArrival& Hit) {
                ++ByX[static_cast<std::size_t>(Hit.X * kBins / (kWidth + 1))];
                ++ByY[static_cast<std::size_t>(Hit.Y * kBins / (kHeight + 1))];
            });
    }
    const auto Expected
        = PixelBinProbabilities(kWidth, [&Setup](double X) { return DensityCdf(Setup, X); });
    const double ChiSquaredX = ChiSquared(ByX, Expected);
    const double ChiSquaredY
        = ChiSquared(ByY, PixelBinProbabilities(kHeight, [](double Y) { return Y; }));
    RecordProperty("ChiSquaredX", std::to_string(ChiSquaredX));
    RecordProperty("ChiSquaredY", std::to_string(ChiSquaredY));
    EXPECT_LT(ChiSquaredX, kChiSquaredBound);
    EXPECT_LT(ChiSquaredY, kChiSquaredBound);

    // The test tells the setup's pattern from the standard experiment's.
    if (Setup.DetectedModulation() != 0.8 || Setup.FringeCount != 4) {
        const auto Standard = PixelBinProbabilities(
            kWidth, [](double X) { return DensityCdf(TExperimentSetup {}, X); });
        EXPECT_GT(ChiSquared(ByX, Standard), 10 * kChiSquaredBound);
    }
}

INSTANTIATE_TEST_SUITE_P(Setups, SetupDensityTest, testing::ValuesIn(DensitySetups()),
    [](const auto& Info) { return SetupName(Info.param); });

// The zero-order bright fringe stands in the screen's middle at every voltage. Half-period
// windows of whole columns, centred on the middle and on the dark fringes either side of it: the
// middle one holds the bright share and each neighbour the dark share, every count within the
// binomial bound of false-alarm rate 10⁻⁶ two-sided (three bounds a fringe count, 18 in all, so
// at most 2·10⁻⁵ together), so the middle holds far more hits than either side. A pattern pinned
// to the left edge has a dark fringe in the middle at an odd count and fails by far.
class SetupCentreTest : public testing::TestWithParam<std::int32_t> { };

TEST_P(SetupCentreTest, TheHitsPeakInTheMiddle)
{
    constexpr std::int32_t kElectrons = 20000;
    const std::int32_t Fringes = GetParam();
    const TExperimentSetup Setup = SetupOf(TBeams::Both, Fringes, 0.8);
    TUniformSource Source(static_cast<std::uint32_t>(24 + Fringes));
    std::vector<std::int64_t> Columns(kWidth + 1, 0);
    TArrivalSampler::SampleEmitted(kElectrons, kWidth, kHeight, Setup, Source,
        [&Columns](const TArrival& Hit) { ++Columns[static_cast<std::size_t>(Hit.X)]; });

    const double Period = static_cast<double>(kWidth) / Fringes;
    // The columns whose centres lie within a quarter period of Centre, their hits and the share
    // the pattern gives them.
    const auto Window = [&](double Centre) {
        const auto First = static_cast<std::int32_t>(std::ceil(Centre - Period / 4));
        const auto End = static_cast<std::int32_t>(std::ceil(Centre + Period / 4));
        std::int64_t Hits = 0;
        for (std::int32_t Column = First; Column < End; ++Column)
            Hits += Columns[static_cast<std::size_t>(Column)];
        const double Share
            = DensityCdf(Setup, (End - 0.5) / kWidth) - DensityCdf(Setup, (First - 0.5) / kWidth);
        return std::pair { Hits, Share };
    };
    const double Middle = kWidth / 2.0;
    const auto [CentreHits, CentreShare] = Window(Middle);
    RecordProperty("CentreHits", std::to_string(CentreHits));
    RecordProperty("CentreExpected", std::to_string(CentreShare * kElectrons));
    RecordProperty("CentreZ", std::to_string(BinomialZ(CentreHits, kElectrons, CentreShare)));
    EXPECT_LT(std::abs(BinomialZ(CentreHits, kElectrons, CentreShare)), kNormalTwoSided1e6)
        << CentreHits << " hits in the middle, expected " << CentreShare * kElectrons;
    for (const double Side : { Middle - Period / 2, Middle + Period / 2 }) {
        const auto [Hits, Share] = Window(Side);
        EXPECT_LT(Share, CentreShare / 2) << "a dark fringe at " << Side;
        EXPECT_LT(std::abs(BinomialZ(Hits, kElectrons, Share)), kNormalTwoSided1e6)
            << Hits << " hits at " << Side << ", expected " << Share * kElectrons;
        EXPECT_GT(CentreHits, 2 * Hits) << "beside " << Side;
        RecordProperty(Side < Middle ? "LeftHits" : "RightHits", std::to_string(Hits));
        RecordProperty(
            Side < Middle ? "LeftZ" : "RightZ", std::to_string(BinomialZ(Hits, kElectrons, Share)));
    }
}

INSTANTIATE_TEST_SUITE_P(Voltages, SetupCentreTest,
    testing::ValuesIn(
        TExperimentSetup::kFringeLadder.begin(), TExperimentSetup::kFringeLadder.end()),
    [](const auto& Info) { return "F" + std::to_string(Info.param); });

// A blocker stops each emitted electron with probability ½ and lets through only its open
// beam's; the marker stops none and sees each beam half the time.
struct TDetectionCase {
    const char* Name;
    TBeams Beams;
    double Detected; // the share detected
    double Left; // the share of the detected that took the left beam
};

class SetupDetectionTest : public testing::TestWithParam<TDetectionCase> { };

TEST_P(SetupDetectionTest, DetectedShareAndPathsAreBinomial)
{
    constexpr std::int64_t kEmitted = 1000000;
    const TDetectionCase& Case = GetParam();
    TUniformSource Source(4242 + static_cast<std::uint32_t>(Case.Beams));
    std::int64_t Detected = 0;
    std::int64_t Left = 0;
    for (std::int64_t Emitted = 0; Emitted < kEmitted; Emitted += 10000) {
        Detected += TArrivalSampler::SampleEmitted(10000, kWidth, kHeight, SetupOf(Case.Beams),
            Source, [&Left](const TArrival&, TBeamPath Path) { Left += Path == TBeamPath::Left; });
    }
    RecordProperty("Detected", std::to_string(Detected));
    RecordProperty("Left", std::to_string(Left));
    if (Case.Detected == 1) {
        EXPECT_EQ(Detected, kEmitted);
    } else {
        EXPECT_LT(std::fabs(BinomialZ(Detected, kEmitted, Case.Detected)), kNormalTwoSided1e6)
            << Detected << " of " << kEmitted;
    }
    if (Case.Left == 0 || Case.Left == 1) {
        EXPECT_EQ(Left, static_cast<std::int64_t>(Case.Left) * Detected);
    } else {
        EXPECT_LT(std::fabs(BinomialZ(Left, Detected, Case.Left)), kNormalTwoSided1e6)
            << Left << " of " << Detected;
    }
}

INSTANTIATE_TEST_SUITE_P(Beams, SetupDetectionTest,
    testing::Values(TDetectionCase { "LeftOnly", TBeams::LeftOnly, 0.5, 1 },
        TDetectionCase { "RightOnly", TBeams::RightOnly, 0.5, 0 },
        TDetectionCase { "BothMarked", TBeams::BothMarked, 1, 0.5 }),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Modulation 0 with both beams: a flat screen (the density test above), reached by the standard
// acceptance at a threshold of exactly 1, so half the attempts are accepted: attempts for N
// electrons have mean 2N and standard deviation √(2N); the bound is 10⁻⁶ two-sided.
TEST(SetupSamplerEdgeTest, ModulationZeroAcceptsHalfTheAttempts)
{
    struct TCountingSource {
        TUniformSource Inner { 777 };
        std::int64_t Draws = 0;
        double Next()
        {
            ++Draws;
            return Inner.Next();
        }
    } Source;
    constexpr std::int64_t kElectrons = 200000;
    TArrivalSampler::SampleEmitted(static_cast<std::int32_t>(kElectrons), kWidth, kHeight,
        SetupOf(TBeams::Both, 4, 0.0), Source, [](const TArrival&) {});
    ASSERT_EQ(Source.Draws % 3, 0);
    const double Attempts = static_cast<double>(Source.Draws / 3);
    RecordProperty(
        "Z", std::to_string((Attempts - 2.0 * kElectrons) / std::sqrt(2.0 * kElectrons)));
    EXPECT_LT(
        std::fabs(Attempts - 2.0 * kElectrons) / std::sqrt(2.0 * kElectrons), kNormalTwoSided1e6);
}

// Twelve fringes on a screen one pixel wide: X is 0 for r below ½ and 1 above, and whatever the
// setup, half the density lies on either side (twelve whole periods in each half is six). The
// bound is 10⁻⁶ two-sided per setup.
class OnePixelScreenTest : public testing::TestWithParam<TExperimentSetup> { };

TEST_P(OnePixelScreenTest, HalfTheElectronsOnEitherColumn)
{
    const TExperimentSetup& Setup = GetParam();
    TUniformSource Source(12);
    std::int64_t Detected = 0;
    std::int64_t OnZero = 0;
    bool Inside = true;
    for (int Request = 0; Request < 20; ++Request) {
        Detected
            += TArrivalSampler::SampleEmitted(10000, 1, 1, Setup, Source, [&](const TArrival& Hit) {
                   OnZero += Hit.X == 0;
                   Inside = Inside && Hit.X >= 0 && Hit.X <= 1 && Hit.Y >= 0 && Hit.Y <= 1;
               });
    }
    EXPECT_TRUE(Inside);
    RecordProperty("Z", std::to_string(BinomialZ(OnZero, Detected, 0.5)));
    EXPECT_LT(std::fabs(BinomialZ(OnZero, Detected, 0.5)), kNormalTwoSided1e6);
}

INSTANTIATE_TEST_SUITE_P(TwelveFringes, OnePixelScreenTest,
    testing::Values(SetupOf(TBeams::Both, 12, 1.0), SetupOf(TBeams::Both, 12, 0.0),
        SetupOf(TBeams::LeftOnly, 12, 1.0), SetupOf(TBeams::BothMarked, 12, 0.5)),
    [](const auto& Info) { return SetupName(Info.param); });

// Every setup on the ladders yields only arrivals on the screen, and with both beams exactly
// one per emitted electron.
TEST(SetupSamplerTest, EverySetupStaysOnTheScreen)
{
    TUniformSource Source(5);
    for (const TExperimentSetup& Setup : EverySetupOnTheLadders()) {
        std::int32_t Painted = 0;
        bool Inside = true;
        const std::int32_t Detected = TArrivalSampler::SampleEmitted(
            2000, kWidth, kHeight, Setup, Source, [&](const TArrival& Hit) {
                ++Painted;
                Inside = Inside && Hit.X >= 0 && Hit.X <= kWidth && Hit.Y >= 0 && Hit.Y <= kHeight;
            });
        EXPECT_EQ(Detected, Painted) << SetupName(Setup);
        EXPECT_TRUE(Inside) << SetupName(Setup);
        if (!Setup.OneBeamBlocked()) {
            EXPECT_EQ(Detected, 2000) << SetupName(Setup);
        }
    }
}
