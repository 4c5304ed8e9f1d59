// The electrons' sound as samples, on a scripted clock with a render every 20 ms (as the audio
// output pulls a period at a time): at a low rate one click per dot, as far apart as the dots
// came and never closer than the gap the ear needs; never a click far behind its dot; above the
// merging rate a rattle, louder for a higher rate, which ends by itself once the dots stop and at
// once on Silence; the volume scales it all. Milliseconds; samples at 48 kHz.
#include "sound/ClickSynth.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr double kRenderMs = 20;
constexpr std::int64_t kRenderFrames = 960;
constexpr double kFramesPerMs = TClickSynth::kSampleRate / 1000.0;
// As the real-audio check counts: above a threshold after 4 ms below it.
constexpr int kThreshold = 2000;
constexpr std::int64_t kQuietFrames = 192;

// Dots at their moments, renders every kRenderMs from 0 to UntilMs: the samples.
std::vector<std::int16_t> Play(TClickSynth& Synth, const std::vector<double>& DotMs, double UntilMs)
{
    std::vector<std::int16_t> Samples;
    std::size_t Next = 0;
    for (double Now = 0; Now < UntilMs; Now += kRenderMs) {
        for (; Next < DotMs.size() && DotMs[Next] <= Now; ++Next)
            Synth.Dots(DotMs[Next], 1);
        const std::size_t At = Samples.size();
        Samples.resize(At + kRenderFrames);
        Synth.Render(Samples.data() + At, kRenderFrames, Now);
    }
    return Samples;
}

std::vector<std::int64_t> Onsets(const std::vector<std::int16_t>& Samples)
{
    std::vector<std::int64_t> Found;
    std::int64_t SinceLoud = kQuietFrames;
    for (std::size_t I = 0; I < Samples.size(); ++I) {
        if (std::abs(Samples[I]) >= kThreshold) {
            if (SinceLoud >= kQuietFrames)
                Found.push_back(static_cast<std::int64_t>(I));
            SinceLoud = 0;
        } else {
            ++SinceLoud;
        }
    }
    return Found;
}

double Rms(const std::vector<std::int16_t>& Samples, std::size_t From, std::size_t To)
{
    double Sum = 0;
    for (std::size_t I = From; I < To; ++I)
        Sum += static_cast<double>(Samples[I]) * Samples[I];
    return std::sqrt(Sum / static_cast<double>(To - From));
}

// Dots at a steady Rate (per second) from 0 to UntilMs, in batches every BatchMs.
std::vector<double> SteadyDots(double Rate, double UntilMs, double BatchMs)
{
    std::vector<double> Dots;
    double Owed = 0;
    for (double Now = 0; Now < UntilMs; Now += BatchMs) {
        Owed += Rate * BatchMs / 1000;
        for (; Owed >= 1; Owed -= 1)
            Dots.push_back(Now);
    }
    return Dots;
}

} // namespace

class ClickSynthTest : public QObject {
    Q_OBJECT

private slots:
    void ClicksKeepTheirSpacing_data()
    {
        QTest::addColumn<std::vector<double>>("DotMs");
        QTest::addColumn<std::vector<double>>("ExpectedGapsMs");
        QTest::newRow("one") << std::vector<double> { 105 } << std::vector<double> {};
        QTest::newRow("apart") << std::vector<double> { 105, 137, 290, 291 + 250 }
                               << std::vector<double> { 32, 153, 251 };
        QTest::newRow("one moment")
            << std::vector<double> { 305, 305, 305 }
            << std::vector<double> { TClickSynth::kMinClickGapMs, TClickSynth::kMinClickGapMs };
        QTest::newRow("closer than the ear tells") << std::vector<double> { 401,
            404 } << std::vector<double> { TClickSynth::kMinClickGapMs };
    }

    void ClicksKeepTheirSpacing()
    {
        QFETCH(std::vector<double>, DotMs);
        QFETCH(std::vector<double>, ExpectedGapsMs);
        TClickSynth Synth;
        const std::vector<std::int64_t> Heard = Onsets(Play(Synth, DotMs, 1200));
        QCOMPARE(Heard.size(), DotMs.size());
        for (std::size_t I = 0; I < ExpectedGapsMs.size(); ++I)
            QVERIFY2(std::abs(static_cast<double>(Heard[I + 1] - Heard[I])
                         - ExpectedGapsMs[I] * kFramesPerMs)
                    <= 2,
                qPrintable(
                    QStringLiteral("gap %1: %2 frames").arg(I).arg(Heard[I + 1] - Heard[I])));
        // One render late: the dot at 105 ms sounds in the render at 120 ms, at its place in it.
        for (std::size_t I = 0; I < Heard.size(); ++I)
            QVERIFY(Heard[I] >= static_cast<std::int64_t>(DotMs[I] * kFramesPerMs));
        QVERIFY(!Synth.Rattling());
    }

