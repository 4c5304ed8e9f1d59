// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt Multimedia output lives in a library of its own, loaded when the sound is first turned
// on: linked into the program, Qt Multimedia and the two dozen libraries it brings (PulseAudio,
// the codecs) were loaded at every start, some 4 ms of it before the window could show. Where the
// library cannot be loaded, the sound finds no device, as a build without Qt Multimedia does.
#pragma once

#include "SoundOutput.h"

#include <QStringList>

// The function the library exports: a new output playing what the render gives, which the
// caller owns.
inline constexpr const char* kAudioEntryPoint = "VelmoraMakeAudioOutput";
using TAudioEntryPoint = TSoundOutput* (*)(TSoundOutput::TRender*);

// Where the library is looked for, in order: beside the installed program's libraries, then
// where the build put it.
QStringList AudioLibraryFiles();
// The output of the first of Files that loads and has the entry point; the silent one where none
// does.
std::unique_ptr<TSoundOutput> MakeSoundOutputFrom(
    const QStringList& Files, TSoundOutput::TRender Render);
