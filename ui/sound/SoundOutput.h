// SPDX-License-Identifier: GPL-3.0-or-later
// Where the sound goes: the system's default audio output, pulling its samples as it plays
// them. One file per platform behind this header, chosen when the program is built: Windows'
// wave output, Web Audio in a browser, Qt Multimedia where the build finds it (Linux, in a
// library loaded on first use: SoundOutputLibrary.h), a silent stand-in elsewhere. Each renders
// on the window's thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class TSoundOutput {
public:
    // Fills Frames mono samples at TClickSynth::kSampleRate.
    using TRender = std::function<void(std::int16_t* Out, std::int64_t Frames)>;

    virtual ~TSoundOutput() = default;
    // Starts playing what Render gives; false where there is no audio device to play on. Never
    // waits for a device.
    virtual bool Start() = 0;
    // Drops what the output holds but has not played yet: after it only what Render gives next
    // is heard.
    virtual void Flush() = 0;
};

std::unique_ptr<TSoundOutput> MakeSoundOutput(TSoundOutput::TRender Render);
// An output that plays nothing: Start() finds no device.
std::unique_ptr<TSoundOutput> MakeSilentSoundOutput();
