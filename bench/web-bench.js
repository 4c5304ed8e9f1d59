// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's figures, in headless Chromium (bench/web-bench.sh serves the page):
// - the first load: what the page fetches before its first picture, each file's bytes as sent
//   (on the wire, headers included), and the sum of the files' plain, gzip and brotli sizes;
// - the time from asking for the page to the first picture, with the CPU slowed 4 times and a
//   20 Mbit/s network of 40 ms latency (Chromium's emulation), and without either; the median
//   of RUNS fresh loads each, the browser's cache off;
// - the CPU time of the page's processes while it streams at flux 10000, per simulated second
//   (the renderer runs the program; the GPU process draws the canvas), the renderer's busiest
//   threads, and beside it the desktop program's (STREAM_CLOCK, Qt's offscreen platform): RUNS
//   runs of each in turn, the medians and the ratio of the renderer's to the desktop's
//   (STREAM_SECONDS 0 leaves the stream out). With VELMORA_BENCH_TRACE=FILE the first stream
//   run also writes Chromium's trace to FILE and prints where the renderer's main thread spent
//   its time (the trace's own cost comes on top of that run's figures).
//   node bench/web-bench.js SITE_FOLDER PAGE_URL [RUNS] [STREAM_SECONDS] [STREAM_CLOCK]
"use strict";
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const { launchBrowser, openProgram, waitFor } = require("../tests/web/page-lib.js");

const [site, pageUrl, runsArg, secondsArg, streamClock] = process.argv.slice(2);
const runs = Number(runsArg || 5);
const streamSeconds = Number(secondsArg || 20);
const median = values => [...values].sort((a, b) => a - b)[values.length >> 1];

const kCpuSlowdown = 4;
const kNetwork = { download: 20e6 / 8, upload: 20e6 / 8, latency: 40 }; // bytes/s, ms
const mb = bytes => `${(bytes / 1e6).toFixed(2)} MB`;

// The files the page fetched and their bytes on the wire, into Fetched while Fetched.open.
async function recordFetches(page, fetched) {
  const session = await page.target().createCDPSession();
  const urls = new Map();
  session.on("Network.responseReceived", event => urls.set(event.requestId, event.response.url));
  session.on("Network.loadingFinished", event => {
    if (fetched.open && urls.has(event.requestId))
      fetched.push({ url: urls.get(event.requestId), wire: event.encodedDataLength });
  });
  await session.send("Network.enable");
}

function printFirstLoad(fetched) {
  const sizes = { plain: 0, gzip: 0, brotli: 0 };
  console.log("first load, what the page fetched before its first picture:");
  for (const { url, wire } of fetched) {
    const file = path.join(site, decodeURIComponent(new URL(url).pathname));
    const size = suffix => (fs.existsSync(file + suffix) ? fs.statSync(file + suffix) : fs.statSync(file)).size;
    sizes.plain += size("");
    sizes.gzip += size(".gz");
    sizes.brotli += size(".br");
    console.log(`  ${path.basename(file).padEnd(14)} ${String(wire).padStart(9)} bytes sent`);
  }
  for (const [kind, bytes] of Object.entries(sizes))
    console.log(`  ${kind.padEnd(6)} ${bytes} bytes (${mb(bytes)}, ${(bytes / 1048576).toFixed(2)} MiB)`);
  const wire = fetched.reduce((sum, { wire }) => sum + wire, 0);
  console.log(`  sent   ${wire} bytes (${mb(wire)})`);
}

async function firstPictures(browser, throttled, fetched) {
  const times = [];
  for (let run = 0; run < runs; ++run) {
    const program = await openProgram(browser, pageUrl, "bench", {
      cache: false,
      prepare: async page => {
        if (run === 0 && fetched) await recordFetches(page, fetched);
        if (!throttled) return;
        await page.emulateCPUThrottling(kCpuSlowdown);
        await page.emulateNetworkConditions(kNetwork);
      },
    });
    times.push(program.firstPictureMs);
    if (fetched) fetched.open = false;
    await program.page.close();
  }
  return times;
}

