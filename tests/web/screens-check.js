// SPDX-License-Identifier: GPL-3.0-or-later
// The page on the screens schools have, from a projector to a phone held upright, and with the
// inputs they have: touch, a keyboard without F1, F11 or a Menu key. Where the controls are and
// how large comes from the program itself (Module.velmoraWindows(), in CSS pixels); what a
// person sees of them (the hint, the focus ring, the Help's text) from screenshots.
//
// checkScreens(browser, helpers) runs every check here; helpers are web-check.js's own: expect,
// step, activeWindow, pressWithControl and kPlacedWindows (how each tool window is opened).
"use strict";
const png = require("./png.js");
const { openProgram, waitFor } = require("./page-lib.js");
const { differing, box } = require("./pictures.js");

// Pages of the sizes schools have: a Chromebook, a laptop, a projector, a tablet upright, a
// phone on its side and upright.
const kPages = [
  { width: 1366, height: 768 },
  { width: 1280, height: 800 },
  { width: 1024, height: 768 },
  { width: 768, height: 1024, touch: true },
  { width: 844, height: 390, touch: true },
  { width: 390, height: 844, touch: true, upright: true },
];
// The least size of a control's target, each way, on pages at least this wide.
const kLeastTargetPx = 24;
const kLargeTargetsFromPx = 768;
// The controls whose place and size, scaled, must be as designed; and the targets among them.
const kLaidOut = ["PaintBox1", "Label1", "Label2", "Label3", "SpinButton1", "Add1Btn", "StepBtn",
                  "Run_BTN", "Stop_BTN", "Clear_BTN"];
const kTargets = ["SpinButton1", "Add1Btn", "StepBtn", "Run_BTN", "Stop_BTN", "Clear_BTN"];
// How far a place may be from the designed one scaled: the layout's rounding to whole pixels.
const kPlaceSlackPx = 1.5;
// The part of the page a scaled layout leaves free along the side it fills.
const kFillSlack = 0.03;

const near = (a, b, slack = kPlaceSlackPx) => Math.abs(a - b) <= slack;
const inside = (r, page, slack = 0.5) => r.x >= -slack && r.y >= -slack &&
  r.x + r.width <= page.width + slack && r.y + r.height <= page.height + slack;
const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width &&
  a.y < b.y + b.height && b.y < a.y + a.height;
const centre = r => ({ x: r.x + r.width / 2, y: r.y + r.height / 2 });

// The page's picture, decoded, placed at the page's top left.
async function pagePicture(page) {
  return { image: png.decode(Buffer.from(await page.screenshot())), x: 0, y: 0 };
}

// Pixels of Rect in Picture darker than half grey: text and frames, where a blank area has none.
function darkPixels(picture, rect) {
  let count = 0;
  const { width, height, rgba } = picture.image;
  for (let y = Math.max(0, Math.floor(rect.y)); y < Math.min(height, rect.y + rect.height); ++y)
    for (let x = Math.max(0, Math.floor(rect.x)); x < Math.min(width, rect.x + rect.width); ++x) {
      const i = (y * width + x) * 4;
      if (rgba[i] + rgba[i + 1] + rgba[i + 2] < 3 * 128) ++count;
    }
  return count;
}

// Whole pixels around Rect, grown by Margin.
function grown(rect, margin) {
  const x = Math.floor(rect.x - margin), y = Math.floor(rect.y - margin);
  return { x, y, width: Math.ceil(rect.x + rect.width + margin) - x,
           height: Math.ceil(rect.y + rect.height + margin) - y };
}

// The program on a page of Size, once the program reports its main window with the screen.
async function openAt(browser, pageUrl, size, name, beforeLoad = null) {
  const program = await openProgram(browser, pageUrl, name,
                                    { width: size.width, height: size.height, touch: !!size.touch,
                                      beforeLoad });
  program.form = await waitFor(async () => {
    const form = await program.window("Form1");
    return form && form.controls.some(c => c.name === "PaintBox1") ? form : null;
  }, 30000);
  return program;
}

