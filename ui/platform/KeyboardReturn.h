// Where the keyboard goes when a window of the program other than the main window (a dialog,
// a message box, the profile) closes. The desktop's window manager activates the window below;
// a browser's page leaves the keyboard with no window until the page is clicked, so there the
// main window takes it back (KeyboardReturnDesktop.cpp, KeyboardReturnWeb.cpp).
#pragma once

class QWidget;

// For the program's one main window Main, once it exists.
void ReturnKeyboardToMainWindow(QWidget& Main);
