// SPDX-License-Identifier: GPL-3.0-or-later
// Where the page comes from. From a web server it keeps its files through a service worker
// (sw.js), so that after one visit it starts without a network and installs as an app
// (velmora.webmanifest). From a file, which Chromium refuses to fetch the program from, it says
// what to do instead.
"use strict";

// Once the program runs: its files, just loaded, then come to the service worker from the
// browser's own cache instead of a second download. Service workers need a secure context
// (https, or this computer's own 127.0.0.1 and localhost).
function keepForOffline() {
  if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register("sw.js").catch(error => console.warn(`offline copy: ${error}`));
}

// What to tell the user when loading the program failed with Error: for a page opened from a
// file whose fetches the browser refused, what to do instead; null otherwise.
function fromFileProblem(error) {
  if (location.protocol !== "file:") return null;
  return error instanceof TypeError || /fetch/i.test(String(error)) ? pageText("fromFile") : null;
}
