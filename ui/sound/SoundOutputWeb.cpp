// SPDX-License-Identifier: GPL-3.0-or-later
// The default audio output in a browser, through Web Audio: an AudioContext at 48 kHz where the
// browser offers it (else at its own rate, the samples resampled linearly) and a
// ScriptProcessorNode that asks for the next samples on the page's main thread. The page runs the
// program on that one thread: the node's callback calls the render directly, between two of the
// program's events, as Qt Multimedia's pull does on Linux. An AudioWorklet would play on a thread
// of its own that cannot call into the program; it would need a ring buffer fed by a timer on the
// main thread, which is late whenever that thread is, just as this callback is.
//
// A browser starts a page's audio only after a person's gesture on it: the context is created
// when the sound is turned on (with the menu or the key: a gesture) and resumed at the first
// gesture after, where it was turned on by the settings kept. Module.velmoraSoundNode is the
// node that plays, for a page check to listen to.
#include "SoundOutput.h"

#include "ClickSynth.h"

#include <emscripten.h>

#include <utility>
#include <vector>

namespace {

// 1024 frames: about 21 ms at 48 kHz, the longest a browser accepts without a gap (the node
// plays one such block while the next is asked for).
constexpr int kBlockFrames = 1024;

TSoundOutput::TRender* Playing = nullptr;
std::vector<std::int16_t> Rendered;

} // namespace

// For the node's callback: the next Frames samples at TClickSynth::kSampleRate, where they lie
// in the page's memory until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE std::int16_t* VelmoraSoundRender(int Frames)
{
    Rendered.assign(static_cast<std::size_t>(Frames), 0);
    if (Playing)
        (*Playing)(Rendered.data(), Frames);
    return Rendered.data();
}

// clang-format off
EM_JS(int, VelmoraSoundOpen, (int Rate, int BlockFrames), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    let context;
    try {
        context = new Context({ sampleRate: Rate });
    } catch (error) {
        try { context = new Context(); } catch (again) { return 0; }
    }
    const node = context.createScriptProcessor(BlockFrames, 0, 1);
    // Rate samples a second rendered; context.sampleRate played. Pending holds those rendered
    // but not yet played, At the place of the next one played among them.
    const step = Rate / context.sampleRate;
    let pending = new Float32Array(0);
    let at = 0;
    const render = frames => {
        const buffer = _VelmoraSoundRender(frames);
        const samples = HEAP16.subarray(buffer >> 1, (buffer >> 1) + frames);
        const more = new Float32Array(pending.length + frames);
        more.set(pending);
        for (let i = 0; i < frames; ++i) more[pending.length + i] = samples[i] / 32768;
        pending = more;
    };
    node.onaudioprocess = event => {
        const out = event.outputBuffer.getChannelData(0);
        const last = at + (out.length - 1) * step;
        const needed = Math.floor(last) + 2;
        if (needed > pending.length) render(needed - pending.length);
        for (let i = 0; i < out.length; ++i) {
            const p = at + i * step;
            const whole = Math.floor(p);
            const part = p - whole;
            out[i] = pending[whole] * (1 - part) + pending[whole + 1] * part;
        }
        at += out.length * step;
        const played = Math.min(Math.floor(at), pending.length);
        pending = pending.slice(played);
        at -= played;
    };
    node.connect(context.destination);
    const resume = () => { if (context.state === "suspended") context.resume(); };
    const gestures = ["pointerdown", "keydown", "touchend"];
    for (const name of gestures) document.addEventListener(name, resume, true);
    resume();
    Module.velmoraSoundNode = node;
    Module.velmoraSoundClose = () => {
        for (const name of gestures) document.removeEventListener(name, resume, true);
        node.onaudioprocess = null;
        node.disconnect();
        context.close();
        delete Module.velmoraSoundNode;
        delete Module.velmoraSoundClose;
        delete Module.velmoraSoundFlush;
    };
    // What the node holds rendered is dropped; the block it plays now still sounds (21 ms).
    Module.velmoraSoundFlush = () => { pending = new Float32Array(0); at = 0; };
    return 1;
});

EM_JS(void, VelmoraSoundClose, (), {
    if (Module.velmoraSoundClose) Module.velmoraSoundClose();
});

EM_JS(void, VelmoraSoundFlush, (), {
    if (Module.velmoraSoundFlush) Module.velmoraSoundFlush();
});
// clang-format on

namespace {

class TWebAudioOutput : public TSoundOutput {
public:
    explicit TWebAudioOutput(TRender Render) : Render(std::move(Render)) { }
    ~TWebAudioOutput() override
    {
        if (!Opened)
            return;
        VelmoraSoundClose();
        Playing = nullptr;
    }

    bool Start() override
    {
        // One context for the page: the sound is turned on at most once at a time.
        if (Playing)
            return false;
        Opened = VelmoraSoundOpen(TClickSynth::kSampleRate, kBlockFrames) != 0;
        if (Opened)
            Playing = &Render;
        return Opened;
    }

    void Flush() override
    {
        if (Opened)
            VelmoraSoundFlush();
    }

private:
    TRender Render;
    bool Opened = false;
};

} // namespace

std::unique_ptr<TSoundOutput> MakeSoundOutput(TSoundOutput::TRender Render)
{
    return std::make_unique<TWebAudioOutput>(std::move(Render));
}