async function checkLayout(browser, pageUrl, t, reference, size) {
  const where = `${size.width} x ${size.height}`;
  t.step(`the main window fits the page and keeps its proportions: ${where}`);
  const program = await openAt(browser, pageUrl, size, `fit-${size.width}x${size.height}`);
  if (!t.expect(program.form, `no main window at ${where}`)) return program;
  const named = name => program.form.controls.find(c => c.name === name);
  const page = { x: 0, y: 0, width: size.width, height: size.height };
  const screen = named("PaintBox1");
  const designed = reference.find(c => c.name === "PaintBox1");
  const scale = screen.width / designed.width;
  t.expect(near(screen.height, designed.height * scale, 1),
           `at ${where} the screen is ${screen.width} x ${screen.height}: not in the proportions of ` +
           `${designed.width} x ${designed.height}`);
  for (const was of reference.filter(c => kLaidOut.includes(c.name))) {
    const now = named(was.name);
    if (!t.expect(now, `at ${where} the main window has no ${was.name}`)) continue;
    // Targets keep their places; their sizes are made to the page (below).
    const target = kTargets.includes(was.name);
    const placed = near(now.x, was.x * scale) && near(now.y, was.y * scale) &&
      (target || near(now.width, was.width * scale) && near(now.height, was.height * scale));
    t.expect(placed, `at ${where} ${was.name} is at ${box(now)}, not at the designed ${box(was)} scaled ` +
                     `by ${scale.toFixed(3)}`);
    t.expect(inside(now, page), `at ${where} ${was.name} ${box(now)} reaches beyond the page ${box(page)}`);
  }
  // Scaled down only as far as the page needs: along one side the layout reaches the page's edge.
  const laidOut = program.form.controls.filter(c => kLaidOut.includes(c.name));
  const right = Math.max(...laidOut.map(c => c.x + c.width)) + designed.x * scale;
  const bottom = Math.max(...laidOut.map(c => c.y + c.height)) + designed.x * scale;
  const fills = right >= size.width * (1 - kFillSlack) || bottom >= size.height * (1 - kFillSlack);
  t.expect(scale >= 1 - 1e-6 || fills,
           `at ${where} the layout is scaled by ${scale.toFixed(3)} to ${right.toFixed(0)} x ${bottom.toFixed(0)}, ` +
           "smaller than the page needs");
  t.expect(scale <= 1 + 1e-6, `at ${where} the layout is scaled up by ${scale.toFixed(3)}`);

  // On a phone held upright a hint asks to turn it, under the controls, where it can be read.
  const hint = named("TurnHint");
  if (size.upright) {
    if (t.expect(hint && hint.text, `at ${where} no hint to turn the phone`)) {
      t.expect(inside(hint, page) && !laidOut.some(c => overlaps(c, hint)),
               `at ${where} the hint ${box(hint)} is off the page or over the controls`);
      const picture = await pagePicture(program.page);
      const inked = darkPixels(picture, grown(hint, 0));
      t.expect(inked > hint.width, `at ${where} the hint's area shows ${inked} dark pixels: no text to read`);
    }
  } else {
    t.expect(!hint, `at ${where} a hint to turn the phone shows on a page lying on its side`);
  }

  // Every control large enough to hit on a page at least 768 pixels wide, the flux button's two
  // halves each; no two targets overlap.
  if (size.width >= kLargeTargetsFromPx) {
    for (const name of kTargets) {
      const target = named(name);
      if (!target) continue;
      const rows = name === "SpinButton1" ? 2 : 1;
      t.expect(target.width >= kLeastTargetPx && target.height / rows >= kLeastTargetPx,
               `at ${where} ${name}${rows > 1 ? "'s halves are" : " is"} ${target.width.toFixed(1)} x ` +
               `${(target.height / rows).toFixed(1)} CSS pixels, less than ${kLeastTargetPx}`);
      for (const other of kTargets.filter(n => n > name).map(named).filter(Boolean))
        t.expect(!overlaps(target, other), `at ${where} ${name} ${box(target)} overlaps ${other.name} ${box(other)}`);
    }
  }

  // Pressed where the page shows them: the halves of the flux button, then Step, by touch on a
  // touch page and by the mouse on the others.
  const press = async control => {
    const at = centre(control);
    if (size.touch) await program.page.touchscreen.tap(at.x, at.y);
    else await program.page.mouse.click(at.x, at.y);
  };
  const spin = named("SpinButton1");
  const flux = await program.text("Label3");
  const half = { ...spin, height: spin.height / 2 };
  await press({ ...half, y: spin.y + spin.height * 0.05, height: spin.height * 0.3 });
  const raised = await waitFor(async () => /200/.test((await program.text("Label3")) || ""), 5000);
  t.expect(raised, `at ${where} the flux button's upper half, pressed, leaves the flux at "${await program.text("Label3")}" from "${flux}"`);
  await press({ ...half, y: spin.y + spin.height * 0.65, height: spin.height * 0.3 });
  const lowered = await waitFor(async () => (await program.text("Label3")) === flux, 5000);
  t.expect(lowered, `at ${where} the flux button's lower half, pressed, leaves the flux at "${await program.text("Label3")}"`);
  await press(named("StepBtn"));
  t.expect(await waitFor(async () => /Time =\s+1 s/.test((await program.text("Label2")) || ""), 5000),
           `at ${where} Step, pressed where it shows, does not step: "${await program.text("Label2")}"`);
  t.expect(program.errors.length === 0, `the page reported: ${program.errors.join(" | ")}`);
  await program.saveShot("fit");
  return program;
}

