// SPDX-License-Identifier: GPL-3.0-or-later
// The stage the screen's description says: decided by the measured visibility and period
// (tables of made-up measurements at each threshold), held against noise at the thresholds (a
// stage said is kept to its looser condition), counting the stripes and their spacing; and the
// sequence real runs go through, from fixed seeds, in the standard setup and with a beam
// blocked, with bounds on how often a run says stripes where there are none, or none where
// there are.
#include "PatternStage.h"

#include "ArrivalSampler.h"
#include "ExperimentSetup.h"
#include "ScreenGeometry.h"
#include "UniformSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = TScreenGeometry::kLayoutWidth;
constexpr int kHeight = TScreenGeometry::kLayoutHeight;
const double kWidthMm = TScreenGeometry::WidthMm(kWidth, kHeight);

using enum TPatternStage;

// A measurement as the tally and the meter would give it: Count hits, the Rayleigh test's p,
// the amplitude, the visibility's interval, and a period of Fringes ± 0.02 where PeriodP is
// below its gate.
TPatternMeasures Measures(std::int64_t Count, double VisibilityP, double Amplitude, double Lower,
    double Value, double Upper, double PeriodP = 1, double Fringes = 4)
{
    TPatternMeasures Measured;
    Measured.Visibility.Count = Count;
    Measured.Visibility.NoFringesP = VisibilityP;
    Measured.Visibility.Amplitude = Amplitude;
    Measured.Visibility.Lower = Lower;
    Measured.Visibility.Value = Value;
    Measured.Visibility.Upper = Upper;
    Measured.Period.Count = Count;
    Measured.Period.NoFringesP = PeriodP;
    Measured.Period.Fitted = PeriodP < 1;
    Measured.Period.Fringes = Fringes;
    Measured.Period.FringesError = 0.02;
    return Measured;
}

// The same with the visibility's standard error.
TPatternMeasures WithError(TPatternMeasures Measured, double StandardError)
{
    Measured.Visibility.StandardError = StandardError;
    return Measured;
}

struct TStageCase {
    const char* Name;
    TPatternStage Before; // the stage said last
    TPatternMeasures Measured;
    TPatternStage Expected;
};

