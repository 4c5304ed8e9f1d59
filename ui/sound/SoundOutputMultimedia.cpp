// SPDX-License-Identifier: GPL-3.0-or-later
// The default audio output through Qt Multimedia (PulseAudio, or PipeWire's PulseAudio server, on
// Linux). The sink pulls the samples on the window's thread, a period (20 ms) at a time, into a
// buffer long enough to ride out a busy moment of that thread: a late pull would leave a gap in
// which PulseAudio skips what comes late, clicks and all. A flush starts the sink afresh, which
// drops what the server holds, so a sound ended is gone from the speaker at once.
// Built as a library of its own (ui/sound/SoundOutputLibrary.h), which the program loads when
// the sound is first turned on.
#include "SoundOutput.h"

#include "ClickSynth.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <limits>
#include <utility>

namespace {

constexpr int kBufferMs = 100;
constexpr int kBytesPerFrame = 2;

// An endless stream of samples: silence where nothing sounds, so the sink never runs dry.
class TSampleStream : public QIODevice {
public:
    explicit TSampleStream(TSoundOutput::TRender Render) : Render(std::move(Render))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    // Never at its end, never empty: at an underflow Qt would drain and idle a stream at its end.
    bool atEnd() const override { return false; }
    qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }

protected:
    qint64 readData(char* Data, qint64 MaxBytes) override
    {
        const qint64 Frames = MaxBytes / kBytesPerFrame;
        Render(reinterpret_cast<std::int16_t*>(Data), Frames);
        return Frames * kBytesPerFrame;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    TSoundOutput::TRender Render;
};

class TMultimediaOutput : public TSoundOutput {
public:
    explicit TMultimediaOutput(TRender Render) : Stream(std::move(Render)) { }
    ~TMultimediaOutput() override
    {
        if (Sink)
            Sink->stop();
    }

    bool Start() override
    {
        const QAudioDevice Device = QMediaDevices::defaultAudioOutput();
        if (Device.isNull())
            return false;
        QAudioFormat Format;
        Format.setSampleRate(TClickSynth::kSampleRate);
        Format.setChannelCount(1);
        Format.setSampleFormat(QAudioFormat::Int16);
        if (!Device.isFormatSupported(Format))
            return false;
        Sink = std::make_unique<QAudioSink>(Device, Format);
        Play();
        return Sink->error() == QAudio::NoError && Sink->state() != QAudio::StoppedState;
    }

    void Flush() override
    {
        if (!Sink)
            return;
        Sink->reset();
        Play();
    }

private:
    // Qt's sink asks the server again for the buffer it was last given, which the server takes
    // as the whole latency and shortens: each start asks for the length wanted.
    void Play()
    {
        Sink->setBufferSize(Sink->format().bytesForDuration(kBufferMs * 1000));
        Sink->start(&Stream);
    }

    TSampleStream Stream;
    std::unique_ptr<QAudioSink> Sink;
};

} // namespace

// The library's one entry (kAudioEntryPoint): a new output, which the caller owns.
extern "C" Q_DECL_EXPORT TSoundOutput* VelmoraMakeAudioOutput(TSoundOutput::TRender* Render)
{
    return new TMultimediaOutput(std::move(*Render));
}