    // A burst larger than the gaps allow in kMaxClickDelayMs loses its last clicks, not the
    // sound's pace: no click sounds later than that after the render that took it.
    void NoClickFallsBehind()
    {
        TClickSynth Synth;
        const std::vector<double> Burst(25, 100);
        const std::vector<std::int64_t> Heard = Onsets(Play(Synth, Burst, 1000));
        QVERIFY(!Synth.Rattling());
        QVERIFY(!Heard.empty());
        const auto Latest
            = static_cast<std::int64_t>((120 + TClickSynth::kMaxClickDelayMs) * kFramesPerMs);
        QVERIFY2(Heard.back() <= Latest, qPrintable(QString::number(Heard.back())));
        QCOMPARE(static_cast<double>(Heard.size()),
            std::floor(TClickSynth::kMaxClickDelayMs / TClickSynth::kMinClickGapMs) + 1);
        QCOMPARE(Synth.PendingClicks(), std::size_t { 0 });
    }

    // At 30 a second each electron is a click; from 100 on a rattle whose loudness rises with
    // the rate, steady across the ticks of regular timing (batches every 100 ms).
    void RattleFollowsTheRate()
    {
        double Quieter = 0;
        for (const double Rate : { 100.0, 1000.0, 10000.0 }) {
            TClickSynth Synth;
            const std::vector<std::int16_t> Samples
                = Play(Synth, SteadyDots(Rate, 3000, 100), 3000);
            QVERIFY2(Synth.Rattling(), qPrintable(QString::number(Rate)));
            const auto Second = static_cast<std::size_t>(1000 * kFramesPerMs);
            const double Loudness = Rms(Samples, Second, 3 * Second);
            QVERIFY2(Loudness > Quieter * 1.2,
                qPrintable(QStringLiteral("%1/s: %2").arg(Rate).arg(Loudness)));
            Quieter = Loudness;
            // Steady: each tenth of a second as loud as the next, within a factor of two.
            const auto Tenth = Second / 10;
            for (std::size_t From = Second; From + 2 * Tenth <= 3 * Second; From += Tenth) {
                const double Here = Rms(Samples, From, From + Tenth);
                const double There = Rms(Samples, From + Tenth, From + 2 * Tenth);
                QVERIFY2(Here < 2 * There && There < 2 * Here,
                    qPrintable(QStringLiteral("%1/s at %2: %3 against %4")
                                   .arg(Rate)
                                   .arg(From)
                                   .arg(Here)
                                   .arg(There)));
            }
        }
        TClickSynth Slow;
        const std::vector<double> Dots = SteadyDots(30, 3000, 100);
        QCOMPARE(Onsets(Play(Slow, Dots, 3100)).size(), Dots.size());
        QVERIFY(!Slow.Rattling());
    }

    // Silence cuts the loudest rattle from the next sample on; without it the rattle dies away
    // once the dots have stopped for the rate's window.
    void RattleEnds()
    {
        TClickSynth Cut;
        Play(Cut, SteadyDots(10000, 1000, 100), 1000);
        QVERIFY(Cut.Rattling());
        Cut.Silence();
        std::vector<std::int16_t> After(kRenderFrames);
        Cut.Render(After.data(), kRenderFrames, 1000);
        QVERIFY(std::all_of(After.begin(), After.end(), [](std::int16_t S) { return S == 0; }));
        QCOMPARE(Cut.PendingClicks(), std::size_t { 0 });

        TClickSynth Fading;
        const std::vector<std::int16_t> Samples = Play(Fading, SteadyDots(10000, 1000, 100), 2500);
        const auto Quiet = static_cast<std::size_t>(
            (1000 + TClickSynth::kRateWindowMs + 2 * 100 + kRenderMs) * kFramesPerMs);
        QVERIFY(Rms(Samples, 0, Quiet / 2) > 0);
        QVERIFY(std::all_of(Samples.begin() + static_cast<std::ptrdiff_t>(Quiet), Samples.end(),
            [](std::int16_t S) { return std::abs(S) < kThreshold; }));
        QVERIFY(!Fading.Rattling());
    }

    void VolumeScalesTheClick()
    {
        std::vector<int> Peaks;
        for (const double Volume : { 0.25, 0.5, 1.0 }) {
            TClickSynth Synth;
            Synth.SetVolume(Volume);
            const std::vector<std::int16_t> Samples = Play(Synth, { 50 }, 200);
            int Peak = 0;
            for (const std::int16_t S : Samples)
                Peak = std::max(Peak, std::abs(static_cast<int>(S)));
            QVERIFY(std::abs(Peak - TClickSynth::kPeak * Volume * 32767) < 2);
            QVERIFY(Peak > kThreshold);
        }
    }
};

QTEST_GUILESS_MAIN(ClickSynthTest)
#include "ClickSynthTest.moc"
