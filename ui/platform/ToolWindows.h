// The program's windows beside the main window (the profile, the build-up series). On the
// desktop each is a window of its own. In a browser the main window fills the page and the
// others are drawn on the same page, over it; Qt's show() would make them fill the page too
// (ToolWindowsDesktop.cpp, ToolWindowsWeb.cpp).
#pragma once

#include <QRect>

class QWidget;

// What of the screen the main window Main takes up, in global coordinates, for placing a tool
// window beside it: its frame on the desktop; in a browser the rectangle around its controls.
QRect MainWindowArea(const QWidget& Main);
// Shows a tool window where it was placed.
void ShowToolWindow(QWidget& Window);
// The program's other windows stay in front of its main window Main when Main is clicked or
// activated, as a desktop's window manager keeps a window's dialogs in front of it. Once,
// before Main is shown.
void KeepWindowsInFrontOfMainWindow(QWidget& Main);
// The program's other windows, where they would cover the main window Main's controls or
// reach off the page when first shown, go beside the controls (a browser; the desktop places
// them already). Once, before Main is shown.
void PlaceWindowsBesideControls(QWidget& Main);
// A touch on a window's title bar moves the window, a tap on its close button closes it (a
// browser, whose title bars Qt draws for the mouse only). Once.
void AnswerTouchOnTitleBars();