// A phone turned while the page is open: the layout fits the new page, with the hint while the
// phone is upright, and its targets large enough again once it lies on its side.
async function checkTurned(browser, pageUrl, t) {
  t.step("a phone turned upright and back: the layout follows the page");
  const lying = { width: 844, height: 390, touch: true };
  const program = await openAt(browser, pageUrl, lying, "turned");
  if (!t.expect(program.form, "no main window on the phone page")) return program;
  for (const size of [{ width: 390, height: 844, touch: true, upright: true }, lying]) {
    const where = `${size.width} x ${size.height}`;
    await program.page.setViewport({ width: size.width, height: size.height, hasTouch: true });
    const page = { x: 0, y: 0, width: size.width, height: size.height };
    let problems = [];
    await waitFor(async () => {
      const form = await program.window("Form1");
      problems = [];
      if (!form) return false;
      const named = name => form.controls.find(c => c.name === name);
      for (const name of kLaidOut)
        if (!named(name) || !inside(named(name), page)) problems.push(`${name} is off the page`);
      if (!!named("TurnHint") !== !!size.upright) problems.push(`the hint is ${named("TurnHint") ? "shown" : "not shown"}`);
      const spin = named("SpinButton1");
      if (!size.upright && spin && (spin.width < kLeastTargetPx || spin.height / 2 < kLeastTargetPx))
        problems.push(`the flux button's halves are ${spin.width.toFixed(1)} x ${(spin.height / 2).toFixed(1)}`);
      return problems.length === 0;
    }, 5000, 200);
    t.expect(problems.length === 0, `turned to ${where}: ${problems.join("; ")}`);
  }
  const step = (await program.window("Form1")).controls.find(c => c.name === "StepBtn");
  const at = centre(step);
  await program.page.touchscreen.tap(at.x, at.y);
  t.expect(await waitFor(async () => /Time =\s+1 s/.test((await program.text("Label2")) || ""), 5000),
           "turned back, Step tapped where it shows does not step");
  t.expect(program.errors.length === 0, `the page reported: ${program.errors.join(" | ")}`);
  return program;
}

// The tool windows open inside a page too small to hold them beside the main window, scaled or
// scrolled, each with a Close button of its own that closes it.
async function checkToolWindows(browser, pageUrl, t, size) {
  const where = `${size.width} x ${size.height}`;
  t.step(`the tool windows open inside the page, each with its own Close button: ${where}`);
  const program = await openAt(browser, pageUrl, size, `tools-${size.width}x${size.height}`);
  if (!t.expect(program.form, `no main window at ${where}`)) return program;
  const page = { x: 0, y: 0, width: size.width, height: size.height };
  for (const tool of t.kPlacedWindows) {
    await t.activeWindow(program, "Form1");
    await tool.open(program);
    const opened = await t.activeWindow(program, tool.name);
    if (!t.expect(opened, `${tool.what} does not open at ${where}`)) continue;
    // Once it has been placed and its frame stays where it is.
    let last = null;
    const now = await waitFor(async () => {
      const window = await program.window(tool.name);
      const same = window && last && box(window.frame) === box(last.frame);
      last = window;
      return same ? window : null;
    }, 5000, 200);
    if (!t.expect(now, `${tool.what} at ${where} keeps moving`)) continue;
    t.expect(inside(now.frame, page), `${tool.what} at ${where}: its frame ${box(now.frame)} reaches beyond the page`);
    const close = now.controls.find(c => c.text === "Close" && c.class === "QPushButton");
    await program.saveShot(tool.name);
    if (!t.expect(close, `${tool.what} has no Close button of its own`)) {
      await program.page.keyboard.press("Escape");
      continue;
    }
    // Where the window's contents scroll, the button is reached by scrolling them.
    const scrolls = now.controls.some(c => c.name === "ScreenFitScroll");
    if (!scrolls)
      t.expect(inside(close, page), `${tool.what} at ${where}: its Close button ${box(close)} is off the page`);
    if (inside(close, page)) {
      const at = centre(close);
      if (size.touch) await program.page.touchscreen.tap(at.x, at.y);
      else await program.page.mouse.click(at.x, at.y);
    } else {
      await program.page.keyboard.press("Escape");
    }
    t.expect(await waitFor(async () => !(await program.window(tool.name)), 5000),
             `${tool.what} at ${where} does not close by its Close button`);
  }
  t.expect(program.errors.length === 0, `the page reported: ${program.errors.join(" | ")}`);
  return program;
}

