// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundOutputLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <utility>

namespace {

// The entry point of the first of Files that loads. The library stays loaded for the run (a
// QLibrary unloads only when told to), as the outputs it makes need it.
TAudioEntryPoint LoadEntryPoint(const QStringList& Files)
{
    for (const QString& File : Files) {
        QLibrary Library(File);
        if (!Library.load())
            continue;
        if (auto Entry = reinterpret_cast<TAudioEntryPoint>(Library.resolve(kAudioEntryPoint)))
            return Entry;
        Library.unload();
    }
    return nullptr;
}

std::unique_ptr<TSoundOutput> OutputOf(TAudioEntryPoint Entry, TSoundOutput::TRender Render)
{
    if (Entry)
        return std::unique_ptr<TSoundOutput>(Entry(&Render));
    return MakeSilentSoundOutput();
}

} // namespace

QStringList AudioLibraryFiles()
{
    return { QDir::cleanPath(QCoreApplication::applicationDirPath()
                 + QStringLiteral("/" VELMORA_AUDIO_LIBRARY_FROM_PROGRAM)),
        QStringLiteral(VELMORA_AUDIO_LIBRARY_BUILT) };
}

std::unique_ptr<TSoundOutput> MakeSoundOutputFrom(
    const QStringList& Files, TSoundOutput::TRender Render)
{
    return OutputOf(LoadEntryPoint(Files), std::move(Render));
}

// Loaded once, the first time the sound is turned on.
std::unique_ptr<TSoundOutput> MakeSoundOutput(TSoundOutput::TRender Render)
{
    static const TAudioEntryPoint Entry = LoadEntryPoint(AudioLibraryFiles());
    return OutputOf(Entry, std::move(Render));
}
