// SPDX-License-Identifier: GPL-3.0-or-later
// The default audio output on Windows, through the system's wave output (winmm): a few short
// buffers queued on the device, each refilled as soon as the device has played it. The device
// signals an event when it returns a buffer; the window's thread waits on that event among its
// others and refills there, so the samples are rendered on the thread that paints the dots, as
// on Linux, and the synth needs no lock. The queue is long enough to ride out a busy moment of
// that thread; a flush resets the device, which drops all it holds at once.
#include "SoundOutput.h"

#include "ClickSynth.h"

#include <QWinEventNotifier>

#include <windows.h>

#include <mmsystem.h>

#include <array>
#include <utility>
#include <vector>

namespace {

constexpr int kBufferMs = 20;
constexpr int kBufferCount = 5;
constexpr int kMsPerSecond = 1000;
constexpr int kFramesPerBuffer = TClickSynth::kSampleRate * kBufferMs / kMsPerSecond;
constexpr WORD kBitsPerSample = 16;
constexpr WORD kBytesPerFrame = kBitsPerSample / 8;

class TWaveOutput : public TSoundOutput {
public:
    explicit TWaveOutput(TRender Render) : Render(std::move(Render)) { }

    ~TWaveOutput() override
    {
        if (!Device)
            return;
        Notifier.reset();
        waveOutReset(Device);
        for (Buffer& Each : Buffers)
            waveOutUnprepareHeader(Device, &Each.Header, sizeof(WAVEHDR));
        waveOutClose(Device);
        CloseHandle(Played);
    }

    bool Start() override
    {
        WAVEFORMATEX Format {};
        Format.wFormatTag = WAVE_FORMAT_PCM;
        Format.nChannels = 1;
        Format.nSamplesPerSec = TClickSynth::kSampleRate;
        Format.wBitsPerSample = kBitsPerSample;
        Format.nBlockAlign = kBytesPerFrame;
        Format.nAvgBytesPerSec = TClickSynth::kSampleRate * kBytesPerFrame;
        // Auto-reset: one signal however many buffers came back since the last wait.
        Played = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        if (!Played)
            return false;
        HWAVEOUT Opened = nullptr;
        if (waveOutOpen(&Opened, WAVE_MAPPER, &Format, reinterpret_cast<DWORD_PTR>(Played), 0,
                CALLBACK_EVENT)
            != MMSYSERR_NOERROR) {
            CloseHandle(Played);
            Played = nullptr;
            return false;
        }
        Device = Opened;
        for (Buffer& Each : Buffers) {
            Each.Samples.assign(kFramesPerBuffer, 0);
            Each.Header.lpData = reinterpret_cast<LPSTR>(Each.Samples.data());
            Each.Header.dwBufferLength = kFramesPerBuffer * kBytesPerFrame;
            if (waveOutPrepareHeader(Device, &Each.Header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR)
                return false;
            Each.Header.dwFlags |= WHDR_DONE;
        }
        Notifier = std::make_unique<QWinEventNotifier>(Played);
        QObject::connect(Notifier.get(), &QWinEventNotifier::activated, [this] { Refill(); });
        return Refill();
    }

    void Flush() override
    {
        if (!Device)
            return;
        // Returns every queued buffer as played, at once.
        waveOutReset(Device);
        Refill();
    }

private:
    struct Buffer {
        WAVEHDR Header {};
        std::vector<std::int16_t> Samples;
    };

    // Every buffer the device has played, rendered afresh and queued again, in order.
    bool Refill()
    {
        bool Queued = true;
        for (std::size_t Count = 0; Count < Buffers.size(); ++Count) {
            Buffer& Each = Buffers[Next];
            if (!(Each.Header.dwFlags & WHDR_DONE))
                break;
            Render(Each.Samples.data(), kFramesPerBuffer);
            Each.Header.dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
            if (waveOutWrite(Device, &Each.Header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
                Each.Header.dwFlags |= WHDR_DONE;
                Queued = false;
                break;
            }
            Next = (Next + 1) % Buffers.size();
        }
        return Queued;
    }

    TRender Render;
    HWAVEOUT Device = nullptr;
    HANDLE Played = nullptr;
    std::array<Buffer, kBufferCount> Buffers;
    // The buffer played first of those queued: the device returns them in the order written.
    std::size_t Next = 0;
    std::unique_ptr<QWinEventNotifier> Notifier;
};

} // namespace

std::unique_ptr<TSoundOutput> MakeSoundOutput(TSoundOutput::TRender Render)
{
    return std::make_unique<TWaveOutput>(std::move(Render));
}
