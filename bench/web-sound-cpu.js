// SPDX-License-Identifier: GPL-3.0-or-later
// The CPU cost of hearing the electrons in the web page: one page streaming at flux 10000 in
// headless Chromium, the sound turned off and on with Ctrl+M in turn, RUNS times each for
// SECONDS. Prints each stretch's CPU per simulated second for the renderer (which runs the
// program and its Web Audio) and for all of the browser's processes (the audio service among
// them), and the medians and the median of the runs' ratios (sound on / off).
//   node bench/web-sound-cpu.js PAGE_URL [RUNS] [SECONDS]   (5 and 10 by default)
"use strict";
const fs = require("fs");
const { launchBrowser, openProgram, waitFor } = require("../tests/web/page-lib.js");

const [pageUrl, runsArg, secondsArg] = process.argv.slice(2);
const runs = Number(runsArg || 5);
const stretchSeconds = Number(secondsArg || 10);
const median = values => [...values].sort((a, b) => a - b)[values.length >> 1];

function processCpu(pid) {
  const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
  const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
  const command = fs.readFileSync(`/proc/${pid}/cmdline`, "utf8");
  return { seconds: (Number(fields[11]) + Number(fields[12])) / 100,
           renderer: /--type=renderer/.test(command) };
}
function descendants(pid) {
  const all = [pid];
  for (const child of fs.readFileSync(`/proc/${pid}/task/${pid}/children`, "utf8").trim().split(/\s+/).filter(Boolean))
    all.push(...descendants(Number(child)));
  return all;
}
function cpu(rootPid) {
  const used = { renderer: 0, all: 0 };
  for (const pid of descendants(rootPid)) {
    try {
      const { seconds, renderer } = processCpu(pid);
      used.all += seconds;
      if (renderer) used.renderer += seconds;
    } catch (error) {} // a process that ended meanwhile
  }
  return used;
}
const simulatedSeconds = text => Number((text.match(/Time =\s*([0-9.]+) s/) || [null, NaN])[1]);

(async () => {
  const browser = await launchBrowser();
  try {
    const program = await openProgram(browser, pageUrl, "sound-cpu");
    if (!program.screen) throw new Error("no screen on the page");
    for (let rung = 0; rung < 18; ++rung) await program.click("SpinButton1", { dy: 8 });
    await waitFor(async () => /10000/.test(await program.text("Label3")), 10000);
    await program.click("Run_BTN");
    await waitFor(async () => simulatedSeconds(await program.text("Label2")) >= 1, 10000);
    const pid = program.page.browser().process().pid;
    let soundOn = false;
    const toggle = async () => {
      await program.page.keyboard.down("Control");
      await program.page.keyboard.press("m");
      await program.page.keyboard.up("Control");
      soundOn = !soundOn;
      const node = () => program.page.evaluate(() => Boolean(window.qtLoader.module().velmoraSoundNode));
      if (!(await waitFor(async () => (await node()) === soundOn, 5000)))
        throw new Error(`Ctrl+M did not turn the sound ${soundOn ? "on" : "off"}`);
    };
    const stretch = async () => {
      const startSimulated = simulatedSeconds(await program.text("Label2"));
      const start = cpu(pid);
      await new Promise(resolve => setTimeout(resolve, stretchSeconds * 1000));
      const end = cpu(pid);
      const simulated = simulatedSeconds(await program.text("Label2")) - startSimulated;
      return { renderer: 1000 * (end.renderer - start.renderer) / simulated,
               all: 1000 * (end.all - start.all) / simulated };
    };
    const off = [], on = [], ratios = [];
    for (let run = 1; run <= runs; ++run) {
      const without = await stretch();
      await toggle();
      const state = await program.page.evaluate(() => window.qtLoader.module().velmoraSoundNode.context.state);
      if (state !== "running") throw new Error(`the page's audio is ${state}, not running`);
      const withSound = await stretch();
      await toggle();
      const ratio = withSound.all / without.all;
      console.log(`run ${run}: sound off ${without.all.toFixed(1)} ms (renderer ${without.renderer.toFixed(1)}), ` +
                  `on ${withSound.all.toFixed(1)} ms (renderer ${withSound.renderer.toFixed(1)}) per simulated second, ` +
                  `ratio ${ratio.toFixed(2)}`);
      off.push(without.all);
      on.push(withSound.all);
      ratios.push(ratio);
    }
    console.log(`median: sound off ${median(off).toFixed(1)} ms, on ${median(on).toFixed(1)} ms per simulated ` +
                `second (all of the browser's processes); ratio ${median(ratios).toFixed(2)} (median of the runs)`);
  } finally {
    await browser.close();
  }
})();