// A swipe up across the Help's text scrolls it: the text moves, and a swipe back down brings
// the first picture back. Checked on the picture a person sees.
async function checkSwipeScrollsHelp(browser, pageUrl, t) {
  const size = { width: 1024, height: 768, touch: true };
  t.step("a swipe scrolls the Help");
  const program = await openAt(browser, pageUrl, size, "swipe");
  if (!t.expect(program.form, "no main window on the touch page")) return program;
  await t.activeWindow(program, "Form1");
  await program.page.keyboard.press("F1");
  const help = await t.activeWindow(program, "HelpDialog");
  if (!t.expect(help, "F1 opens no Help on the touch page")) return program;
  const text = help.controls.find(c => c.name === "HelpText");
  if (!t.expect(text, "the Help has no text area in the program's report")) return program;
  const area = grown({ x: text.x + 4, y: text.y + 4, width: text.width - 24, height: text.height - 8 }, 0);
  const settled = async () => {
    let last = null;
    return waitFor(async () => {
      const now = await pagePicture(program.page);
      const same = last && differing(now, last, area).count === 0;
      last = now;
      return same ? now : null;
    }, 5000, 250);
  };
  const before = await settled();
  const touch = program.page.touchscreen;
  const swipe = async (from, to) => {
    const x = area.x + area.width / 2;
    await touch.touchStart(x, from);
    for (let i = 1; i <= 8; ++i) await touch.touchMove(x, from + (to - from) * i / 8);
    await touch.touchEnd();
  };
  const top = area.y + area.height * 0.2, low = area.y + area.height * 0.8;
  await swipe(low, top);
  const after = await settled();
  const moved = before && after ? differing(after, before, area).count : 0;
  if (!t.expect(moved > area.width, `a swipe up across the Help's text changes ${moved} of its pixels: it does not scroll`))
    await program.saveShot("help-not-swiped");
  await swipe(top, low);
  await swipe(top, low);
  const back = await settled();
  const left = before && back ? differing(back, before, area).count : -1;
  t.expect(left === 0, `swiped back down, the Help's text differs in ${left} pixels from its start`);
  await program.page.keyboard.press("Escape");
  t.expect(program.errors.length === 0, `the page reported: ${program.errors.join(" | ")}`);
  return program;
}

// A tap raises no on-screen keyboard: the canvas asks for none, and the focus stays on it.
async function checkNoKeyboardOnTap(browser, pageUrl, t) {
  t.step("a tap on the page asks for no on-screen keyboard");
  const program = await openAt(browser, pageUrl, { width: 844, height: 390, touch: true }, "inputmode");
  if (!t.expect(program.form, "no main window on the phone page")) return program;
  for (const name of ["PaintBox1", "StepBtn"]) {
    const at = centre(program.form.controls.find(c => c.name === name));
    await program.page.touchscreen.tap(at.x, at.y);
    const focus = await program.page.evaluate(() => {
      const element = document.activeElement;
      return { tag: element.tagName, id: element.id, mode: element.getAttribute("inputmode"),
               editable: element.isContentEditable || /^(INPUT|TEXTAREA)$/.test(element.tagName) };
    });
    t.expect(!focus.editable || focus.mode === "none",
             `after a tap on ${name} the focus is on ${focus.tag}#${focus.id}, editable, with ` +
             `inputmode "${focus.mode}": a phone raises its keyboard`);
  }
  return program;
}

// The first Tab moves the focus to the next button and a ring shows around it, where the
// button's own picture without the focus has none.
async function checkFocusRing(browser, pageUrl, t) {
  t.step("the first Tab shows a focus ring");
  const program = await openAt(browser, pageUrl, { width: 1366, height: 768 }, "focus");
  if (!t.expect(program.form, "no main window")) return program;
  await t.activeWindow(program, "Form1");
  const clear = program.form.controls.find(c => c.name === "Clear_BTN");
  const area = grown(clear, 3);
  const before = await pagePicture(program.page);
  await program.page.keyboard.press("Tab");
  const moved = await waitFor(async () => ((await program.report()) || {}).focus === "Clear_BTN", 5000);
  t.expect(moved, "the first Tab does not move the focus from Run to Clear");
  let ring = 0;
  await waitFor(async () => {
    ring = differing(await pagePicture(program.page), before, area).count;
    return ring >= clear.width + clear.height;
  }, 5000, 200);
  if (!t.expect(ring >= clear.width + clear.height,
                `after the first Tab only ${ring} pixels around Clear change: no focus ring to see`))
    await program.saveShot("no-focus-ring");
  return program;
}

