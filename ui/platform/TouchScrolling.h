// Scrolling by touch: a finger drawn across the Help's text scrolls it, as a browser's page
// scrolls (a browser, where Qt gives a touch that no widget takes as the mouse, which selects
// text instead; a desktop's touch screen is left to its system) (TouchScrollingDesktop.cpp,
// TouchScrollingWeb.cpp).
#pragma once

// Once, before the first window is shown.
void ScrollByTouch();
