// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClickSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A click as from a counter: a tone at kClickHz dying away within a few milliseconds.
constexpr double kClickMs = 2.5;
constexpr double kClickHz = 3000;
constexpr double kClickDecayMs = 0.35;
// How fast the rattle's loudness follows the rate: smooth enough that ten ticks a second of
// regular timing do not throb.
constexpr double kRattleFollowMs = 100;
constexpr double kMsPerSecond = 1000;
constexpr double kFullScale = 32767;

constexpr double FramesIn(double Ms)
{
    return Ms * TClickSynth::kSampleRate / kMsPerSecond;
}

} // namespace

TClickSynth::TClickSynth()
{
    const auto Length = static_cast<std::size_t>(FramesIn(kClickMs));
    ClickShape.resize(Length);
    double Peak = 0;
    for (std::size_t N = 0; N < Length; ++N) {
        const double Ms = static_cast<double>(N) * kMsPerSecond / kSampleRate;
        const double Value = std::exp(-Ms / kClickDecayMs)
            * std::sin(2 * std::numbers::pi * kClickHz * Ms / kMsPerSecond);
        ClickShape[N] = static_cast<float>(Value);
        Peak = std::max(Peak, std::abs(Value));
    }
    for (float& Value : ClickShape)
        Value = static_cast<float>(Value / Peak);
}

void TClickSynth::SetVolume(double NewVolume)
{
    Volume = std::clamp(NewVolume, 0.0, 1.0);
}

void TClickSynth::Dots(double NowMs, std::int32_t Count)
{
    if (Count <= 0)
        return;
    if (!Recent.empty() && Recent.back().AtMs == NowMs)
        Recent.back().Count += Count;
    else
        Recent.push_back({ NowMs, Count });
    RecentCount += Count;
    CountRate(NowMs);
    if (!InRattle)
        Requests.insert(Requests.end(), static_cast<std::size_t>(Count), NowMs);
}

void TClickSynth::Silence()
{
    Requests.clear();
    Voices.clear();
    Recent.clear();
    RecentCount = 0;
    CountedRate = 0;
    InRattle = false;
    RattleLevel = 0;
    NextGrainFrame.reset();
}

void TClickSynth::CountRate(double NowMs)
{
    while (!Recent.empty() && Recent.front().AtMs <= NowMs - kRateWindowMs) {
        RecentCount -= Recent.front().Count;
        Recent.pop_front();
    }
    CountedRate = static_cast<double>(RecentCount) * kMsPerSecond / kRateWindowMs;
    if (!InRattle && CountedRate > kRattleAboveRate)
        InRattle = true;
    else if (InRattle && CountedRate < kClicksBelowRate)
        InRattle = false;
}

// The clicks asked for since the last render, as far apart within this one as they came.
void TClickSynth::PlaceRequests(std::int64_t Frames, double NowMs)
{
    const auto Gap = static_cast<std::int64_t>(FramesIn(kMinClickGapMs));
    const auto MostDelay = static_cast<std::int64_t>(FramesIn(kMaxClickDelayMs));
    // Renders further apart than their length (an output catching up) squeeze the time
    // between them into this one.
    const double ChunkMs = static_cast<double>(Frames) * kMsPerSecond / kSampleRate;
    const double SpanMs = LastRenderMs ? std::max(NowMs - *LastRenderMs, ChunkMs) : ChunkMs;
    for (const double AtMs : Requests) {
        const double Since = LastRenderMs ? AtMs - *LastRenderMs : 0;
        const auto Offset
            = std::clamp(static_cast<std::int64_t>(FramesIn(Since * ChunkMs / SpanMs)),
                std::int64_t { 0 }, Frames - 1);
        const std::int64_t Due = RenderedFrames + Offset;
        const std::int64_t Start = LastClickFrame ? std::max(Due, *LastClickFrame + Gap) : Due;
        if (Start - Due > MostDelay)
            continue;
        Voices.push_back({ Start, Volume * kPeak });
        LastClickFrame = Start;
    }
    Requests.clear();
}

// Grains at random moments at the electrons' rate (kMostGrainsPerSecond at most), each a click
// at the rattle's loudness, a little varied.
void TClickSynth::AddGrains(std::int64_t Frames)
{
    double Loudness = 0;
    if (InRattle) {
        const double Above = std::log(CountedRate / kRattleAboveRate)
            / std::log(kLoudestRattleRate / kRattleAboveRate);
        Loudness = kQuietestRattle + (1 - kQuietestRattle) * std::clamp(Above, 0.0, 1.0);
    }
    RattleLevel += (Loudness - RattleLevel)
        * std::min(1.0, static_cast<double>(Frames) / FramesIn(kRattleFollowMs));
    if (!InRattle && RattleLevel < 1e-3) {
        RattleLevel = 0;
        NextGrainFrame.reset();
        return;
    }
    const double GrainsPerSecond = std::clamp(CountedRate, kClicksBelowRate, kMostGrainsPerSecond);
    const double MeanGapFrames = kSampleRate / GrainsPerSecond;
    if (!NextGrainFrame)
        NextGrainFrame = RenderedFrames;
    const std::int64_t End = RenderedFrames + Frames;
    while (*NextGrainFrame < End) {
        Voices.push_back(
            { *NextGrainFrame, Volume * kPeak * RattleLevel * (0.6 + 0.4 * NextUniform()) });
        *NextGrainFrame
            += 1 + static_cast<std::int64_t>(-std::log(1 - NextUniform()) * MeanGapFrames);
    }
}

// xorshift64*: uniform in [0, 1).
double TClickSynth::NextUniform()
{
    GrainState ^= GrainState >> 12;
    GrainState ^= GrainState << 25;
    GrainState ^= GrainState >> 27;
    return static_cast<double>((GrainState * 0x2545F4914F6CDD1DULL) >> 11) * 0x1.0p-53;
}

void TClickSynth::Render(std::int16_t* Out, std::int64_t Frames, double NowMs)
{
    if (Frames <= 0)
        return;
    CountRate(NowMs);
    PlaceRequests(Frames, NowMs);
    AddGrains(Frames);
    Mix.assign(static_cast<std::size_t>(Frames), 0.0f);
    const std::int64_t End = RenderedFrames + Frames;
    const auto Length = static_cast<std::int64_t>(ClickShape.size());
    for (const TVoice& Voice : Voices) {
        const std::int64_t From = std::max(Voice.StartFrame, RenderedFrames);
        const std::int64_t To = std::min(Voice.StartFrame + Length, End);
        for (std::int64_t Frame = From; Frame < To; ++Frame)
            Mix[static_cast<std::size_t>(Frame - RenderedFrames)] += static_cast<float>(
                Voice.Amplitude * ClickShape[static_cast<std::size_t>(Frame - Voice.StartFrame)]);
    }
    std::erase_if(
        Voices, [End, Length](const TVoice& Voice) { return Voice.StartFrame + Length <= End; });
    for (std::int64_t Frame = 0; Frame < Frames; ++Frame)
        Out[Frame] = static_cast<std::int16_t>(std::lround(
            std::clamp(static_cast<double>(Mix[static_cast<std::size_t>(Frame)]), -1.0, 1.0)
            * kFullScale));
    RenderedFrames = End;
    LastRenderMs = NowMs;
}