// utime + stime of each thread of the browser's processes, in seconds, by process type and by
// process type and thread name.
function threadTimes(rootPid) {
  const byType = {}, byThread = {};
  const visit = pid => {
    try {
      const command = fs.readFileSync(`/proc/${pid}/cmdline`, "utf8");
      const type = (command.match(/--type=([a-z-]+)/) || [null, "browser"])[1];
      for (const tid of fs.readdirSync(`/proc/${pid}/task`)) {
        const stat = fs.readFileSync(`/proc/${pid}/task/${tid}/stat`, "utf8");
        const name = stat.slice(stat.indexOf("(") + 1, stat.lastIndexOf(")")).replace(/[0-9<>]+$/, "");
        const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
        const seconds = (Number(fields[11]) + Number(fields[12])) / 100;
        byType[type] = (byType[type] || 0) + seconds;
        byThread[`${type} ${name}`] = (byThread[`${type} ${name}`] || 0) + seconds;
      }
      for (const child of fs.readFileSync(`/proc/${pid}/task/${pid}/children`, "utf8").trim().split(/\s+/).filter(Boolean))
        visit(Number(child));
    } catch (error) {} // a process or thread that ended meanwhile
  };
  visit(rootPid);
  return { byType, byThread };
}
const seconds = text => Number((text.match(/Time =\s*([0-9.]+) s/) || [null, NaN])[1]);

// Of a trace: the time of the renderer's main thread per simulated second in the tasks that
// matter here: the program (timers, animation frames), the frames' commit with the canvas's
// read-back for a compositor without a GPU, and the rest of the frames' work.
const kTracedTasks = ["TimerBase::run", "FireAnimationFrame", "ProxyMain::BeginMainFrame", "Commit",
                      "GLES2::ReadPixels", "ThreadControllerImpl::RunTask"];
function printTrace(file, simulated) {
  const events = JSON.parse(fs.readFileSync(file, "utf8")).traceEvents;
  const threads = {};
  for (const event of events)
    if (event.ph === "M" && event.name === "thread_name") threads[`${event.pid}:${event.tid}`] = event.args.name;
  // By renderer main thread; the page's is the busiest.
  const busyByThread = {};
  for (const event of events) {
    const thread = `${event.pid}:${event.tid}`;
    if (event.ph !== "X" || event.tdur === undefined || threads[thread] !== "CrRendererMain" ||
        !kTracedTasks.includes(event.name)) continue;
    const busy = busyByThread[thread] = busyByThread[thread] || {};
    busy[event.name] = (busy[event.name] || 0) + event.tdur / 1000;
  }
  const busy = Object.values(busyByThread).sort((a, b) => (b["ThreadControllerImpl::RunTask"] || 0) - (a["ThreadControllerImpl::RunTask"] || 0))[0] || {};
  console.log("  traced, the renderer's main thread in ms per simulated second (CPU time): " +
              kTracedTasks.map(name => `${name === "ThreadControllerImpl::RunTask" ? "all tasks" : name} ${((busy[name] || 0) / simulated).toFixed(1)}`).join(", "));
}

async function streamWeb(browser, traceFile) {
  const program = await openProgram(browser, pageUrl, "stream");
  // 100 to 10000: 18 rungs up.
  for (let rung = 0; rung < 18; ++rung) await program.click("SpinButton1", { dy: 8 });
  if (!await waitFor(async () => /10000/.test(await program.text("Label3")), 10000))
    throw new Error(`the flux did not reach 10000: ${await program.text("Label3")}`);
  await program.click("Run_BTN");
  // Past the first second, when the stream has started for sure.
  await waitFor(async () => seconds(await program.text("Label2")) >= 1, 10000);
  const pid = program.page.browser().process().pid;
  const startSimulated = seconds(await program.text("Label2"));
  if (traceFile)
    await program.page.tracing.start({ path: traceFile, categories: ["toplevel", "blink", "cc", "gpu", "v8", "benchmark",
      "devtools.timeline", "disabled-by-default-devtools.timeline"] });
  const start = threadTimes(pid);
  const startWall = Date.now();
  await new Promise(resolve => setTimeout(resolve, streamSeconds * 1000));
  const end = threadTimes(pid);
  if (traceFile) await program.page.tracing.stop();
  const wall = (Date.now() - startWall) / 1000;
  const simulated = seconds(await program.text("Label2")) - startSimulated;
  await program.saveShot("stream");
  await program.page.close();
  if (traceFile) printTrace(traceFile, simulated);
  const perSimulated = (from, to) => {
    const result = {};
    for (const key of Object.keys(to)) result[key] = 1000 * (to[key] - (from[key] || 0)) / simulated;
    return result;
  };
  return { wall, simulated, byType: perSimulated(start.byType, end.byType),
           byThread: perSimulated(start.byThread, end.byThread) };
}

