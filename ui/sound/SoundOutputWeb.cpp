// SPDX-License-Identifier: GPL-3.0-or-later
// The default audio output in a browser, through Web Audio: an AudioContext at 48 kHz where the
// browser offers it (else at its own rate, the samples resampled linearly) and a player on the
// audio's own thread (an AudioWorklet) with a queue of 100 ms, as long as on Linux. The program
// runs on the page's one thread, where the player's call for more is answered: the samples are
// rendered there, between two of the program's events, and sent over. A busy page then leaves
// the player with its queue to play on; a ScriptProcessorNode, whose blocks are filled on that
// thread just in time, loses a block whenever the page is late (seen on two loaded cores: a
// tenth of the clicks), and is kept only for a page without worklets (one served over plain
// http from another computer).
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

// The ScriptProcessorNode's blocks: 1024 frames, about 21 ms at 48 kHz. A block handed over
// still sounds after a flush, so it is kept short.
constexpr int kBlockFrames = 1024;
// The player's queue: long enough to ride out a busy moment of the page, as on Linux.
constexpr int kQueueMs = 100;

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
EM_JS(int, VelmoraSoundOpen, (int Rate, int BlockFrames, int QueueMs), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    let context;
    try {
        context = new Context({ sampleRate: Rate });
    } catch (error) {
        try { context = new Context(); } catch (again) { return 0; }
    }
    /* Rate samples a second rendered; context.sampleRate played. Pending holds those rendered
       but not yet played, at the place of the next one played among them. */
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
    /* The next Frames samples at the context rate. */
    const produce = frames => {
        const out = new Float32Array(frames);
        const last = at + (frames - 1) * step;
        const needed = Math.floor(last) + 2;
        if (needed > pending.length) render(needed - pending.length);
        for (let i = 0; i < frames; ++i) {
            const p = at + i * step;
            const whole = Math.floor(p);
            const part = p - whole;
            out[i] = pending[whole] * (1 - part) + pending[whole + 1] * part;
        }
        at += frames * step;
        const played = Math.min(Math.floor(at), pending.length);
        pending = pending.slice(played);
        at -= played;
        return out;
    };
    /* The player on the audio thread, as code for the worklet: plays what the page sends,
       silence where it has nothing yet, and asks for more while it holds less than queueFrames
       (sent or on their way). */
    const player = () => {
        class Player extends AudioWorkletProcessor {
            constructor(options) {
                super();
                this.queue = [];
                this.queued = 0;
                this.asked = 0;
                this.queueFrames = options.processorOptions.queueFrames;
                this.askFrames = options.processorOptions.askFrames;
                this.port.onmessage = event => {
                    if (event.data === "flush") {
                        this.queue = [];
                        this.queued = 0;
                        return;
                    }
                    this.asked -= event.data.length;
                    this.queue.push(event.data);
                    this.queued += event.data.length;
                };
            }
            process(inputs, outputs) {
                const out = outputs[0][0];
                let filled = 0;
                while (filled < out.length && this.queue.length) {
                    const first = this.queue[0];
                    const taken = Math.min(out.length - filled, first.length);
                    out.set(first.subarray(0, taken), filled);
                    filled += taken;
                    this.queued -= taken;
                    if (taken === first.length) this.queue.shift();
                    else this.queue[0] = first.subarray(taken);
                }
                out.fill(0, filled);
                while (this.queued + this.asked < this.queueFrames) {
                    this.port.postMessage(this.askFrames);
                    this.asked += this.askFrames;
                }
                return true;
            }
        }
        registerProcessor("velmora-player", Player);
    };
    let node = null;
    let closed = false;
    const connect = made => {
        if (closed) return;
        node = made;
        node.connect(context.destination);
        Module.velmoraSoundNode = node;
    };
    const blocks = () => {
        const processor = context.createScriptProcessor(BlockFrames, 0, 1);
        processor.onaudioprocess = event => event.outputBuffer.getChannelData(0).set(produce(event.outputBuffer.length));
        connect(processor);
    };
    /* The player on the audio thread where the browser has one (a page from https or this
       computer) and takes its code, else a ScriptProcessorNode: its blocks are asked for on this
       thread and played as they come, and a block late on a busy page is lost. */
    if (context.audioWorklet && window.AudioWorkletNode) {
        const code = "(" + player.toString() + ")()";
        const url = URL.createObjectURL(new Blob([code], { type: "text/javascript" }));
        context.audioWorklet.addModule(url).then(() => {
            if (closed) return;
            const queueFrames = Math.round(context.sampleRate * QueueMs / 1000);
            const playing = new AudioWorkletNode(context, "velmora-player", {
                numberOfInputs: 0, outputChannelCount: [1],
                processorOptions: { queueFrames, askFrames: Math.round(queueFrames / 5) } });
            playing.port.onmessage = event => {
                const samples = produce(event.data);
                playing.port.postMessage(samples, [samples.buffer]);
            };
            connect(playing);
        }, blocks);
    } else {
        blocks();
    }
    const resume = () => { if (context.state === "suspended") context.resume(); };
    const gestures = ["pointerdown", "keydown", "touchend"];
    for (const name of gestures) document.addEventListener(name, resume, true);
    resume();
    Module.velmoraSoundClose = () => {
        closed = true;
        for (const name of gestures) document.removeEventListener(name, resume, true);
        if (node) {
            if (node.port) node.port.onmessage = null;
            else node.onaudioprocess = null;
            node.disconnect();
        }
        context.close();
        delete Module.velmoraSoundNode;
        delete Module.velmoraSoundClose;
        delete Module.velmoraSoundFlush;
    };
    /* What is rendered and not yet played is dropped: with the player, all of it; with the
       ScriptProcessorNode the block it plays now still sounds (21 ms). */
    Module.velmoraSoundFlush = () => {
        pending = new Float32Array(0);
        at = 0;
        if (node && node.port) node.port.postMessage("flush");
    };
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
        Opened = VelmoraSoundOpen(TClickSynth::kSampleRate, kBlockFrames, kQueueMs) != 0;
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
