// SPDX-License-Identifier: GPL-3.0-or-later
// The sound of the detected electrons, as samples: a short click for each electron while they
// come slower than the ear tells clicks apart, a steady rattle whose loudness follows their rate
// above that. The window says when dots are painted; the sound output asks for the next samples.
// Both name the moment on one clock that never goes back, in milliseconds. Mono, 48 kHz, 16 bit.
//
// A click sounds one render after its dot: the dots painted between two renders are laid out in
// the next one as far apart as they came. Clicks closer than kMinClickGapMs are moved apart so
// that each is heard, and one that would sound more than kMaxClickDelayMs late is dropped: the
// sound never lags the screen. Silence ends every sound at once.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

class TClickSynth {
public:
    static constexpr int kSampleRate = 48000;
    // Above this rate (electrons per second) clicks merge into a rattle; below kClicksBelowRate
    // they come apart again. The gap between the two keeps a rate near the border from flapping.
    static constexpr double kRattleAboveRate = 60;
    static constexpr double kClicksBelowRate = 40;
    // The rate is counted over the last half second.
    static constexpr double kRateWindowMs = 500;
    static constexpr double kMinClickGapMs = 8;
    static constexpr double kMaxClickDelayMs = 100;
    // The loudest rattle, at this rate; the quietest, just above kRattleAboveRate, at
    // kQuietestRattle of it. Loudness follows the rate's logarithm between.
    static constexpr double kLoudestRattleRate = 10000;
    static constexpr double kQuietestRattle = 0.3;
    // The rattle's grains come at the electrons' rate up to this many a second.
    static constexpr double kMostGrainsPerSecond = 400;
    // A click's peak at full volume, as a fraction of full scale.
    static constexpr double kPeak = 0.7;

    TClickSynth();

    // Volume from 0 to 1.
    void SetVolume(double Volume);
    // Count dots painted at NowMs.
    void Dots(double NowMs, std::int32_t Count);
    // No sound from the next sample on, nothing pending.
    void Silence();
    // The next Frames samples, rendered at NowMs.
    void Render(std::int16_t* Out, std::int64_t Frames, double NowMs);

    // The electrons' rate now (per second), as last counted, and whether it rattles.
    double Rate() const { return CountedRate; }
    bool Rattling() const { return InRattle; }
    // Clicks waiting for a render, and sounding or due in the samples to come.
    std::size_t PendingClicks() const { return Requests.size() + Voices.size(); }

private:
    struct TVoice {
        std::int64_t StartFrame;
        double Amplitude;
    };
    struct TBatch {
        double AtMs;
        std::int32_t Count;
    };

    void CountRate(double NowMs);
    void PlaceRequests(std::int64_t Frames, double NowMs);
    void AddGrains(std::int64_t Frames);
    double NextUniform();

    std::vector<float> ClickShape;
    double Volume = 1;
    std::deque<TBatch> Recent;
    std::int64_t RecentCount = 0;
    double CountedRate = 0;
    bool InRattle = false;
    // The rattle's amplitude as it moves towards the rate's loudness.
    double RattleLevel = 0;
    // Times of the clicks asked for since the last render.
    std::vector<double> Requests;
    std::vector<TVoice> Voices;
    std::int64_t RenderedFrames = 0;
    std::optional<double> LastRenderMs;
    std::optional<std::int64_t> LastClickFrame;
    std::optional<std::int64_t> NextGrainFrame;
    std::vector<float> Mix;
    // The rattle's own randomness: never the experiment's source.
    std::uint64_t GrainState = 0x9E3779B97F4A7C15ULL;
};
