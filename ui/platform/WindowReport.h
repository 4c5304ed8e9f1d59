// What the program's windows are, for whoever drives the program from outside. On the desktop
// the window system knows the windows and tells its tools. A web page's scripts see only one
// canvas, on which Qt draws every window of the program: there the program answers the page's
// question Module.velmoraWindows() itself (WindowReportDesktop.cpp, WindowReportWeb.cpp).
#pragma once

// Makes the answer available; once, before the main window is shown.
void OfferWindowReport();
