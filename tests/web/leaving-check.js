// SPDX-License-Identifier: GPL-3.0-or-later
// A reload with dots on the screen asks first (the browser's beforeunload question); with an
// empty screen it does not.
"use strict";
const { openProgram, waitFor, countDots } = require("./page-lib.js");

module.exports = async function checkLeaving(browser, { expect, step, pageUrl }) {
  step("a reload with dots on the screen asks first; with none it reloads at once");
  const program = await openProgram(browser, pageUrl, "leaving");
  if (!expect(program.screen, "no screen on the page for the reload check")) return program;
  const { page } = program;
  const asked = [];
  // Answered "stay" with dots, so that the page goes on; "leave" otherwise.
  let stay = true;
  page.on("dialog", dialog => {
    asked.push(dialog.type());
    (stay ? dialog.dismiss() : dialog.accept()).catch(() => {});
  });
  // A reload as the browser's own button does it. Answered "stay", it never loads: its wait is
  // not awaited, and ends with the next reload or its bound.
  const reload = () => { page.reload({ timeout: 30000 }).catch(() => {}); };

  await program.click("StepBtn");
  const dots = await waitFor(async () => countDots(await program.screenPixels()) >= 85, 5000);
  if (!expect(dots, "Step paints no dots before the reload")) return program;
  reload();
  const question = await waitFor(() => asked.length > 0, 5000);
  expect(question && asked[0] === "beforeunload",
         `a reload with dots on the screen asks ${question ? `a ${asked[0]} question` : "nothing"}`);
  // Stayed: the program goes on with its dots.
  expect(await waitFor(async () => countDots(await program.screenPixels()) >= 85, 5000),
         "after the answer to stay the dots are gone");

  await program.click("Clear_BTN");
  expect(await waitFor(async () => countDots(await program.screenPixels()) === 0, 5000),
         "Clear leaves dots on the screen");
  asked.length = 0;
  stay = false;
  // A mark on the page that a reload takes away.
  await page.evaluate(() => { window.velmoraBeforeReload = true; });
  reload();
  const reloaded = await waitFor(async () => {
    try {
      return await page.evaluate(() => !window.velmoraBeforeReload && document.readyState === "complete");
    } catch (error) {
      return false; // the page is between documents
    }
  }, 30000, 100);
  expect(reloaded, "the page does not reload with an empty screen");
  expect(asked.length === 0, `a reload with an empty screen asks a ${asked[0]} question`);
  expect(program.errors.length === 0, `the page reported: ${program.errors.join(" | ")}`);
  return program;
};
