// SPDX-License-Identifier: GPL-3.0-or-later
// The default audio output through Qt Multimedia (PulseAudio, or PipeWire's PulseAudio server, on
// Linux). The sink pulls the samples on the window's thread, a period at a time; its buffer is
// kept short, so that a sound ended is gone from the speaker within a few tens of milliseconds.
#include "SoundOutput.h"

#include "ClickSynth.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <utility>

namespace {

constexpr int kBufferMs = 60;
constexpr int kBytesPerFrame = 2;

// An endless stream of samples: silence where nothing sounds, so the sink never runs dry.
class TSampleStream : public QIODevice {
public:
    explicit TSampleStream(TSoundOutput::TRender Render) : Render(std::move(Render))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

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
        Sink->setBufferSize(Format.bytesForDuration(kBufferMs * 1000));
        Sink->start(&Stream);
        return Sink->error() == QAudio::NoError && Sink->state() != QAudio::StoppedState;
    }

private:
    TSampleStream Stream;
    std::unique_ptr<QAudioSink> Sink;
};

} // namespace

std::unique_ptr<TSoundOutput> MakeSoundOutput(TSoundOutput::TRender Render)
{
    return std::make_unique<TMultimediaOutput>(std::move(Render));
}
