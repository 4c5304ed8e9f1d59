// SPDX-License-Identifier: GPL-3.0-or-later
// Hearing the electrons: the window says when it paints a dot and when the stream stops; while
// the sound is on, each dot clicks (or, at a high flux, the rattle follows their rate) on the
// audio output. Off at first; on or off and the volume are kept in the settings file where the
// program has one. Where no audio device is there the sound stays silent, and says so.
#pragma once

#include "ClickSynth.h"
#include "SoundOutput.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <memory>

class TSettingsFile;

class TElectronSound : public QObject {
    Q_OBJECT

public:
    using TOutputMaker = std::function<std::unique_ptr<TSoundOutput>(TSoundOutput::TRender)>;
    // Milliseconds on a clock that never goes back; tests script it.
    using TClock = std::function<double()>;

    // The volumes offered, in percent; the middle one at first.
    static constexpr int kVolumes[] = { 25, 50, 100 };
    static constexpr int kStartVolume = 50;
    static constexpr const char* kSoundKey = "sound";
    static constexpr const char* kVolumeKey = "sound_volume";

    // Settings, where given, outlives this and holds the choices kept. MakeOutput opens the
    // platform's output when the sound is turned on.
    explicit TElectronSound(QObject* Parent, TSettingsFile* Settings = nullptr,
        TOutputMaker MakeOutput = MakeSoundOutput, TClock Clock = {});
    ~TElectronSound() override;

    bool On() const { return IsOn; }
    // The sound is on but nothing can be heard: no audio device was there when it was turned on.
    bool NoDevice() const { return IsOn && !Output; }
    int VolumePercent() const { return Volume; }
    void SetOn(bool On);
    void SetVolumePercent(int Percent);

    // The window's paint path: one detected electron on the screen, now. Nothing while off.
    void DotPainted()
    {
        if (Output) [[unlikely]]
            Synth.Dots(Clock(), 1);
    }
    // The stream stopped: a rattle falls silent at once; the clicks of dots already painted still
    // sound.
    void StreamStopped();

signals:
    // On or off, the volume or the device changed.
    void Changed();

private:
    void OpenOutput();

    TSettingsFile* Settings;
    TOutputMaker MakeOutput;
    TClock Clock;
    TClickSynth Synth;
    std::unique_ptr<TSoundOutput> Output;
    bool IsOn = false;
    int Volume = kStartVolume;
};
