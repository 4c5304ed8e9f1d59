// SPDX-License-Identifier: GPL-3.0-or-later
// The program's web page in headless Chromium (or in Firefox), used as a person would: mouse
// and keys on the page, what they see taken from screenshots. Which windows are open, where,
// and their controls' texts come from the program itself (Module.velmoraWindows(), as a window
// manager would tell them). Every wait has a bound; every failed expectation prints a FAIL line.
//
//   node web-check.js PAGE_URL PROBE_URL
//
// PAGE_URL is the program's page, PROBE_URL the page of the probe with failing handlers
// (HandlerFailureProbe.cpp). CHROMIUM names the browser (default: chromium on PATH);
// VELMORA_BROWSER=firefox runs the same in Firefox (FIREFOX, default firefox-esr on PATH).
// Screenshots go to $SCREENSHOTS_TO (default: none). Exits 1 when anything failed.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const png = require("./png.js");
const { launchBrowser, inFirefox, openProgram, waitFor, countDots } = require("./page-lib.js");
const { differing, pixelsOfColour, around, box } = require("./pictures.js");
const checkOffline = require("./offline-check.js");
const checkLeaving = require("./leaving-check.js");
const checkFromFile = require("./from-file-check.js");

const [pageUrl, probeUrl] = process.argv.slice(2);
if (!pageUrl || !probeUrl) {
  console.error("usage: node web-check.js PAGE_URL PROBE_URL");
  process.exit(2);
}
const shots = process.env.SCREENSHOTS_TO || "";
let failures = 0;
let passes = 0;
function fail(what) {
  console.log(`FAIL: ${what}`);
  ++failures;
}
function expect(condition, what) {
  if (condition) ++passes;
  else fail(what);
  return condition;
}
const step = what => console.log(`== ${what}`);

