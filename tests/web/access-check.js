// SPDX-License-Identifier: GPL-3.0-or-later
// The page for a screen reader, read through Chromium's accessibility tree as a screen reader
// reads it: the program's copy of its controls and readouts beside the canvas. Its buttons and
// spin button are found by their names and pressed by the keyboard or as a screen reader
// presses them (click(), a value set); what they did is seen on the canvas and in the program's
// readouts. Every wait has a bound; every failed expectation prints a FAIL line.
"use strict";
const fs = require("fs");
const path = require("path");
const { openProgram, waitFor, countDots } = require("./page-lib.js");

const kControls = ["Electron flux", "Add one electron", "Step one second", "Run", "Stop", "Clear"];

// The tree's nodes, depth first.
function nodes(tree, list = []) {
  if (!tree) return list;
  list.push(tree);
  for (const child of tree.children || []) nodes(child, list);
  return list;
}

// The tree as indented lines: role, "name", value and properties.
function treeText(tree, depth = 0) {
  // A text's boxes repeat its text.
  if (!tree || tree.role === "InlineTextBox") return "";
  const parts = [tree.role];
  if (tree.name) parts.push(JSON.stringify(tree.name));
  for (const key of ["value", "description", "valuemin", "valuemax", "disabled", "focused"])
    if (tree[key] !== undefined && tree[key] !== "") parts.push(`${key}=${JSON.stringify(tree[key])}`);
  return "  ".repeat(depth) + parts.join(" ") + "\n" +
         (tree.children || []).map(child => treeText(child, depth + 1)).join("");
}

// The page's live region as the accessibility tree has it: the group named Readouts, its lines.
async function liveLines(page, regionName) {
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const region = nodes(tree).find(n => n.role === "group" && n.name === regionName);
  if (!region) return null;
  return nodes(region).filter(n => n.role === "StaticText").map(n => n.name);
}

// Changes of the live region's count line, in the page's milliseconds, from now on.
async function watchCountLine(page) {
  await page.evaluate(() => {
    const line = document.getElementById("velmora-access-count");
    window.velmoraCountChanges = [];
    new MutationObserver(() => window.velmoraCountChanges.push(
      { at: performance.now(), text: line.textContent })).observe(line,
      { childList: true, characterData: true, subtree: true });
  });
}

