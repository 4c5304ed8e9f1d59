// Windows shown full screen (the projector view). On the desktop the window system gives them
// the whole screen; in a browser the page is only part of it, and the browser's Fullscreen API
// gives it the whole (FullScreenWindowsDesktop.cpp, FullScreenWindowsWeb.cpp).
#pragma once

class QWidget;

// A window other than Main shown full screen takes the device's whole screen, and gives it
// back when it closes; where the browser leaves the full screen by itself (Esc), the window
// closes. Once, before Main is shown.
void UseWholeScreenForFullScreenWindows(QWidget& Main);
