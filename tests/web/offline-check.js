// SPDX-License-Identifier: GPL-3.0-or-later
// The page after one visit without a network: its service worker keeps every file the visit
// loaded, the page reloads and Steps with the server gone, a new build on the server replaces
// the kept files, and Chromium finds it installable as an app.
"use strict";
const { openProgram, waitFor, countDots, inFirefox } = require("./page-lib.js");
const { SiteServer } = require("./site-server.js");
const fs = require("fs");

// What the page's service worker keeps, as the page sees it: the names of its caches and the
// addresses in them; null until a service worker is active.
async function keptFiles(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (!registration || !registration.active) return null;
    const kept = { caches: await caches.keys(), urls: [] };
    for (const name of kept.caches)
      for (const request of await (await caches.open(name)).keys()) kept.urls.push(request.url);
    return kept;
  });
}

// The program shows its screen, empty, after a reload.
async function reloadedProgram(program) {
  return waitFor(async () => {
    const screen = await program.control("Form1", "PaintBox1");
    return screen && countDots(await program.screenPixels()) === 0 ? screen : null;
  }, 60000, 100);
}

// The page reloads while the server is away, shows the program and Steps; Phase for FAIL lines.
async function reloadsAndSteps(program, { expect }, phase) {
  try {
    await program.page.reload({ waitUntil: "load", timeout: 30000 });
  } catch (error) {
    expect(false, `${phase}: the page does not reload without its server: ${error.message}`);
    return false;
  }
  if (!expect(await reloadedProgram(program), `${phase}: the reloaded page shows no program within 60 s`))
    return false;
  await program.click("StepBtn");
  const dots = await waitFor(async () => {
    const count = countDots(await program.screenPixels());
    return count >= 85 ? count : null;
  }, 5000);
  return expect(dots, `${phase}: Step paints no dots on the reloaded page`);
}

// Puppeteer's offline emulation where the browser has it (Chromium): the page's own requests
// fail as well as finding no server.
async function emulateOffline(page, offline) {
  if (!inFirefox()) await page.setOfflineMode(offline);
}

async function checkInstallable(program, { expect }) {
  const session = await program.page.createCDPSession();
  const manifest = await session.send("Page.getAppManifest");
  expect(manifest.url.endsWith("/velmora.webmanifest") && manifest.errors.length === 0,
         `the app manifest ${manifest.url} has errors: ${JSON.stringify(manifest.errors)}`);
  const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
  expect(installabilityErrors.length === 0,
         `Chromium does not offer to install the page: ${JSON.stringify(installabilityErrors)}`);
  await session.detach();
}

module.exports = async function checkOffline(browser, checks) {
  const { expect, step } = checks;
  step("offline: after one visit the page keeps its files, reloads without its server and Steps");
  const site = new SiteServer(process.env.VELMORA_WEB_SITE);
  let program;
  try {
    const base = await site.start();
    const loaded = new Set();
    program = await openProgram(browser, `${base}/velmora.html`, "offline");
    if (!expect(program.screen, "no screen on the page for the offline check")) return program;
    // A reload with dots on the screen asks first (leaving-check.js): leave.
    program.page.on("dialog", dialog => dialog.accept().catch(() => {}));
    // Everything the visit loaded from the server.
    for (const url of await program.page.evaluate(() =>
      performance.getEntriesByType("resource").map(entry => entry.name).concat([location.href])))
      if (url.startsWith(base)) loaded.add(url);
    const kept = await waitFor(async () => {
      const now = await keptFiles(program.page);
      return now && now.caches.length === 1 && [...loaded].every(url => now.urls.includes(url)) ? now : null;
    }, 30000, 200);
    if (!expect(kept, `the service worker does not keep all the page loaded (${[...loaded].join(", ")}): ` +
                      `it keeps ${JSON.stringify(await keptFiles(program.page))}`))
      return program;
    if (!inFirefox()) await checkInstallable(program, checks);

    await site.stop();
    await emulateOffline(program.page, true);
    if (!(await reloadsAndSteps(program, checks, "without the server"))) return program;
    await program.saveShot("offline");

    step("offline: a new build on the server replaces the kept files");
    // The new build's page has a title of its own.
    const newTitle = "Velmora, a new build";
    const html = fs.readFileSync(site.file("velmora.html"), "utf8");
    fs.writeFileSync(site.file("velmora.html"), html.replace("<title>Velmora</title>", `<title>${newTitle}</title>`));
    const worker = fs.readFileSync(site.file("sw.js"), "utf8");
    fs.writeFileSync(site.file("sw.js"), worker.replace(/(const kCache = kPrefix \+ ")[^"]*/, "$1new build"));
    await site.start();
    await emulateOffline(program.page, false);
    const oldCache = kept.caches[0];
    try {
      await program.page.reload({ waitUntil: "load", timeout: 30000 });
    } catch (error) {
      expect(false, `the page does not reload from the new build's server: ${error.message}`);
      return program;
    }
    const replaced = await waitFor(async () => {
      const now = await keptFiles(program.page);
      return now && now.caches.length === 1 && now.caches[0] !== oldCache &&
             now.caches[0].endsWith("new build") ? now : null;
    }, 30000, 200);
    if (!expect(replaced, `the kept files are not replaced by the new build's: the caches are ` +
                          `${JSON.stringify((await keptFiles(program.page) || {}).caches)}, were ${oldCache}`))
      return program;
    await site.stop();
    await emulateOffline(program.page, true);
    if (!(await reloadsAndSteps(program, checks, "without the server after the new build"))) return program;
    const title = await program.page.title();
    expect(title === newTitle, `without the server the page is titled "${title}", not the new build's "${newTitle}"`);
    await emulateOffline(program.page, false);
    expect(program.errors.length === 0, `the page reported: ${program.errors.join(" | ")}`);
    return program;
  } finally {
    await site.remove();
  }
};
