// SPDX-License-Identifier: GPL-3.0-or-later
// The electrons heard in the page: Ctrl+M (a person's key, which lets the page start its audio)
// turns the sound on; a listener of the check's own, in the page's audio graph behind the node
// that plays (Module.velmoraSoundNode), counts the clicks in the samples that reach it as the
// desktop's sound check counts them in a recording. With random arrivals at flux 1 and flux 10
// the clicks must match the electrons the profile counts, within 2; at flux 10000 the rattle
// must be heard and gone within 0.2 s of Stop. Once with the context at the 48 kHz the program
// asks for, once with a browser that plays at 44.1 kHz whatever it is asked (the samples
// resampled on their way), once with a browser without worklets (kBrowsers).
"use strict";
const { openProgram, waitFor } = require("./page-lib.js");

// How long each low-flux stream runs: the recording's length, not a wait for something.
const kStreamMs = { 1: 12000, 10: 6000 };
// Electrons a stream must bring for its count to tell anything: far below what flux 10 brings
// in 6 s (about 60; fewer than 15 happens once in 10^12 runs).
const kFewestAtFlux10 = 15;
const kMostClickDifference = 2;
const kMostSilenceMs = 200;

// The page's side: an AudioWorkletNode fed by the node that plays, counting clicks as ClickCount
// does (a rise above 2000 of 32768 after 4 ms below it) on the audio's own thread, which a busy
// page does not hold up. Its times are the context's, in ms: the block it last heard, the last
// one loud, and the moment of the last press on the page.
const kTapProcessor = `
class Tap extends AudioWorkletProcessor {
  constructor() {
    super();
    this.clicks = 0; this.lastLoud = 0; this.sinceLoud = 1e9; this.blocks = 0;
    this.threshold = 2000 / 32768; this.quiet = Math.round(0.004 * sampleRate);
  }
  process(inputs) {
    const samples = inputs[0] && inputs[0][0];
    if (samples) {
      for (let i = 0; i < samples.length; ++i) {
        if (Math.abs(samples[i]) >= this.threshold) {
          if (this.sinceLoud >= this.quiet) ++this.clicks;
          this.sinceLoud = 0;
          this.lastLoud = currentTime;
        } else {
          ++this.sinceLoud;
        }
      }
    }
    if (++this.blocks % 8 === 0)
      this.port.postMessage({ clicks: this.clicks, lastLoudMs: 1000 * this.lastLoud, lastBlockMs: 1000 * currentTime });
    return true;
  }
}
registerProcessor("velmora-tap", Tap);
`;

async function listen(processor) {
  const node = window.qtLoader.module().velmoraSoundNode;
  if (!node) return false;
  const context = node.context;
  await context.audioWorklet.addModule(URL.createObjectURL(new Blob([processor], { type: "text/javascript" })));
  const Worklet = window.velmoraTapNode || AudioWorkletNode;
  const tap = new Worklet(context, "velmora-tap");
  const heard = { clicks: 0, lastLoudMs: 0, lastBlockMs: 0, rate: context.sampleRate, context,
                  worklet: node instanceof Worklet };
  tap.port.onmessage = event => Object.assign(heard, event.data);
  node.connect(tap);
  tap.connect(context.destination);
  window.velmoraHeard = heard;
  document.addEventListener("pointerdown", () => { heard.pressedMs = 1000 * context.currentTime; }, true);
  return true;
}

async function pressWithControl(page, key) {
  await page.keyboard.down("Control");
  await page.keyboard.press(key);
  await page.keyboard.up("Control");
}

// The browsers: as asked; one whose contexts all play at 44.1 kHz; one without worklets (a page
// served over plain http from another computer), where a ScriptProcessorNode plays: it loses a
// block whenever the page is late, and a click the lost block cuts in two counts twice, so there
// some clicks must be heard, and not many more than the electrons (a quarter more, and 2).
const kBrowsers = [
  { name: "", rate: null, worklet: true },
  { name: "44100", rate: 44100, worklet: true },
  { name: "no-worklet", rate: null, worklet: false },
];

function browserAs({ rate, worklet }) {
  if (rate) {
    const Asked = window.AudioContext;
    window.AudioContext = class extends Asked {
      constructor() { super({ sampleRate: rate }); }
    };
  }
  if (!worklet) {
    window.velmoraTapNode = window.AudioWorkletNode;
    window.AudioWorkletNode = undefined;
  }
}

async function checkSound(browser, pageUrl, checks) {
  let program = null;
  for (const kind of kBrowsers) {
    if (program) await program.page.close();
    program = await checkSoundAs(browser, pageUrl, kind, checks);
  }
  return program;
}

