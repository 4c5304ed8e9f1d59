// SPDX-License-Identifier: GPL-3.0-or-later
// A build without Qt Multimedia has no audio device to play on: the sound is never heard, and
// the menu says so. The same stands in where the audio library cannot be loaded.
#include "SoundOutput.h"

namespace {

class TSilentOutput : public TSoundOutput {
public:
    bool Start() override { return false; }
    void Flush() override { }
};

} // namespace

std::unique_ptr<TSoundOutput> MakeSilentSoundOutput()
{
    return std::make_unique<TSilentOutput>();
}

// Where the platform has an output of its own (Windows, the web page, or the audio library
// reached through SoundOutputLibrary.cpp), that file makes it.
#ifndef VELMORA_SOUND_OUTPUT
std::unique_ptr<TSoundOutput> MakeSoundOutput(TSoundOutput::TRender)
{
    return MakeSilentSoundOutput();
}
#endif