void PrintTo(const TStageCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

// The amplitude whose upper bound is Bound at Count hits.
double AmplitudeBounded(std::int64_t Count, double Bound)
{
    return Bound - TPatternStager::kEvenBoundSigmas * std::sqrt(2.0 / static_cast<double>(Count));
}

// Walks Stager to Stage by a measurement that enters it.
void Say(TPatternStager& Stager, TPatternStage Stage)
{
    switch (Stage) {
    case Empty:
        break;
    case Scattered:
        Stager.Next(Measures(10, 0.5, 0.5, 0, 0.3, 1), kWidthMm);
        break;
    case Emerging:
        Stager.Next(Measures(100, 1e-6, 0.8, 0.4, 0.8, 1), kWidthMm);
        break;
    case Clear:
        Stager.Next(Measures(1000, 1e-60, 0.8, 0.76, 0.8, 0.84, 1e-40), kWidthMm);
        break;
    case Even:
        Stager.Next(Measures(5000, 0.5, 0.01, 0, 0, 0.05), kWidthMm);
        break;
    }
    ASSERT_EQ(Stager.Current().Stage, Stage);
}

const std::vector<TStageCase> kStageCases = {
    { "NoHitsIsEmpty", Clear, Measures(0, 1, 0, 0, 0, 1), Empty },
    { "FewHitsAreScattered", Empty, Measures(5, 0.3, 0.9, 0, 0.4, 1), Scattered },
    { "JustAboveTheGateIsScattered", Scattered, Measures(60, 2e-5, 0.8, 0, 0.5, 1), Scattered },
    { "PastTheGateStripesBegin", Scattered, Measures(60, 9e-6, 0.8, 0.3, 0.8, 1), Emerging },
    // The period alone, at its looser gate, does not start stripes.
    { "APeriodAloneIsNoStripes", Scattered, Measures(60, 1e-4, 0.8, 0, 0.5, 1, 1e-4), Scattered },
    { "BegunStripesStayBelowTheLooserP", Emerging, Measures(80, 9e-4, 0.7, 0, 0.5, 1), Emerging },
    { "BegunStripesGoAboveIt", Emerging, Measures(80, 2e-3, 0.6, 0, 0.5, 1), Scattered },
    { "NarrowIntervalAndPeriodAreClear", Emerging,
        Measures(500, 1e-30, 0.8, 0.75, 0.8, 0.86, 1e-20), Clear },
    { "ClearNeedsTheGate", Emerging, Measures(500, 2e-5, 0.8, 0.75, 0.8, 0.86, 1e-20), Emerging },
    { "ClearStaysBelowTheLooserP", Clear, Measures(500, 9e-4, 0.8, 0.75, 0.8, 0.86, 1e-20), Clear },
    { "NarrowIntervalWithoutPeriodIsNotClear", Emerging, Measures(500, 1e-30, 0.8, 0.75, 0.8, 0.86),
        Emerging },
    // Near 1 the interval is cut at 1: a few lucky hits give a narrow one, not their error.
    { "AnIntervalCutAtOneIsNotClear", Emerging,
        WithError(Measures(70, 1e-8, 1.0, 0.9, 0.98, 1.0, 1e-5), 0.12), Emerging },
    { "WideIntervalIsNotClearYet", Emerging, Measures(300, 1e-20, 0.8, 0.7, 0.8, 0.9, 1e-15),
        Emerging },
    { "ClearStaysWithinTheLooserWidth", Clear, Measures(300, 1e-20, 0.8, 0.735, 0.8, 0.89, 1e-15),
        Clear },
    { "ClearGoesBeyondIt", Clear, Measures(300, 1e-20, 0.8, 0.7, 0.8, 0.9, 1e-15), Emerging },
    { "ClearGoesStraightToScattered", Clear, Measures(300, 0.5, 0.1, 0, 0.1, 0.5), Scattered },
    { "TightBoundIsEven", Scattered, Measures(3000, 0.5, AmplitudeBounded(3000, 0.149), 0, 0, 0.1),
        Even },
    { "BoundAboveItIsNotEvenYet", Scattered,
        Measures(3000, 0.5, AmplitudeBounded(3000, 0.151), 0, 0, 0.1), Scattered },
    { "EvenStaysWithinTheLooserBound", Even,
        Measures(3000, 0.5, AmplitudeBounded(3000, 0.199), 0, 0, 0.1), Even },
    { "EvenGoesBeyondIt", Even, Measures(3000, 0.5, AmplitudeBounded(3000, 0.201), 0, 0, 0.1),
        Scattered },
    // A period the meter finds elsewhere is no even screen, whatever the visibility at the
    // setup's fringe count says.
    { "APeriodIsNeverEven", Even, Measures(3000, 0.5, 0.01, 0, 0, 0.1, 1e-4), Scattered },
    { "StripesFromEven", Even, Measures(3000, 1e-6, 0.1, 0.05, 0.1, 0.15), Emerging },
};

} // namespace

class PatternStageTableTest : public testing::TestWithParam<TStageCase> { };

TEST_P(PatternStageTableTest, DecidesTheStageFromTheMeasurements)
{
    const TStageCase& Case = GetParam();
    TPatternStager Stager;
    Say(Stager, Case.Before);
    EXPECT_EQ(Stager.Next(Case.Measured, kWidthMm).Stage, Case.Expected)
        << PatternStageName(Stager.Current().Stage);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, PatternStageTableTest, testing::ValuesIn(kStageCases),
    [](const testing::TestParamInfo<TStageCase>& Info) { return std::string(Info.param.Name); });

