// SPDX-License-Identifier: GPL-3.0-or-later
// What the web check and the web benchmark share: starting Debian's Chromium headless (or its
// Firefox), a page of the program with its errors, what the program reports of its windows,
// the detection screen's pixels and its dots, bounded waits.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const puppeteer = require("puppeteer-core");
const png = require("./png.js");

// The first of Names on PATH.
function findProgram(names, variable) {
  for (const name of names) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch (error) {}
  }
  throw new Error(`no ${names[0]} on PATH (set ${variable})`);
}
const findChromium = () => process.env.CHROMIUM || findProgram(["chromium", "chromium-browser"], "CHROMIUM");

// Polls Probe until it returns something truthy, at most Ms milliseconds; null after that.
async function waitFor(probe, ms, interval = 50) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > end) return null;
    await new Promise(resolve => setTimeout(resolve, interval));
  }
}

// One page of the program with its errors collected.
class ProgramPage {
  constructor(page, name) {
    this.page = page;
    this.name = name;
    this.errors = [];
    page.on("pageerror", error => this.errors.push(`page error: ${error.message}`));
    page.on("console", message => {
      const text = message.text();
      // Qt says so when a call cannot work in a page (exec(), a blocking wait).
      if (message.type() === "error" || /not supported/i.test(text))
        this.errors.push(`console ${message.type()}: ${text}`);
    });
  }

  async report() {
    const json = await this.page.evaluate(() => {
      const loader = window.qtLoader;
      const module = loader && loader.status === "Running" && loader.module();
      return module && module.velmoraWindows ? module.velmoraWindows() : null;
    });
    return json ? JSON.parse(json) : null;
  }
  async window(name) {
    const report = await this.report();
    return report && report.windows.find(w => w.name === name);
  }
  async control(windowName, controlName) {
    const window = await this.window(windowName);
    return window && window.controls.find(c => c.name === controlName);
  }
  async text(controlName) {
    const control = await this.control("Form1", controlName);
    return control ? control.text : undefined;
  }
  async click(controlName, { button = "left", dy = 0 } = {}) {
    const control = await this.control("Form1", controlName);
    if (!control) throw new Error(`no control ${controlName} in the main window`);
    await this.page.mouse.click(control.x + control.width / 2,
                                control.y + (dy || control.height / 2), { button });
  }
  // The detection screen as the page shows it, in device pixels: as PNG, and decoded.
  async screenShot() {
    const screen = await this.control("Form1", "PaintBox1");
    return Buffer.from(await this.page.screenshot({
      clip: { x: screen.x, y: screen.y, width: screen.width, height: screen.height } }));
  }
  async screenPixels() {
    return png.decode(await this.screenShot());
  }
  // The screen's shot once two in a row agree (the page may still be showing a frame the program
  // painted before); the last shot after BoundMs all the same.
  async stillScreenShot(boundMs = 5000) {
    let last = await this.screenShot();
    await waitFor(async () => {
      const next = await this.screenShot();
      const same = next.equals(last);
      last = next;
      return same;
    }, boundMs);
    return last;
  }
  // The whole page as it shows, and what the program paints of its window Name, each as a
  // picture placed on the page (pictures.js); null for a window that is not shown.
  async pagePicture() {
    return { image: png.decode(Buffer.from(await this.page.screenshot())), x: 0, y: 0 };
  }
  async windowPicture(name) {
    const [window, base64] = await Promise.all([this.window(name), this.page.evaluate(chosen => {
      const module = window.qtLoader.module();
      return module.velmoraWindowPicture ? module.velmoraWindowPicture(chosen) : "";
    }, name)]);
    if (!window || !base64) return null;
    return { image: png.decode(Buffer.from(base64, "base64")), x: window.x, y: window.y };
  }
  // A screenshot of the whole page into the folder $SCREENSHOTS_TO, where that is set.
  async saveShot(name) {
    const shots = process.env.SCREENSHOTS_TO;
    if (shots) await this.page.screenshot({ path: path.join(shots, `${this.name}-${name}.png`) });
  }
}

// Dots on the screen as a person counts them: groups of touching light pixels. The edge
// column and row (the window's colour) are left out, and on a page that scales the screen by
// other than a whole factor the far column and row too, which the window's colour blends into.
function countDots(image) {
  const { width, height, rgba } = image;
  const light = i => rgba[i * 4] > 96 && rgba[i * 4 + 1] > 96 && rgba[i * 4 + 2] > 96;
  const edge = Math.max(1, Math.round(width / 777));
  const far = width % 777 === 0 ? 0 : 1;
  const seen = new Uint8Array(width * height);
  let dots = 0;
  for (let y = edge; y < height - far; ++y)
    for (let x = edge; x < width - far; ++x) {
      const start = y * width + x;
      if (seen[start] || !light(start)) continue;
      ++dots;
      const stack = [start];
      seen[start] = 1;
      while (stack.length) {
        const at = stack.pop();
        const ax = at % width, ay = (at - ax) / width;
        for (const [nx, ny] of [[ax + 1, ay], [ax - 1, ay], [ax, ay + 1], [ax, ay - 1]]) {
          if (nx < edge || ny < edge || nx >= width - far || ny >= height - far) continue;
          const next = ny * width + nx;
          if (!seen[next] && light(next)) {
            seen[next] = 1;
            stack.push(next);
          }
        }
      }
    }
  return dots;
}