// The keys a Chromebook has stand for F1, F11 and the Menu key; the projector view takes the
// whole screen through the browser and gives it back.
async function checkSecondKeys(browser, pageUrl, t) {
  t.step("second keys for F1, F11 and the Menu key; the projector view full screen");
  const recordFullScreen = () => {
    window.velmoraFullScreenAsks = 0;
    const own = Element.prototype.requestFullscreen;
    Element.prototype.requestFullscreen = function (...options) {
      ++window.velmoraFullScreenAsks;
      return own.apply(this, options);
    };
  };
  const program = await openAt(browser, pageUrl, { width: 1366, height: 768 }, "keys", recordFullScreen);
  if (!t.expect(program.form, "no main window")) return program;
  const keys = async (...names) => {
    for (const name of names) await program.page.keyboard.down(name);
    for (const name of names.reverse()) await program.page.keyboard.up(name);
  };
  await t.activeWindow(program, "Form1");
  await keys("Control", "Shift", "KeyH");
  if (t.expect(await t.activeWindow(program, "HelpDialog"), "Ctrl+Shift+H opens no Help")) {
    await program.page.keyboard.press("Escape");
    t.expect(await waitFor(async () => !(await program.window("HelpDialog")), 5000), "Escape leaves the Help open");
  }
  await t.activeWindow(program, "Form1");
  await keys("Control", "Shift", "Enter");
  if (t.expect(await waitFor(() => program.window("ScreenMenu"), 5000), "Ctrl+Shift+Enter opens no screen menu")) {
    await program.page.keyboard.press("Escape");
    await waitFor(async () => !(await program.window("ScreenMenu")), 5000);
  }
  const fullScreen = () => program.page.evaluate(() => ({ asks: window.velmoraFullScreenAsks,
                                                          on: !!document.fullscreenElement }));
  for (const [what, open, leave] of [["F11", ["F11"], ["F11"]],
                                     ["Ctrl+Shift+F", ["Control", "Shift", "KeyF"], ["Control", "Shift", "KeyF"]],
                                     ["F11 and Esc", ["F11"], ["Escape"]]]) {
    await t.activeWindow(program, "Form1");
    const asked = (await fullScreen()).asks;
    await keys(...open);
    const view = await t.activeWindow(program, "ProjectorView");
    if (!t.expect(view, `${what}: ${open.join("+")} opens no projector view`)) continue;
    const on = await waitFor(async () => {
      const now = await fullScreen();
      return now.asks > asked && now.on ? now : null;
    }, 5000);
    t.expect(on, `${what}: the projector view does not ask the browser for the full screen ` +
                 `(${JSON.stringify(await fullScreen())})`);
    const page = await program.page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
    const filled = await waitFor(async () => {
      const now = await program.window("ProjectorView");
      return now && near(now.width, page.width, 1) && near(now.height, page.height, 1) ? now : null;
    }, 5000);
    t.expect(filled, `${what}: the projector view does not fill the page of ${page.width} x ${page.height}`);
    await program.saveShot(`projector-${what.replace(/\W+/g, "-")}`);
    await keys(...leave);
    t.expect(await waitFor(async () => !(await program.window("ProjectorView")) && !(await fullScreen()).on, 5000),
             `${what}: ${leave.join("+")} leaves the projector view or the full screen on`);
  }
  t.expect(program.errors.length === 0, `the page reported: ${program.errors.join(" | ")}`);
  return program;
}

async function checkScreens(browser, pageUrl, t) {
  // The designed layout: the main window at a scale of 1, on the largest page.
  const first = await openAt(browser, pageUrl, kPages[0], "designed");
  const reference = first.form ? first.form.controls : null;
  await first.page.close();
  if (!t.expect(reference, "no main window on the largest page")) return null;
  for (const size of kPages)
    await (await checkLayout(browser, pageUrl, t, reference, size)).page.close();
  for (const size of kPages.slice(3))
    await (await checkToolWindows(browser, pageUrl, t, size)).page.close();
  for (const check of [checkTurned, checkSwipeScrollsHelp, checkNoKeyboardOnTap, checkFocusRing, checkSecondKeys])
    await (await check(browser, pageUrl, t)).page.close();
  return null;
}

module.exports = { checkScreens };
