// SPDX-License-Identifier: GPL-3.0-or-later
// The page opened from a file, as from a USB stick: Chromium refuses the page's fetches, and
// the page says in plain words what to do instead, in the browser's language; Firefox runs it.
"use strict";
const path = require("path");
const { pathToFileURL } = require("url");
const { openProgram, waitFor, countDots, inFirefox } = require("./page-lib.js");

// What the message must say, in each language the check tries.
const kLanguages = [
  { name: "English", languages: null, says: [/web server/, /Firefox/] },
  { name: "German", languages: ["de-DE", "de"], says: [/Webserver/, /Firefox/] },
];

module.exports = async function checkFromFile(browser, { expect, step }) {
  const url = pathToFileURL(path.join(process.env.VELMORA_WEB_SITE, "velmora.html")).href;
  if (inFirefox()) {
    step("from a file: Firefox runs the page, and Step paints");
    const program = await openProgram(browser, url, "from-file");
    if (!expect(program.screen, `Firefox shows no screen on the page from ${url}`)) return program;
    await program.click("StepBtn");
    expect(await waitFor(async () => countDots(await program.screenPixels()) >= 85, 5000),
           "Step paints no dots on the page from a file");
    return program;
  }
  let page;
  for (const language of kLanguages) {
    step(`from a file: Chromium refuses it and the page says what to do (${language.name})`);
    if (page) await page.close();
    page = await browser.newPage();
    if (language.languages)
      await page.evaluateOnNewDocument(chosen => {
        Object.defineProperty(navigator, "languages", { get: () => chosen });
        Object.defineProperty(navigator, "language", { get: () => chosen[0] });
      }, language.languages);
    await page.goto(url, { waitUntil: "load", timeout: 30000 });
    const shown = () => page.evaluate(() => {
      const loading = document.getElementById("loading");
      return getComputedStyle(loading).display !== "none" ? document.getElementById("status").textContent : "";
    });
    const message = await waitFor(async () => {
      const text = await shown();
      return language.says.every(words => words.test(text)) ? text : null;
    }, 30000, 100);
    expect(message, `the page from a file in ${language.name} says "${await shown()}", not what to do`);
  }
  return { page };
};