// languages: what the page's navigator says the browser's languages are, e.g. ["de-DE", "de"].
// prepare: called with the page before it is asked for (a benchmark's throttling, say).
// beforeLoad: a function run in the page before its own scripts.
async function openProgram(browser, url, name,
                           { width = 1366, height = 768, ratio = 1, cache = true, languages = null,
                             touch = false, prepare = null, beforeLoad = null } = {}) {
  const page = await browser.newPage();
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.setCacheEnabled(cache);
  // A load without the browser's cache is one without the page's service worker's kept files
  // too (Chromium; Firefox has no such switch).
  if (!cache && !inFirefox()) await page.setBypassServiceWorker(true);
  if (prepare) await prepare(page);
  if (languages) {
    await page.evaluateOnNewDocument(chosen => {
      Object.defineProperty(navigator, "languages", { get: () => chosen });
      Object.defineProperty(navigator, "language", { get: () => chosen[0] });
    }, languages);
  }
  await page.setViewport({ width, height, deviceScaleFactor: ratio, hasTouch: touch });
  const program = new ProgramPage(page, name);
  const started = Date.now();
  await page.goto(url, { waitUntil: "load", timeout: 30000 });
  // The first picture: the main window's screen black on the page.
  const shown = await waitFor(async () => {
    const screen = await program.control("Form1", "PaintBox1");
    if (!screen) return null;
    const image = await program.screenPixels();
    const middle = ((image.height >> 1) * image.width + (image.width >> 1)) * 4;
    const black = image.rgba[middle] === 0 && image.rgba[middle + 1] === 0 && image.rgba[middle + 2] === 0;
    return black && countDots(image) === 0 ? screen : null;
  }, 60000, 20);
  program.firstPictureMs = Date.now() - started;
  program.screen = shown;
  return program;
}

// Firefox (Debian's firefox-esr) through WebDriver BiDi, in a window on the X display the
// caller provides (xvfb-run): headless, it has no WebGL here. Puppeteer makes a new empty
// profile for it and removes it again at close(). Downloads go into the folder Downloads.
async function launchFirefox({ downloads } = {}) {
  const executablePath = process.env.FIREFOX || findProgram(["firefox-esr", "firefox"], "FIREFOX");
  const prefs = {
    // A hidden page's timers are slowed; the check's pages are shown one at a time.
    "dom.min_background_timeout_value": 4,
    // A browser killed by a bound asks nothing of the next one.
    "browser.sessionstore.resume_from_crash": false,
  };
  if (downloads)
    Object.assign(prefs, { "browser.download.dir": downloads, "browser.download.folderList": 2,
                           "browser.download.useDownloadDir": true,
                           "browser.download.always_ask_before_handling_new_types": false });
  return puppeteer.launch({ browser: "firefox", executablePath, headless: false, protocolTimeout: 60000,
                            extraPrefsFirefox: prefs });
}

// The browser named by VELMORA_BROWSER: chromium (the default) or firefox. Chromium's
// downloads are set through its own protocol (web-check.js), Firefox's here; chromiumArgs go
// on Chromium's command line too.
async function launchBrowser(options = {}) {
  return inFirefox() ? launchFirefox(options) : launchChromium(options.chromiumArgs || []);
}
const inFirefox = () => process.env.VELMORA_BROWSER === "firefox";

// Chromium headless with a new empty profile, removed again by close(); moreArgs go on its
// command line too.
async function launchChromium(moreArgs = []) {
  const profileDir = fs.mkdtempSync(path.join(os.tmpdir(), "velmora-chromium-"));
  const args = [
    "--headless", "--disable-gpu", "--enable-unsafe-swiftshader", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    // A hidden page's timers are slowed; the check's pages are in the foreground one at a time.
    "--disable-background-timer-throttling", "--disable-renderer-backgrounding", ...moreArgs,
  ];
  // Chromium will not start as root without it (and it turns off Chromium's own protection).
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true,
                                           userDataDir: profileDir, args, protocolTimeout: 60000 });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profileDir, { recursive: true, force: true });
  };
  return browser;
}

module.exports = { launchBrowser, inFirefox, ProgramPage, openProgram, waitFor, countDots };
