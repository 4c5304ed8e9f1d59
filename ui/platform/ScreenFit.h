// SPDX-License-Identifier: GPL-3.0-or-later
// Windows on small screens: a window goes where it was placed wherever its whole frame fits on
// the screen's available area (the screen less its panels and docks), and is moved as little as
// it can be so that it does. A frame larger than the area keeps its controls on it: the edge
// with the title bar goes to the area's top (or left), and where the controls still reach past
// the far edge the window moves further, the title bar partly off the screen, until they do not.
// Rectangles are in global device-independent pixels, y down.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where Frame's top-left corner goes so that Frame lies on Available, or at least Controls
// (the rectangle around the window's controls, where Frame is now) does.
QPoint FittedFramePosition(QRect Frame, QRect Available, QRect Controls);

// The largest size a window's client area may take on Available inside a frame whose margins
// add Margins to it; Wanted where it fits.
QSize FittedClientSize(QSize Wanted, QSize Margins, QRect Available);

// Keeps Window's controls on its screen: now, when it is shown, and whenever the window
// system tells the frame's margins anew (an X11 window manager only does so once it has
// framed the window). Its size stays as it is. The user's own moves are left alone.
void KeepOnScreen(QWidget& Window);

// The same for a window that may also be made smaller than it asks to be, down to what the
// screen has room for: a dialog, a tool window. Its contents scroll or squeeze.
void FitOnScreen(QWidget& Window);

// Window's frame at Area's top left, and the window made smaller where Area has less room,
// its contents scrolled where they need more.
void FitInto(QWidget& Window, QRect Area);
