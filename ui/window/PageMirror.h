// SPDX-License-Identifier: GPL-3.0-or-later
// The main window for a screen reader in a browser, through the page's copy of it
// (platform/AccessibleMirror.h); nothing on the desktop, whose screen readers read the window.
#pragma once

#include <vector>

class QAbstractButton;
class TForm1;
class TPatternAnnouncer;
class TProfileWindow;
class TSpinButton;

struct TMirroredControls {
    std::vector<QAbstractButton*> Buttons; // in the order a screen reader meets them
    TSpinButton* Spin = nullptr; // before the buttons
    TPatternAnnouncer* Pattern = nullptr;
};

// The spin button and the buttons, pressing the window's own; the time, the flux and the
// screen's count as the desktop's screen reader hears them, at most once a second; the pattern
// each time the pattern announcer tells it. Once, from Form's constructor.
void MirrorOnPage(TForm1& Form, const TMirroredControls& Controls);
// Profile's summary line too while Profile is open, as it is announced. Once or more per window.
void MirrorProfileOnPage(TForm1& Form, TProfileWindow& Profile);