function streamDesktop() {
  const output = execFileSync(streamClock, [String(streamSeconds), "10000"], {
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: ["ignore", "pipe", "ignore"] }).toString();
  const match = output.match(/([0-9.]+) ms per simulated second/);
  if (!match) throw new Error(`no CPU figure from ${streamClock}: ${output}`);
  return Number(match[1]);
}

(async () => {
  const browser = await launchBrowser({ chromiumArgs: ["--ignore-certificate-errors"] });
  try {
    const fetched = Object.assign([], { open: true });
    const slowed = await firstPictures(browser, true, fetched);
    printFirstLoad(fetched);
    console.log(`first picture, CPU ${kCpuSlowdown}x slower, ${8 * kNetwork.download / 1e6} Mbit/s, ` +
                `${kNetwork.latency} ms: median ${median(slowed)} ms of ${runs} loads (${slowed.join(", ")} ms)`);
    const fast = await firstPictures(browser, false, null);
    console.log(`first picture, neither: median ${median(fast)} ms of ${runs} loads (${fast.join(", ")} ms)`);

    if (streamSeconds === 0) return; // STREAM_SECONDS 0: the load only
    const desktopAvailable = streamClock && fs.existsSync(streamClock);
    if (!desktopAvailable) console.log(`(no desktop figures: ${streamClock || "no stream_clock given"} is not built)`);
    const renderer = [], gpu = [], desktop = [], threads = [];
    for (let run = 0; run < runs; ++run) {
      const web = await streamWeb(browser, run === 0 && process.env.VELMORA_BENCH_TRACE);
      renderer.push(web.byType.renderer || 0);
      gpu.push(web.byType["gpu-process"] || 0);
      threads.push(web.byThread);
      let line = `stream run ${run + 1}: ${web.wall.toFixed(1)} s of wall time, the time readout advanced ` +
                 `${web.simulated} s; renderer ${renderer[run].toFixed(1)}, GPU process ${gpu[run].toFixed(1)}`;
      if (desktopAvailable) {
        desktop.push(streamDesktop());
        line += `, desktop ${desktop[run].toFixed(2)}`;
      }
      console.log(line + " ms per simulated second");
    }
    console.log(`streaming at 10000, medians of ${runs} runs of ${streamSeconds} s, ms CPU per simulated second:`);
    console.log(`  renderer ${median(renderer).toFixed(1)}, GPU process ${median(gpu).toFixed(1)}`);
    const names = Object.keys(threads[0]).filter(name => name.startsWith("renderer "));
    const busiest = names.map(name => [name, median(threads.map(run => run[name] || 0))])
      .filter(([, ms]) => ms >= 0.5).sort((a, b) => b[1] - a[1]);
    console.log("  the renderer's threads: " +
                busiest.map(([name, ms]) => `${name.slice(9)} ${ms.toFixed(1)}`).join(", "));
    if (desktopAvailable) {
      console.log(`  desktop ${median(desktop).toFixed(2)} (${path.relative(process.cwd(), streamClock)}, offscreen)`);
      console.log(`  renderer / desktop: ${(median(renderer) / median(desktop)).toFixed(1)}`);
    }
  } finally {
    await browser.close();
  }
})().catch(error => {
  console.error(`FAIL: ${error.stack || error}`);
  process.exit(1);
});
