// SPDX-License-Identifier: GPL-3.0-or-later
// A reload or a closed tab with dots on the screen asks first, as closing unsaved work does.
// The program says whenever its screen changes between empty and with dots
// (ui/platform/PageLeavingWeb.cpp). The browser shows its own question.
"use strict";
let screenHasDots = false;
window.velmoraScreenHasDots = hasDots => { screenHasDots = hasDots; };
window.addEventListener("beforeunload", event => {
  if (!screenHasDots) return;
  event.preventDefault();
  // Browsers before the standard's preventDefault() ask when returnValue is set.
  event.returnValue = "";
});