function intersects(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A key with Control held, as a person types a shortcut.
async function pressWithControl(page, key) {
  await page.keyboard.down("Control");
  await page.keyboard.press(key);
  await page.keyboard.up("Control");
}

// The window named Name once the program says it is the active one; null after 5 s.
async function activeWindow(program, name) {
  return waitFor(async () => {
    const report = await program.report();
    const window = report && report.windows.find(w => (name ? w.name === name : true) && w.active);
    return window && (!name || window.name === name) ? window : null;
  }, 5000);
}

async function keysReachMainWindow(program, after) {
  // The program says when its main window is active again; then its keys must work.
  expect(await activeWindow(program, "Form1"), `the main window is not active again after ${after}`);
  // F1 is the main window's shortcut: it works only while the main window has the keyboard.
  await program.page.keyboard.press("F1");
  const help = await activeWindow(program, "HelpDialog");
  expect(help, `F1 after ${after} opens no Help: the keyboard did not come back to the main window`);
  if (help) {
    await program.page.keyboard.press("Escape");
    expect(await waitFor(async () => !(await program.window("HelpDialog")), 5000),
           "Escape does not close the Help");
    expect(await activeWindow(program, "Form1"), "the main window is not active again after the Help closed");
  }
}

async function checkProgram(browser, downloads) {
  step("the page loads and shows the 777 x 409 screen");
  const program = await openProgram(browser, pageUrl, "page");
  if (!expect(program.screen, "no black detection screen on the page within 60 s")) return program;
  console.log(`first picture ${program.firstPictureMs} ms after the page was asked for`);
  expect(program.screen.width === 777 && program.screen.height === 409,
         `the screen is ${program.screen.width} x ${program.screen.height}, not 777 x 409`);
  const loading = await program.page.evaluate(() => ({
    shown: getComputedStyle(document.getElementById("loading")).display,
    name: document.querySelector("#loading h1").textContent,
    status: document.getElementById("status").textContent,
    bar: document.querySelector("#bar div").style.width }));
  expect(loading.shown === "none", "the loading screen still shows over the program");
  // The progress line counted the whole program: "10.2 / 10.2 MB".
  const [arrived, size] = (loading.status.match(/([0-9.]+) \/ ([0-9.]+) MB/) || []).slice(1);
  expect(loading.name === "Velmora" && arrived && arrived === size && parseFloat(loading.bar) === 100,
         `the loading screen ended at "${loading.name}", "${loading.status}", bar ${loading.bar}`);
  await program.saveShot("start");
  const timeAtStart = await program.text("Label2");

  step("Step paints about 100 dots");
  await program.click("StepBtn");
  const stepped = await waitFor(async () => (await program.text("Label2")) !== timeAtStart, 5000);
  expect(stepped, "Step does not change the time readout");
  const dotsAfterStep = await waitFor(async () => {
    const dots = countDots(await program.screenPixels());
    return dots >= 85 ? dots : null;
  }, 5000);
  // 100 electrons; on a 777 x 409 screen a few of the discs touch.
  expect(dotsAfterStep && dotsAfterStep <= 100, `Step shows ${dotsAfterStep} dots, not about 100`);
  await program.saveShot("step");

  step("Save picture… from the screen's menu downloads the screen's pixels");
  const onScreenShot = await program.stillScreenShot();
  const onScreen = png.decode(onScreenShot);
  await program.click("PaintBox1", { button: "right" });
  const menu = await waitFor(() => program.window("ScreenMenu"), 5000);
  if (expect(menu, "the right button opens no menu on the screen (or the menu closed at once)")) {
    await program.saveShot("menu");
    await program.page.keyboard.press("s");
    const file = path.join(downloads, "velmora-100-electrons.png");
    // Until it is done Chromium writes beside it a .crdownload, Firefox an empty file and a .part.
    const saved = await waitFor(async () => fs.existsSync(file) && fs.statSync(file).size > 0 &&
                                           !fs.existsSync(file + ".crdownload") &&
                                           !fs.existsSync(file + ".part"), 10000);
    if (expect(saved, "Save picture… gives no download velmora-100-electrons.png")) {
      const bytes = fs.readFileSync(file);
      const picture = png.decode(bytes);
      expect(picture.width === onScreen.width && picture.height === onScreen.height,
             `the download is ${picture.width} x ${picture.height}, the screen ${onScreen.width} x ${onScreen.height}`);
      if (picture.width === onScreen.width && picture.height === onScreen.height) {
        // Column 0 and row 0 are the window's colour on the page, black in the picture's image.
        let differing = 0;
        for (let y = 1; y < picture.height; ++y)
          for (let x = 1; x < picture.width; ++x)
            for (let c = 0; c < 3; ++c) {
              const i = (y * picture.width + x) * 4 + c;
              if (Math.abs(picture.rgba[i] - onScreen.rgba[i]) > 2) { ++differing; break; }
            }
        if (!expect(differing === 0, `${differing} pixels of the download differ from the screen's`) && shots) {
          fs.copyFileSync(file, path.join(shots, "page-download.png"));
          fs.writeFileSync(path.join(shots, "page-download-screen.png"), onScreenShot);
        }
      }
      const texts = png.texts(bytes);
      expect(texts.Software === "Velmora" && texts.Electrons === "100",
             `the download's text chunks are ${JSON.stringify(texts)}`);
    }
  }

  step("Run streams and Stop halts");
  await program.click("Run_BTN");
  const streamed = await waitFor(async () => countDots(await program.screenPixels()) >= 140, 10000);
  expect(streamed, "Run adds no dots within 10 s");
  await program.click("Stop_BTN");
  // The click is taken once no tick adds dots for a second (ten ticks at this flux): a page
  // slowed by a loaded machine may leave a few ticks' gap before the click is handled.
  let dotsAtStop = -1;
  await waitFor(async () => {
    const dots = countDots(await program.screenPixels());
    const same = dots === dotsAtStop;
    dotsAtStop = dots;
    return same;
  }, 10000, 1000);
  const stoppedAt = await program.text("Label2");
  // A second of looking: nothing may arrive (the stream would add 100).
  const moved = await waitFor(async () => (await program.text("Label2")) !== stoppedAt ||
                                          countDots(await program.screenPixels()) > dotsAtStop + 2, 1000);
  expect(!moved, "dots or time keep coming after Stop");

  step("Clear blanks");
  await program.click("Clear_BTN");
  const cleared = await waitFor(async () => countDots(await program.screenPixels()) === 0, 5000);
  expect(cleared, "Clear leaves dots on the screen");
  expect(await waitFor(async () => /Time =\s+0 s/.test(await program.text("Label2")), 2000),
         `Clear leaves the time readout at "${await program.text("Label2")}"`);

  step("the flux button moves the readout");
  const fluxBefore = await program.text("Label3");
  const labelBefore = await program.control("Form1", "Label3");
  // The upper half of the spin button is its top 17 rows.
  await program.click("SpinButton1", { dy: 8 });
  const fluxAfter = await waitFor(async () => {
    const text = await program.text("Label3");
    return text !== fluxBefore ? text : null;
  }, 5000);
  expect(fluxAfter && /200/.test(fluxAfter), `the flux readout shows "${fluxAfter}" after the up half, from "${fluxBefore}"`);
  const labelAfter = await program.control("Form1", "Label3");
  expect(labelAfter && labelAfter.width !== labelBefore.width || /200/.test(fluxAfter || ""),
         "the flux label keeps its width");

  step("F1 opens the Help; keys reach the main window after it closes");
  await keysReachMainWindow(program, "a start");
  await program.saveShot("after-help");
  await keysReachMainWindow(program, "the Help closed");

  step("the profile window sits beside the screen, not over it");
  await activeWindow(program, "Form1");
  await pressWithControl(program.page, "i");
  const profile = await activeWindow(program, "ProfileWindow");
  if (expect(profile, "Ctrl+I opens no profile window")) {
    await program.saveShot("profile");
    const screen = await program.control("Form1", "PaintBox1");
    const box = r => JSON.stringify([r.x, r.y, r.width, r.height]);
    expect(!intersects(profile, screen), `the profile window ${box(profile)} lies over the screen ${box(screen)}`);
    const viewport = program.page.viewport();
    expect(profile.x >= 0 && profile.x + profile.width <= viewport.width,
           "the profile window reaches beyond the page");
    // The plot's own menu (its actions); a menu's event loop would hang the page.
    const plot = profile.controls.find(c => c.name === "ProfilePlot");
    await program.page.mouse.click(plot.x + plot.width / 2, plot.y + plot.height / 2, { button: "right" });
    const plotMenu = await waitFor(async () => {
      const report = await program.report();
      return report && report.windows.find(w => w.class === "QMenu");
    }, 5000);
    if (expect(plotMenu, "the right button opens no menu on the profile's plot")) {
      await program.page.keyboard.press("Escape");
      expect(await waitFor(async () => {
        const report = await program.report();
        return report && !report.windows.some(w => w.class === "QMenu");
      }, 5000), "Escape does not close the plot's menu");
    }
    await activeWindow(program, "ProfileWindow");
    await program.page.keyboard.press("Escape");
    expect(await waitFor(async () => !(await program.window("ProfileWindow")), 5000),
           "Escape does not close the profile window");
    await keysReachMainWindow(program, "the profile window closed");
  }

  step("a build-up series over dots: the question answered, the series' window beside the screen");
  await program.click("Add1Btn");
  await activeWindow(program, "Form1");
  await pressWithControl(program.page, "b");
  const dialog = await activeWindow(program, "BuildUpDialog");
  if (expect(dialog, "Ctrl+B opens no build-up series dialog")) {
    await program.page.keyboard.press("End");
    for (let i = 0; i < 40; ++i) await program.page.keyboard.press("Backspace");
    await program.page.keyboard.type("10, 20");
    await program.page.keyboard.press("Enter");
    const question = await activeWindow(program, "ClearForSeriesBox");
    if (expect(question, "a series over a dot asks nothing before clearing")) {
      await program.page.keyboard.press("Enter");
      const strip = await activeWindow(program, "BuildUpWindow");
      if (expect(strip, "Clear and start gives no series window")) {
        const viewport = program.page.viewport();
        expect(strip.width < viewport.width && strip.height < viewport.height,
               `the series window fills the page (${strip.width} x ${strip.height})`);
        const screen = await program.control("Form1", "PaintBox1");
        // Its frame, which Qt draws around the reported area, a few pixels wide.
        const rightGap = viewport.width - (strip.x + strip.width);
        expect(rightGap >= 0 && (!intersects(strip, screen) || rightGap <= 8),
               `the series window ${JSON.stringify([strip.x, strip.y, strip.width, strip.height])} ` +
               "is neither beside the screen nor at the page's right edge");
        await program.saveShot("series");
        await program.page.keyboard.press("Escape");
        expect(await waitFor(async () => !(await program.window("BuildUpWindow")), 5000),
               "Escape does not close the series window");
        await keysReachMainWindow(program, "the series window closed");
      }
    }
  }

  step("no page errors");
  expect(program.errors.length === 0, `the page reported: ${program.errors.join(" | ")}`);
  return program;
}

// The room between the main window's controls and the edge of what is compared around them.
const kAroundControlsPx = 8;
// The profile's bars (ProfilePlot.h).
const kHitsRgb = 0x4f7cc4;

// What a person sees of the main window, and what the program says of it and paints of it.
async function mainWindowState(program) {
  const report = await program.report();
  const page = await program.pagePicture();
  const own = await program.windowPicture("Form1");
  return { report, form: report && report.windows.find(w => w.name === "Form1"), page, own };
}

// What is wrong with the main window in State, against Reference, the same page with no series
// run: its controls moved; pixels around them that the page shows otherwise than the program
// paints them; pixels that differ from the reference's, apart from the time readout and the
// screen, which differ by time and seed. The parts that other windows cover are left out.
function mainWindowProblems(state, reference) {
  const { form, page, own } = state;
  if (!form || !own) return ["no main window in the program's report"];
  const named = (window, name) => window.controls.find(c => c.name === name);
  const problems = [];
  for (const was of reference.form.controls) {
    const now = named(form, was.name);
    // The time readout's label fits its text.
    const same = now && (was.name === "Label2" ? now.y === was.y && now.height === was.height
                                               : box(now) === box(was));
    if (!same) problems.push(`${was.name} is at ${now ? box(now) : "nowhere"}, without a series at ${box(was)}`);
  }
  const area = around(reference.form.controls, kAroundControlsPx);
  const clipped = { x: Math.max(area.x, 0), y: Math.max(area.y, 0) };
  clipped.width = Math.min(area.x + area.width, page.image.width) - clipped.x;
  clipped.height = Math.min(area.y + area.height, page.image.height) - clipped.y;
  const covered = state.report.windows.filter(w => w.name !== "Form1").map(w => w.frame || w);
  const painted = differing(page, own, clipped, covered);
  if (painted.count)
    problems.push(`${painted.count} pixels around the controls show otherwise than the program ` +
                  `paints them (the first at ${painted.at.x}, ${painted.at.y})`);
  const live = [named(form, "Label2"), named(reference.form, "Label2"), named(form, "PaintBox1")];
  const unlike = differing(page, reference.page, clipped, covered.concat(live.filter(Boolean)));
  if (unlike.count)
    problems.push(`${unlike.count} pixels around the controls differ from the page without a ` +
                  `series (the first at ${unlike.at.x}, ${unlike.at.y})`);
  return problems;
}

// Waits, with a bound, for the main window to be as Reference's; says FAIL and why otherwise,
// with the page's and the program's pictures in $SCREENSHOTS_TO.
async function expectMainWindowAsWithout(program, reference, phase) {
  let state, problems;
  await waitFor(async () => {
    state = await mainWindowState(program);
    problems = mainWindowProblems(state, reference);
    return problems.length === 0;
  }, 5000, 200);
  if (!expect(problems.length === 0, `${phase}: ${problems.join("; ")}`) && shots) {
    await program.saveShot(phase.replace(/\W+/g, "-"));
    if (state.own) fs.writeFileSync(path.join(shots, `${program.name}-${phase.replace(/\W+/g, "-")}-program.png`),
                                    Buffer.from(await program.page.evaluate(
                                      () => window.qtLoader.module().velmoraWindowPicture("Form1")), "base64"));
  }
}

// Waits, with a bound, for the page to show the whole of window Name as the program paints it,
// and for Also (a test of the page's picture) to hold; true once it does.
async function shownInFront(program, name, also = () => true) {
  return waitFor(async () => {
    const own = await program.windowPicture(name);
    if (!own) return false;
    const page = await program.pagePicture();
    const area = { x: own.x, y: own.y, width: own.image.width, height: own.image.height };
    return differing(page, own, area).count === 0 && also(page);
  }, 5000, 200);
}

async function checkSeriesKeepsMainWindow(browser) {
  step("a build-up series leaves the main window as it is without one: before, during, after");
  const reference = await openProgram(browser, pageUrl, "reference");
  if (!expect(reference.screen, "no screen on the page without a series")) return reference;
  const without = await mainWindowState(reference);
  await reference.page.close();
  const program = await openProgram(browser, pageUrl, "series");
  if (!expect(program.screen, "no screen on the page for the series")) return program;
  await expectMainWindowAsWithout(program, without, "before the series");

  await activeWindow(program, "Form1");
  await pressWithControl(program.page, "b");
  if (!expect(await activeWindow(program, "BuildUpDialog"), "Ctrl+B opens no build-up series dialog"))
    return program;
  await program.page.keyboard.press("End");
  for (let i = 0; i < 40; ++i) await program.page.keyboard.press("Backspace");
  await program.page.keyboard.type("10, 20");
  await program.page.keyboard.press("Enter");
  const strip = await activeWindow(program, "BuildUpWindow");
  if (!expect(strip, "the series gives no series window")) return program;
  expect(await shownInFront(program, "BuildUpWindow"), "the series window does not show as the program paints it");
  await expectMainWindowAsWithout(program, without, "while the series window is open");
  await program.saveShot("series-open");

  step("a click on the main window leaves the series window in front of it");
  await program.click("Label1");
  expect(await activeWindow(program, "Form1"), "a click on the main window does not activate it");
  expect(await shownInFront(program, "BuildUpWindow"), "the series window went behind the main window at a click on it");
  const close = (await program.window("BuildUpWindow")).controls.find(c => c.text === "Close");
  if (close) await program.page.mouse.click(close.x + close.width / 2, close.y + close.height / 2);
  if (!expect(close && await waitFor(async () => !(await program.window("BuildUpWindow")), 5000),
              "the series window's Close button does not close it"))
    return program;
  await expectMainWindowAsWithout(program, without, "after the series window closed");
  // 20 electrons; on a 777 x 409 screen a few of the discs may touch.
  let dots = 0;
  await waitFor(async () => {
    dots = countDots(await program.screenPixels());
    return dots >= 15 && dots <= 20;
  }, 5000);
  expect(dots >= 15 && dots <= 20, `the screen shows ${dots} dots after a series to 20 electrons`);
  await program.saveShot("series-closed");
  expect(program.errors.length === 0, `the page reported: ${program.errors.join(" | ")}`);
  return program;
}

// A tool window opened by its key stays in front of the main window while the main window is
// used. Grows, where given, is what Step must add to the page's picture of it: the profile's
// bars, of which its legend shows a swatch before there are any.
const bars = window => window.controls.find(c => c.name === "ProfilePlot");
const kToolWindows = [
  { name: "ProfileWindow", key: "i", what: "the profile", shows: "its histogram the new hits",
    grows: (page, window) => pixelsOfColour(page, bars(window), kHitsRgb) },
  { name: "SetupPanel", key: "e", what: "the setup panel" },
];

async function checkToolWindowsStayInFront(browser) {
  const program = await openProgram(browser, pageUrl, "front");
  if (!expect(program.screen, "no screen on the page for the tool windows")) return program;
  for (const tool of kToolWindows) {
    step(`${tool.what} stays in front of the main window: Step with it open`);
    await activeWindow(program, "Form1");
    await pressWithControl(program.page, tool.key);
    const window = await activeWindow(program, tool.name);
    if (!expect(window, `Ctrl+${tool.key.toUpperCase()} opens no ${tool.what}`)) continue;
    const before = tool.grows ? tool.grows(await program.pagePicture(), window) : 0;
    const time = await program.text("Label2");
    await program.click("StepBtn");
    expect(await waitFor(async () => (await program.text("Label2")) !== time, 5000),
           `Step with ${tool.what} open does not step`);
    const shown = await shownInFront(program, tool.name,
      page => !tool.grows || tool.grows(page, window) > before);
    if (!expect(shown, `after Step ${tool.what} is not in front of the main window as the program ` +
                       `paints it${tool.shows ? `, with ${tool.shows}` : ""}`))
      await program.saveShot(`${tool.name}-after-step`);
    // Closed as a person would: its title bar clicked, then Escape.
    const now = await program.window(tool.name);
    await program.page.mouse.click(now.frame.x + now.frame.width / 2, (now.frame.y + now.y) / 2);
    await activeWindow(program, tool.name);
    await program.page.keyboard.press("Escape");
    expect(await waitFor(async () => !(await program.window(tool.name)), 5000), `${tool.what} does not close`);
  }
  expect(program.errors.length === 0, `the page reported: ${program.errors.join(" | ")}`);
  return program;
}

// The main window's controls a tool window must leave in sight: its buttons and readouts.
const kKeptInSight = ["Add1Btn", "StepBtn", "Run_BTN", "Stop_BTN", "Clear_BTN", "SpinButton1",
                      "Label2", "Label3"];
// Pages of the sizes schools have: a Chromebook, a laptop, a projector.
const kPageSizes = [[1366, 768], [1280, 800], [1024, 768]];
const kLanguages = [{ name: "English", languages: null }, { name: "German", languages: ["de-DE", "de"] }];

// Opens each tool window as a person does: by its key, the series by its dialog.
const kPlacedWindows = [
  { name: "ProfileWindow", what: "the profile", open: program => pressWithControl(program.page, "i") },
  { name: "SetupPanel", what: "the setup panel", open: program => pressWithControl(program.page, "e") },
  { name: "BuildUpWindow", what: "the series window", open: async program => {
    await pressWithControl(program.page, "b");
    if (!(await activeWindow(program, "BuildUpDialog"))) return;
    await program.page.keyboard.press("End");
    for (let i = 0; i < 40; ++i) await program.page.keyboard.press("Backspace");
    await program.page.keyboard.type("10, 20");
    await program.page.keyboard.press("Enter");
  } },
];

async function checkToolWindowsInsidePage(browser) {
  for (const [width, height] of kPageSizes)
    for (const language of kLanguages) {
      const where = `${width} x ${height}, ${language.name}`;
      step(`the tool windows open inside the page and leave the buttons and readouts in sight: ${where}`);
      const program = await openProgram(browser, pageUrl, `inside-${width}x${height}-${language.name}`,
                                        { width, height, languages: language.languages });
      if (!expect(program.screen, `no screen at ${where}`)) {
        await program.page.close();
        continue;
      }
      const form = await program.window("Form1");
      const kept = form.controls.filter(c => kKeptInSight.includes(c.name));
      const page = { x: 0, y: 0, width, height };
      for (const tool of kPlacedWindows) {
        await activeWindow(program, "Form1");
        await tool.open(program);
        const window = await activeWindow(program, tool.name);
        if (!expect(window, `${tool.what} does not open at ${where}`)) continue;
        await waitFor(() => shownInFront(program, tool.name), 5000);
        const now = await program.window(tool.name);
        const frame = now.frame;
        expect(frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= width && frame.y + frame.height <= height,
               `${tool.what} at ${where}: its frame ${box(frame)} reaches beyond the page ${box(page)}`);
        const covered = kept.filter(c => intersects(frame, c)).map(c => c.name);
        expect(covered.length === 0, `${tool.what} at ${where}: its frame ${box(frame)} covers ${covered.join(", ")}`);
        // The title bar's close button is on the page with the frame. A Close button of the
        // window's own is on it too, unless the window is too large for the page and scrolls,
        // the button with its contents.
        const close = now.controls.find(c => c.text === "Close" || c.text === "Schließen");
        const scrolls = now.controls.some(c => c.name === "ScreenFitScroll");
        if (close && !scrolls)
          expect(close.x >= 0 && close.y >= 0 && close.x + close.width <= width && close.y + close.height <= height,
                 `${tool.what} at ${where}: its Close button ${box(close)} is off the page`);
        await program.saveShot(tool.name);
        await program.page.keyboard.press("Escape");
        expect(await waitFor(async () => !(await program.window(tool.name)), 5000),
               `${tool.what} does not close with Escape at ${where}`);
      }
      expect(program.errors.length === 0, `the page reported: ${program.errors.join(" | ")}`);
      await program.page.close();
    }
}

// A tablet has no right button: a touch held about half a second stands for it.
const kLongPressMs = 500;

async function checkTouch(browser) {
  step("touch: a long press on the screen opens its menu, a tap does not");
  const program = await openProgram(browser, pageUrl, "touch", { touch: true });
  if (!expect(program.screen, "no screen on a touch page")) return program;
  const { x, y, width, height } = program.screen;
  const [cx, cy] = [x + width / 2, y + height / 2];
  const touch = program.page.touchscreen;
  await touch.tap(cx, cy);
  // A second of looking: a tap asks for nothing.
  expect(!(await waitFor(() => program.window("ScreenMenu"), 1000)), "a tap on the screen opens its menu");
  const pressed = Date.now();
  await touch.touchStart(cx, cy);
  const menu = await waitFor(() => program.window("ScreenMenu"), 3000, 20);
  const heldMs = Date.now() - pressed;
  await touch.touchEnd();
  if (expect(menu, "a long press on the screen opens no menu")) {
    expect(heldMs >= kLongPressMs - 100, `the menu opened ${heldMs} ms into the press, before a long press`);
    await program.saveShot("long-press-menu");
    // Lifting the finger chooses nothing: the menu stays until it is closed.
    expect(!(await waitFor(async () => !(await program.window("ScreenMenu")), 1000)),
           "the menu closed as the finger lifted");
    await program.page.keyboard.press("Escape");
    expect(await waitFor(async () => !(await program.window("ScreenMenu")), 5000), "Escape does not close the menu");
  }

  step("touch: the profile's title bar moves it, and its close button closes it");
  await activeWindow(program, "Form1");
  await pressWithControl(program.page, "i");
  const profile = await activeWindow(program, "ProfileWindow");
  if (expect(profile, "Ctrl+I opens no profile window on a touch page")) {
    const bar = { x: profile.frame.x + profile.frame.width / 2, y: (profile.frame.y + profile.y) / 2 };
    const by = { x: -120, y: 60 };
    await touch.touchStart(bar.x, bar.y);
    for (let i = 1; i <= 4; ++i) await touch.touchMove(bar.x + by.x * i / 4, bar.y + by.y * i / 4);
    await touch.touchEnd();
    const moved = await waitFor(async () => {
      const now = await program.window("ProfileWindow");
      return now && now.frame.x === profile.frame.x + by.x && now.frame.y === profile.frame.y + by.y ? now : null;
    }, 5000);
    const now = await program.window("ProfileWindow");
    expect(moved, `a drag on the title bar by ${by.x}, ${by.y} moves the profile from ${box(profile.frame)} to ${now && box(now.frame)}`);
    if (now) {
      // Its close button: the square at the title bar's right end.
      const bar = now.y - now.frame.y;
      await touch.tap(now.frame.x + now.frame.width - bar / 2, now.frame.y + bar / 2);
      expect(await waitFor(async () => !(await program.window("ProfileWindow")), 5000),
             "a tap on the title bar's close button leaves the profile open");
    }
  }
  expect(program.errors.length === 0, `the page reported: ${program.errors.join(" | ")}`);
  return program;
}

async function checkFailingHandlers(browser) {
  step("a handler's error shows the error box in the browser, and the page goes on");
  const probe = await openProgram(browser, probeUrl, "probe");
  if (!expect(probe.screen, "the probe's page shows no screen within 60 s")) return probe;
  const box = async text => {
    const report = await probe.report();
    return report && report.windows.find(w => w.class === "QMessageBox" && w.modal && w.active &&
                                         w.text === text);
  };
  // The first tick at flux 9 installs a new interval, which the probe's timer refuses.
  await probe.click("Run_BTN");
  const refused = await waitFor(() => box("Not enough timers available."), 5000);
  if (expect(refused, "Run with a refused timer shows no error box")) {
    expect(refused.title === "Velmora", `the error box is captioned "${refused.title}", not "Velmora"`);
    await probe.saveShot("error-box");
    await probe.page.keyboard.press("Enter");
    expect(await waitFor(async () => !(await box("Not enough timers available.")), 5000),
           "Enter does not close the error box");
    await keysReachMainWindow(probe, "the error box closed");
  }
  // An error that only the application's notify() catches.
  await activeWindow(probe, "Form1");
  await pressWithControl(probe.page, "j");
  const caught = await waitFor(() => box("The event handler failed."), 5000);
  if (expect(caught, "an error in an event handler outside the window's slots shows no error box")) {
    const ok = caught.controls.find(c => c.class === "QPushButton");
    if (ok) await probe.page.mouse.click(ok.x + ok.width / 2, ok.y + ok.height / 2);
    expect(await waitFor(async () => !(await box("The event handler failed.")), 5000),
           "the error box's button does not close it");
    await keysReachMainWindow(probe, "the second error box closed");
  }
  await probe.click("StepBtn");
  expect(await waitFor(async () => countDots(await probe.screenPixels()) >= 5, 5000),
         "Step paints nothing after the errors");
  expect(probe.errors.length === 0, `the probe's page reported: ${probe.errors.join(" | ")}`);
  return probe;
}

async function checkBrowserLanguage(browser) {
  step("the page speaks the browser's language: German");
  const program = await openProgram(browser, pageUrl, "german", { languages: ["de-DE", "de"] });
  if (!expect(program.screen, "no screen with the browser in German")) return program;
  const time = await program.text("Label2");
  expect(/^Zeit = 0 s$/.test(time || ""), `the time readout reads "${time}", not "Zeit = 0 s"`);
  const run = await program.text("Run_BTN");
  expect(run === "Start", `the Run button reads "${run}", not "Start"`);
  await program.click("StepBtn");
  expect(await waitFor(async () => /^Zeit =\s+1 s$/.test((await program.text("Label2")) || ""), 5000),
         `after Step the time readout reads "${await program.text("Label2")}"`);
  expect(program.errors.length === 0, `the page reported: ${program.errors.join(" | ")}`);
  return program;
}

async function checkPixelRatio2(browser) {
  step("device pixel ratio 2: the screen in twice the pixels, Step paints");
  const program = await openProgram(browser, pageUrl, "ratio2", { ratio: 2 });
  if (!expect(program.screen, "no screen at device pixel ratio 2")) return program;
  const image = await program.screenPixels();
  expect(image.width === 1554 && image.height === 818, `the screen is ${image.width} x ${image.height} device pixels`);
  await program.click("StepBtn");
  expect(await waitFor(async () => countDots(await program.screenPixels()) >= 85, 5000),
         "Step paints no dots at device pixel ratio 2");
  await program.saveShot("ratio2");
  expect(program.errors.length === 0, `the page reported: ${program.errors.join(" | ")}`);
  return program;
}

(async () => {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "velmora-downloads-"));
  if (shots) fs.mkdirSync(shots, { recursive: true });
  let browser;
  try {
    browser = await launchBrowser({ downloads });
    if (!inFirefox()) {
      const session = await browser.target().createCDPSession();
      await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    }
    for (const check of [() => checkProgram(browser, downloads), () => checkSeriesKeepsMainWindow(browser),
                         () => checkToolWindowsStayInFront(browser), () => checkToolWindowsInsidePage(browser),
                         () => checkTouch(browser),
                         () => require("./screens-check.js").checkScreens(browser, pageUrl, { expect, step, activeWindow, pressWithControl, kPlacedWindows }),
                         () => checkFailingHandlers(browser),
                         () => checkBrowserLanguage(browser), () => checkPixelRatio2(browser),
                         () => checkOffline(browser, { expect, step }),
                         () => checkLeaving(browser, { expect, step, pageUrl }),
                         () => checkFromFile(browser, { expect, step }),
                         // Read through Chromium's accessibility tree, which only its own protocol gives.
                         ...(inFirefox() ? [] : [() => require("./access-check.js")(browser, pageUrl, { expect, step })]),
                         // Firefox here plays on no sound server: its audio never leaves "suspended".
                         ...(inFirefox() ? [] : [() => require("./sound-check.js").checkSound(browser, pageUrl, { expect, step })]),
                        ]) {
      const program = await check();
      if (program) await program.page.close();
    }
  } catch (error) {
    fail(`the check itself stopped: ${error.stack || error}`);
  } finally {
    if (browser) await browser.close();
    fs.rmSync(downloads, { recursive: true, force: true });
  }
  console.log(`${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
})();