namespace {

struct TStripesCase {
    const char* Name;
    double Fringes;
    std::int32_t Bright;
    std::int32_t Dark;
    double SpacingMm;
};

void PrintTo(const TStripesCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

TPatternMeasures ClearAt(double Fringes)
{
    return Measures(5000, 1e-100, 0.8, 0.78, 0.8, 0.82, 1e-90, Fringes);
}

} // namespace

class PatternStripesTest : public testing::TestWithParam<TStripesCase> { };

// The zero order bright in the middle: an even count of periods has bright stripes at both
// edges, an odd one dark ones; the spacing is the width over the fitted count, to 0.1 mm.
TEST_P(PatternStripesTest, CountsTheStripesOfTheFittedPeriod)
{
    const TStripesCase& Case = GetParam();
    TPatternStager Stager;
    const TPatternReading Said = Stager.Next(ClearAt(Case.Fringes), kWidthMm);
    EXPECT_EQ(Said.Stage, Clear);
    EXPECT_EQ(Said.Bright, Case.Bright);
    EXPECT_EQ(Said.Dark, Case.Dark);
    EXPECT_NEAR(Said.SpacingMm, Case.SpacingMm, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Ladder, PatternStripesTest,
    testing::Values(TStripesCase { "Two", 2.01, 3, 2, 6.9 },
        TStripesCase { "Three", 2.98, 3, 4, 4.6 }, TStripesCase { "Four", 4.0, 5, 4, 3.4 },
        TStripesCase { "FourHigh", 3.97, 5, 4, 3.5 }, TStripesCase { "Six", 6.02, 7, 6, 2.3 },
        TStripesCase { "Eight", 7.99, 9, 8, 1.7 }, TStripesCase { "Twelve", 12.0, 13, 12, 1.1 }),
    [](const testing::TestParamInfo<TStripesCase>& Info) { return std::string(Info.param.Name); });

// A period hovering at a rounding boundary is said once: 3.45 mm and 4.5 fringes go either
// way, so the stripes and the spacing said stay until the measurement has clearly moved.
TEST(PatternStageTest, StripesAndSpacingHoldAtTheirRoundingBoundaries)
{
    TPatternStager Stager;
    const double AtHalf = kWidthMm / 3.449; // 3.4 at once, with a noise of ±0.06 mm
    EXPECT_NEAR(Stager.Next(ClearAt(AtHalf), kWidthMm).SpacingMm, 3.4, 1e-9);
    for (const double Mm : { 3.46, 3.44, 3.47, 3.43 })
        EXPECT_NEAR(Stager.Next(ClearAt(kWidthMm / Mm), kWidthMm).SpacingMm, 3.4, 1e-9) << Mm;
    EXPECT_NEAR(Stager.Next(ClearAt(kWidthMm / 3.48), kWidthMm).SpacingMm, 3.5, 1e-9);
    EXPECT_NEAR(Stager.Next(ClearAt(kWidthMm / 3.43), kWidthMm).SpacingMm, 3.5, 1e-9);

    TPatternStager Mixed;
    EXPECT_EQ(Mixed.Next(ClearAt(4.45), kWidthMm).Bright, 5);
    EXPECT_EQ(Mixed.Next(ClearAt(4.55), kWidthMm).Bright, 5);
    EXPECT_EQ(Mixed.Next(ClearAt(4.59), kWidthMm).Bright, 5);
    EXPECT_EQ(Mixed.Next(ClearAt(4.55), kWidthMm).Dark, 4);
    const TPatternReading Moved = Mixed.Next(ClearAt(4.7), kWidthMm);
    EXPECT_EQ(Moved.Bright, 5);
    EXPECT_EQ(Moved.Dark, 6);
    // Leaving the clear stage forgets what was said.
    Mixed.Next(Measures(0, 1, 0, 0, 0, 1), kWidthMm);
    EXPECT_EQ(Mixed.Next(ClearAt(4.45), kWidthMm).Bright, 5);
}

namespace {

// The stage a run says at each count of hits, for a setup and a seed.
struct TRunPoint {
    std::int64_t Count;
    TPatternReading Said;
};

const std::vector<std::int64_t> kLadder = { 1, 10, 20, 30, 50, 70, 100, 150, 200, 300, 500, 700,
    1000, 1500, 2000, 3000, 5000, 10000, 20000 };

std::vector<TRunPoint> RunOf(const TExperimentSetup& Setup, std::uint32_t Seed,
    const std::vector<std::int64_t>& Counts = kLadder)
{
    TUniformSource Source(Seed);
    THitTally Tally;
    Tally.Reset(kWidth);
    Tally.UseSetup(Setup);
    const TFringePeriodMeter Meter(kWidth);
    TPatternStager Stager;
    std::vector<TRunPoint> Points;
    for (const std::int64_t Count : Counts) {
        while (Tally.Count() < Count)
            TArrivalSampler::SampleEmitted(1, kWidth, kHeight, Setup, Source,
                [&Tally](const TArrival& Hit) { Tally.Add(Hit); });
        Points.push_back(
            { Count, Stager.Next(MeasurePattern(Tally, Meter, Setup.FringeCount), kWidthMm) });
    }
    return Points;
}

TExperimentSetup Blocked()
{
    TExperimentSetup Setup;
    Setup.Beams = TBeams::LeftOnly;
    return Setup;
}

std::string Sequence(const std::vector<TRunPoint>& Points)
{
    std::string Text;
    for (const auto& Point : Points) {
        Text += std::to_string(Point.Count) + ":" + PatternStageName(Point.Said.Stage);
        if (Point.Said.Stage == Clear)
            Text += "(" + std::to_string(Point.Said.Bright) + "/" + std::to_string(Point.Said.Dark)
                + "," + std::to_string(Point.Said.SpacingMm).substr(0, 3) + ")";
        Text += " ";
    }
    return Text;
}

} // namespace

struct TSequenceCase {
    const char* Name;
    TExperimentSetup Setup;
    std::uint32_t Seed;
    std::string Expected;
};

void PrintTo(const TSequenceCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class PatternSequenceTest : public testing::TestWithParam<TSequenceCase> { };

// What one run says as its hits grow: the table of the closing note.
TEST_P(PatternSequenceTest, GoesThroughTheStagesOfItsSetup)
{
    const TSequenceCase& Case = GetParam();
    EXPECT_EQ(Sequence(RunOf(Case.Setup, Case.Seed)), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, PatternSequenceTest,
    testing::Values(
        TSequenceCase { "Standard", TExperimentSetup {}, 2027,
            "1:scattered 10:scattered 20:scattered 30:scattered 50:scattered 70:scattered "
            "100:emerging 150:emerging 200:emerging 300:emerging 500:clear(5/4,3.4) "
            "700:clear(5/4,3.4) 1000:clear(5/4,3.4) 1500:clear(5/4,3.4) 2000:clear(5/4,3.4) "
            "3000:clear(5/4,3.4) 5000:clear(5/4,3.4) 10000:clear(5/4,3.4) 20000:clear(5/4,3.4) " },
        TSequenceCase { "LeftBeamOnly", Blocked(), 2027,
            "1:scattered 10:scattered 20:scattered 30:scattered 50:scattered 70:scattered "
            "100:scattered 150:scattered 200:scattered 300:scattered 500:scattered "
            "700:scattered 1000:scattered 1500:even 2000:even 3000:even 5000:even 10000:even "
            "20000:even " }),
    [](const testing::TestParamInfo<TSequenceCase>& Info) { return std::string(Info.param.Name); });

// Over many seeds: with both beams every run is clear by 3000 hits and never says the dots
// spread evenly; with one beam blocked every run says so by 5000 and almost none says
// stripes. Each evaluation says stripes on an even screen with a chance below 1e-5 (the
// visibility's gate), so 200 runs of 19 evaluations say so in fewer than 0.04 runs on
// average, and in two or more with a chance below 0.1 %.
TEST(PatternStageTest, RunsOfManySeedsReachTheirSetupsStage)
{
    constexpr std::uint32_t kRuns = 200;
    int FalseStripes = 0;
    for (std::uint32_t Seed = 1; Seed <= kRuns; ++Seed) {
        for (const auto& Point : RunOf(TExperimentSetup {}, Seed)) {
            EXPECT_NE(Point.Said.Stage, Even) << Seed << " at " << Point.Count;
            if (Point.Count >= 3000) {
                EXPECT_EQ(Point.Said.Stage, Clear) << Seed << " at " << Point.Count;
            }
        }
        bool Striped = false;
        for (const auto& Point : RunOf(Blocked(), Seed)) {
            Striped = Striped || Point.Said.Stage == Emerging || Point.Said.Stage == Clear;
            if (Point.Count >= 5000) {
                EXPECT_EQ(Point.Said.Stage, Even) << Seed << " at " << Point.Count;
            }
        }
        FalseStripes += Striped;
    }
    EXPECT_LE(FalseStripes, 1);
}
