// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's figures: the bytes of its first load (as sent plain, gzip and brotli), the time
// from asking for the page to the first picture in headless Chromium (median of RUNS fresh
// loads, the browser's cache off), and the CPU time of the page's processes while it streams
// at flux 10000 (the renderer, which runs the program, and the GPU process, which draws the
// canvas), per simulated second.
//   node bench/web-bench.js SITE_FOLDER PAGE_URL [RUNS] [STREAM_SECONDS]
"use strict";
const fs = require("fs");
const path = require("path");
const { launchBrowser, openProgram, waitFor } = require("../tests/web/page-lib.js");

const [site, pageUrl, runsArg, secondsArg] = process.argv.slice(2);
const runs = Number(runsArg || 5);
const streamSeconds = Number(secondsArg || 20);
const median = values => [...values].sort((a, b) => a - b)[values.length >> 1];

function firstLoadBytes() {
  const files = ["velmora.html", "qtloader.js", "velmora.js", "velmora.wasm", "velmora.svg"];
  const sizes = { plain: 0, gzip: 0, brotli: 0 };
  for (const file of files) {
    sizes.plain += fs.statSync(path.join(site, file)).size;
    sizes.gzip += fs.statSync(path.join(site, file + ".gz")).size;
    sizes.brotli += fs.statSync(path.join(site, file + ".br")).size;
  }
  const mb = bytes => `${bytes} bytes (${(bytes / 1e6).toFixed(2)} MB, ${(bytes / 1048576).toFixed(2)} MiB)`;
  console.log(`first load (${files.join(", ")}):`);
  for (const [kind, bytes] of Object.entries(sizes)) console.log(`  ${kind.padEnd(6)} ${mb(bytes)}`);
}

// utime + stime of a process, in seconds, and what kind of Chromium process it is.
function processTimes(pid) {
  const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
  const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
  const ticks = Number(fields[11]) + Number(fields[12]);
  const command = fs.readFileSync(`/proc/${pid}/cmdline`, "utf8");
  const type = (command.match(/--type=([a-z-]+)/) || [null, "browser"])[1];
  return { seconds: ticks / 100, type };
}
function descendants(pid) {
  const all = [pid];
  for (const child of fs.readFileSync(`/proc/${pid}/task/${pid}/children`, "utf8").trim().split(/\s+/).filter(Boolean))
    all.push(...descendants(Number(child)));
  return all;
}
function cpuByType(rootPid) {
  const byType = {};
  for (const pid of descendants(rootPid)) {
    try {
      const { seconds, type } = processTimes(pid);
      byType[type] = (byType[type] || 0) + seconds;
    } catch (error) {} // a process that ended meanwhile
  }
  return byType;
}
const seconds = text => Number((text.match(/Time =\s*([0-9.]+) s/) || [null, NaN])[1]);

(async () => {
  firstLoadBytes();
  const browser = await launchBrowser();
  try {
    const times = [];
    for (let run = 0; run < runs; ++run) {
      const program = await openProgram(browser, pageUrl, "bench", { cache: false });
      times.push(program.firstPictureMs);
      await program.page.close();
    }
    console.log(`first picture: median ${median(times)} ms of ${runs} loads (${times.join(", ")} ms)`);

    const program = await openProgram(browser, pageUrl, "stream");
    // 100 to 10000: 18 rungs up.
    for (let rung = 0; rung < 18; ++rung) await program.click("SpinButton1", { dy: 8 });
    await waitFor(async () => /10000/.test(await program.text("Label3")), 10000);
    console.log(`flux readout: ${await program.text("Label3")}`);
    await program.click("Run_BTN");
    // Past the first second, when the stream has started for sure.
    await waitFor(async () => seconds(await program.text("Label2")) >= 1, 10000);
    const pid = program.page.browser().process().pid;
    const startSimulated = seconds(await program.text("Label2"));
    const startCpu = cpuByType(pid);
    const startWall = Date.now();
    await new Promise(resolve => setTimeout(resolve, streamSeconds * 1000));
    const endCpu = cpuByType(pid);
    const wall = (Date.now() - startWall) / 1000;
    const simulated = seconds(await program.text("Label2")) - startSimulated;
    console.log(`streaming at 10000 for ${wall.toFixed(1)} s of wall time: the time readout advanced ${simulated} s`);
    for (const type of Object.keys(endCpu).sort()) {
      const used = endCpu[type] - (startCpu[type] || 0);
      console.log(`  ${type.padEnd(8)} CPU ${used.toFixed(2)} s, ${(100 * used / wall).toFixed(1)} % of a core, ` +
                  `${(1000 * used / simulated).toFixed(1)} ms per simulated second`);
    }
    await program.saveShot("stream");
  } finally {
    await browser.close();
  }
})();