async function checkSoundAs(browser, pageUrl, kind, { expect, step }) {
  const { rate, worklet } = kind;
  step("Sound: each electron clicks in the page's audio, at flux 1 and 10; Stop silences the rattle" +
       (rate ? `; audio only at ${rate} Hz` : "") + (worklet ? "" : "; no worklets"));
  const program = await openProgram(browser, pageUrl, `sound${kind.name}`);
  if (!expect(program.screen, "no screen on the page for the sound")) return program;
  const page = program.page;
  const active = name => waitFor(async () => {
    const report = await program.report();
    return report && report.windows.find(w => w.name === name && w.active);
  }, 5000);
  const heard = () => page.evaluate(() => {
    const { context, ...figures } = window.velmoraHeard;
    return { ...figures, now: 1000 * context.currentTime };
  });

  await active("Form1");
  await pressWithControl(page, "e");
  if (!expect(await active("SetupPanel"), "Ctrl+E opens no setup panel")) return program;
  await page.keyboard.down("Alt");
  await page.keyboard.press("a");
  await page.keyboard.up("Alt");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Escape");
  await active("Form1");
  await pressWithControl(page, "i");
  const profile = await active("ProfileWindow");
  if (!expect(profile, "Ctrl+I opens no profile window")) return program;
  if (!expect(/ — random arrivals/.test(profile.title), `the Arrival times left the profile title at "${profile.title}"`))
    return program;
  await program.click("Label2");
  await active("Form1");
  await page.evaluate(browserAs, kind);
  await pressWithControl(page, "m");
  const listening = await waitFor(() => page.evaluate(listen, kTapProcessor), 5000);
  if (!expect(listening, "Ctrl+M gave the page no sound node")) return program;
  const started = await waitFor(async () => (await heard()).lastBlockMs > 0, 5000);
  if (!expect(started, "the page's audio did not start after Ctrl+M: " +
                       `${await page.evaluate(() => window.qtLoader.module().velmoraSoundNode.context.state)}`))
    return program;
  // Served from this computer, the page has worklets: the player on the audio thread plays.
  expect((await heard()).worklet === worklet,
         `the page plays its sound from ${worklet ? "a ScriptProcessorNode, not its worklet" : "a worklet it has not"}`);
  const playing = (await heard()).rate;
  expect(playing === (rate || 48000), `the page's audio plays at ${playing} Hz, not ${rate || 48000} Hz`);

  const electrons = async () => {
    const window = await program.window("ProfileWindow");
    const found = window && / — (\d+) electrons/.exec(window.title);
    return found ? Number(found[1]) : null;
  };
  const spin = async (up, times) => {
    const box = await program.control("Form1", "SpinButton1");
    for (let i = 0; i < times; ++i)
      await page.mouse.click(box.x + box.width / 2, up ? box.y + 8 : box.y + box.height - 8);
  };
  // Until the listener has heard half a second past Stop, and the profile's count holds still.
  const settled = async () => {
    const stoppedMs = (await heard()).now;
    await waitFor(async () => (await heard()).lastBlockMs > stoppedMs + 500, 10000);
    let last = -1;
    await waitFor(async () => { const now = await electrons(); const same = now === last; last = now; return same; },
                  5000, 300);
  };

  for (const [flux, clicks] of [[1, 18], [10, 9]]) {
    await spin(flux > 1, clicks); // 100 → 10 → 1, then 1 → 10
    const readout = await program.text("Label3");
    if (!expect(new RegExp(`\\b${flux}\\b`).test(readout || ""), `the flux readout shows "${readout}", not ${flux}`))
      return program;
    await program.click("Clear_BTN");
    expect(await waitFor(async () => (await electrons()) === 0, 5000), "Clear left electrons in the profile's title");
    const before = (await heard()).clicks;
    await program.click("Run_BTN");
    await new Promise(resolve => setTimeout(resolve, kStreamMs[flux]));
    await program.click("Stop_BTN");
    await settled();
    const count = await electrons();
    const after = (await heard()).clicks;
    console.log(`flux ${flux}, random arrivals, ${kStreamMs[flux] / 1000} s: ${after - before} clicks heard, ` +
                `${count} electrons`);
    if (flux === 10) expect(count >= kFewestAtFlux10, `flux 10 brought only ${count} electrons`);
    if (worklet)
      expect(count !== null && Math.abs(after - before - count) <= kMostClickDifference,
             `at flux ${flux} ${after - before} clicks were heard for ${count} electrons`);
    else
      expect(count !== null && after - before > 0 && after - before <= 1.25 * count + kMostClickDifference,
             `at flux ${flux} ${after - before} clicks were heard for ${count} electrons`);
  }

  await spin(true, 27); // 10 → 100 → 1000 → 10000
  await program.click("Clear_BTN");
  await program.click("Run_BTN");
  const loudNow = async () => { const h = await heard(); return h.now - h.lastLoudMs < 100; };
  expect(await waitFor(loudNow, 10000), "no rattle was heard at flux 10000");
  await waitFor(async () => false, 2000);
  expect(await loudNow(), "the rattle at flux 10000 fell silent while the stream ran");
  await program.click("Stop_BTN");
  const stopped = (await heard()).pressedMs;
  await waitFor(async () => (await heard()).lastBlockMs > stopped + 500, 10000);
  const lastLoudMs = (await heard()).lastLoudMs;
  if (lastLoudMs) {
    const afterMs = Math.round(lastLoudMs - stopped);
    console.log(`flux 10000: the last sound reached the listener ${afterMs} ms after Stop`);
    expect(afterMs <= kMostSilenceMs, `the sound went on ${afterMs} ms after Stop at flux 10000`);
  }
  expect(program.errors.length === 0, `the page reported: ${program.errors.join(" | ")}`);
  return program;
}

module.exports = { checkSound };