module.exports = async function checkScreenReaderLayer(browser, pageUrl, { expect, step }) {
  step("a screen reader: the page's copy of the controls and readouts, through the accessibility tree");
  const program = await openProgram(browser, pageUrl, "access");
  if (!expect(program.screen, "no screen on the page for the screen reader's check")) return program;
  const page = program.page;
  const tree = await waitFor(async () => {
    const snapshot = await page.accessibility.snapshot({ interestingOnly: false });
    return nodes(snapshot).some(n => n.role === "button" && n.name === "Clear") ? snapshot : null;
  }, 10000);
  if (!expect(tree, "the accessibility tree has no button named Clear within 10 s")) return program;
  const shots = process.env.SCREENSHOTS_TO;
  if (shots) fs.writeFileSync(path.join(shots, "access-tree.txt"), treeText(tree));
  const all = nodes(tree);
  const group = all.find(n => n.role === "group" && n.name === "Controls");
  expect(group, "the tree has no group named Controls");
  const controls = nodes(group).filter(n => n.role === "button" || n.role === "spinbutton");
  const names = controls.map(n => n.name);
  expect(JSON.stringify(names) === JSON.stringify(kControls),
         `the tree's buttons and spin button are ${JSON.stringify(names)}, not ${JSON.stringify(kControls)}`);
  const spin = controls.find(n => n.role === "spinbutton");
  expect(spin && Number(spin.value) === 100, `the spin button's value is ${spin && spin.value}, not the flux 100`);
  const step1 = controls.find(n => n.name === "Step one second");
  expect(step1 && step1.description === "Adds one simulated second of electrons at once",
         `the Step button's description is "${step1 && step1.description}"`);
  const canvas = all.find(n => n.role === "application");
  expect(canvas && /^Velmora/.test(canvas.name) && !/cannot be read/.test(canvas.name),
         `the canvas is named "${canvas && canvas.name}"`);
  const lines = await liveLines(page, "Readouts");
  expect(lines && lines.includes("Time: 0 seconds") && lines.includes("0 electrons on the screen") &&
         lines.includes("Electron flux: 100 electrons per second per square centimetre") &&
         lines.includes("Pattern: empty"),
         `the live region "Readouts" reads ${JSON.stringify(lines)}`);
  const layer = await page.evaluate(() => {
    const region = document.querySelector("[aria-live]");
    const box = region && region.closest(".velmora-access").getBoundingClientRect();
    return region && { live: region.getAttribute("aria-live"), width: box.width, height: box.height,
                       lang: region.closest("[lang]").lang };
  });
  expect(layer && layer.live === "polite" && layer.width <= 1 && layer.height <= 1 && layer.lang === "en",
         `the copy is ${JSON.stringify(layer)}: not a polite live region out of sight in English`);

  step("a screen reader: the hidden Step button, pressed by the keyboard, steps");
  const timeBefore = await program.text("Label2");
  const stepButton = await page.$('aria/Step one second[role="button"]');
  if (!expect(stepButton, "no button named Step one second on the page")) return program;
  await stepButton.focus();
  await page.keyboard.press("Enter");
  const dots = await waitFor(async () => {
    const count = countDots(await program.screenPixels());
    return count >= 85 ? count : null;
  }, 5000);
  expect(dots && dots <= 100, `the hidden Step shows ${dots} dots, not about 100`);
  expect(await waitFor(async () => (await program.text("Label2")) !== timeBefore, 5000),
         "the hidden Step leaves the time readout as it was");
  const afterStep = await waitFor(async () => {
    const now = await liveLines(page, "Readouts");
    return now && now.includes("100 electrons on the screen") && now.includes("Time: 1 second") ? now : null;
  }, 5000);
  expect(afterStep, `after Step the live region reads ${JSON.stringify(await liveLines(page, "Readouts"))}`);

  step("a screen reader: Run and Stop, the count said at most once a second, the last one too");
  await watchCountLine(page);
  const run = await page.$('aria/Run[role="button"]');
  const stop = await page.$('aria/Stop[role="button"]');
  await run.evaluate(button => button.click());
  expect(await waitFor(async () => countDots(await program.screenPixels()) >= 250, 10000),
         "the hidden Run adds no dots within 10 s");
  // Three announcements at least, then Stop.
  await waitFor(() => page.evaluate(() => window.velmoraCountChanges.length >= 3), 10000);
  await stop.evaluate(button => button.click());
  // Stopped once the line has not changed for twice the quiet period.
  let seen = -1;
  const stopped = await waitFor(async () => {
    const now = await page.evaluate(() => window.velmoraCountChanges.length);
    const same = now === seen;
    seen = now;
    return same;
  }, 15000, 2000);
  expect(stopped, "the live region's count goes on changing after Stop");
  const changes = await page.evaluate(() => window.velmoraCountChanges);
  const gaps = changes.slice(1).map((c, i) => Math.round(c.at - changes[i].at));
  expect(changes.length >= 3 && gaps.every(gap => gap >= 990),
         `the count line changed ${changes.length} times, ${JSON.stringify(gaps)} ms apart: not once a second at most`);

  step("a screen reader: the spin button moves the flux, by the arrow key and by a value set");
  const spinHandle = await page.$('aria/Electron flux[role="spinbutton"]');
  if (!expect(spinHandle, "no spin button named Electron flux on the page")) return program;
  await spinHandle.focus();
  await page.keyboard.press("ArrowUp");
  const up = await waitFor(async () => /= *200 /.test((await program.text("Label3")) || ""), 5000);
  expect(up, `after ArrowUp on the spin button the flux readout reads "${await program.text("Label3")}"`);
  const spinUp = await waitFor(async () => {
    const snapshot = await page.accessibility.snapshot({ interestingOnly: false });
    const node = nodes(snapshot).find(n => n.role === "spinbutton");
    return node && Number(node.value) === 200;
  }, 5000);
  expect(spinUp, "the spin button's value is not 200 after ArrowUp");
  // As a screen reader sets a value: the value, then the change.
  await spinHandle.evaluate(input => {
    input.value = "9500";
    input.dispatchEvent(new Event("input", { bubbles: true }));
    input.dispatchEvent(new Event("change", { bubbles: true }));
  });
  const set = await waitFor(async () => /= *10000 /.test((await program.text("Label3")) || ""), 5000);
  expect(set, `9500 set on the spin button leaves the flux readout at "${await program.text("Label3")}", not the rung 10000`);
  expect(await waitFor(async () => (await liveLines(page, "Readouts") || []).includes(
           "Electron flux: 10000 electrons per second per square centimetre"), 5000),
         `the live region's flux line reads ${JSON.stringify(await liveLines(page, "Readouts"))}`);

  step("a screen reader: the pattern said as it grows");
  const clear = await page.$('aria/Clear[role="button"]');
  await clear.evaluate(button => button.click());
  const empty = await waitFor(async () => {
    const now = await liveLines(page, "Readouts") || [];
    return now.includes("0 electrons on the screen") && now.includes("Pattern: empty");
  }, 10000);
  expect(empty, `after Clear the live region reads ${JSON.stringify(await liveLines(page, "Readouts"))}`);
  // Three Steps within the quiet period: the first count is said at once, the last after it.
  for (let i = 0; i < 3; ++i) await stepButton.evaluate(button => button.click());
  expect(await waitFor(async () => (await liveLines(page, "Readouts") || []).includes(
           "30000 electrons on the screen"), 5000),
         `after three Steps at 10000 the live region reads ${JSON.stringify(await liveLines(page, "Readouts"))}`);
  const pattern = await waitFor(async () => (await liveLines(page, "Readouts") || [])
    .find(line => /^Pattern: clear stripes: \d+ bright and \d+ dark, about [0-9.]+ mm apart$/.test(line)), 15000);
  expect(pattern, `after 30000 electrons the live region reads ${JSON.stringify(await liveLines(page, "Readouts"))}`);
  if (pattern) console.log(`the live region says "${pattern}"`);

  step("a screen reader: while a question is open, the hidden buttons press nothing behind it");
  await program.click("PaintBox1");
  expect(await waitFor(async () => ((await program.window("Form1")) || {}).active, 5000),
         "a click on the screen leaves the main window inactive");
  await page.keyboard.down("Control");
  await page.keyboard.press("b");
  await page.keyboard.up("Control");
  if (expect(await waitFor(() => program.window("BuildUpDialog"), 5000), "Ctrl+B opens no build-up series dialog")) {
    await page.keyboard.press("Enter");
    const question = await waitFor(async () => {
      const window = await program.window("ClearForSeriesBox");
      return window && window.active && window.modal;
    }, 5000);
    if (expect(question, "a series over 30000 electrons asks no question before clearing")) {
      const time = await program.text("Label2");
      await stepButton.evaluate(button => button.click());
      // A second of looking: a Step would show 1 s more at once.
      const moved = await waitFor(async () => (await program.text("Label2")) !== time, 1000);
      expect(!moved, `the hidden Step behind the question moved the time to "${await program.text("Label2")}"`);
      await page.keyboard.press("Escape");
      expect(await waitFor(async () => !(await program.window("ClearForSeriesBox")), 5000),
             "Escape does not close the question");
    }
    // The series' dialog too, where the question left it open.
    if (await waitFor(async () => ((await program.window("BuildUpDialog")) || {}).active, 2000))
      await page.keyboard.press("Escape");
    expect(await waitFor(async () => !(await program.window("BuildUpDialog")), 5000),
           "Escape does not close the build-up series dialog");
  }

  step("a screen reader: the profile's summary while it is open");
  await program.click("PaintBox1");
  await waitFor(async () => ((await program.window("Form1")) || {}).active, 5000);
  await page.keyboard.down("Control");
  await page.keyboard.press("i");
  await page.keyboard.up("Control");
  const profile = await waitFor(async () => (await liveLines(page, "Readouts") || [])
    .find(line => /^Intensity profile: 30000 electrons · visibility /.test(line)), 10000);
  expect(profile, `with the profile open the live region reads ${JSON.stringify(await liveLines(page, "Readouts"))}`);
  if (profile) console.log(`the live region says "${profile}"`);
  await program.saveShot("access");

  expect(program.errors.length === 0, `the page reported: ${program.errors.join(" | ")}`);
  await program.page.close();

  step("a screen reader in German: the copy's language, names and lines are German");
  const german = await openProgram(browser, pageUrl, "access-german", { languages: ["de-DE", "de"] });
  if (!expect(german.screen, "no screen with the browser in German")) return german;
  const inGerman = await waitFor(async () => {
    const snapshot = await german.page.accessibility.snapshot({ interestingOnly: false });
    return nodes(snapshot).some(n => n.role === "button" && n.name === "Eine Sekunde weiter") ? snapshot : null;
  }, 10000);
  expect(inGerman, "the page has no button named \"Eine Sekunde weiter\" in German");
  const language = await german.page.evaluate(() => document.querySelector(".velmora-access").lang);
  expect(language === "de", `the copy's language is "${language}", not "de"`);
  const germanLines = await liveLines(german.page, "Messwerte");
  expect(germanLines && germanLines.includes("Zeit: 0 Sekunden") && germanLines.includes("Muster: leer"),
         `the German live region "Messwerte" reads ${JSON.stringify(germanLines)}`);

  step("a screen reader: a language chosen in the screen's menu, then the system's again");
  // The Language submenu is the screen menu's last entry; opened, its first entry (System
  // language) is highlighted, and Up goes round to its last language.
  const chooseLanguage = async keys => {
    await german.click("PaintBox1", { button: "right" });
    if (!await waitFor(() => german.window("ScreenMenu"), 5000)) return false;
    await german.page.keyboard.press("ArrowUp");
    await german.page.keyboard.press("ArrowRight");
    if (!await waitFor(() => german.window("LanguageMenu"), 5000)) return false;
    for (const key of keys) await german.page.keyboard.press(key);
    return true;
  };
  const copyLanguage = () => german.page.evaluate(() => document.querySelector(".velmora-access").lang);
  if (expect(await chooseLanguage(["ArrowUp", "Enter"]),
             "the screen's menu gives no Language submenu")) {
    const chosen = await waitFor(async () => {
      const code = await copyLanguage();
      return code !== "de" ? code : null;
    }, 5000);
    const run = await german.text("Run_BTN");
    const said = await waitFor(async () => {
      const now = await liveLines(german.page, await german.page.evaluate(() =>
        document.getElementById("velmora-access-readouts").getAttribute("aria-label")));
      return now && !now.includes("Zeit: 0 Sekunden") && !now.includes("Time: 0 seconds") ? now : null;
    }, 5000);
    const runName = await german.page.evaluate(() => document.getElementById("velmora-access-button-3").textContent);
    expect(chosen && chosen !== "en" && run !== "Start" && run !== "Run" && runName === run && said,
           `after choosing a language the copy is in "${chosen}", its Run button "${runName}" ` +
           `(the program's "${run}"), its lines ${JSON.stringify(said)}`);
    if (said) console.log(`the live region says ${JSON.stringify(said)} in "${chosen}"`);
    await chooseLanguage(["Enter"]);
    expect(await waitFor(async () => (await copyLanguage()) === "de", 5000),
           `after System language the copy is in "${await copyLanguage()}", not "de"`);
  }
  expect(german.errors.length === 0, `the German page reported: ${german.errors.join(" | ")}`);
  return german;
};
