// The main window on a browser's page, whose size is whatever the device has: from a phone held
// upright to a projector. On the desktop the window keeps its designed size and nothing here
// acts (PageFitDesktop.cpp, PageFitWeb.cpp).
#pragma once

class QWidget;

// Scales the program's layout to the page: the main window Main's controls, as designed, fill as
// much of it as they can without being made larger than designed, and keep their proportions;
// the page's controls are large enough to hit (24 CSS pixels each way, the flux button's halves
// each) on a page at least 768 CSS pixels wide; on a phone held upright a hint asks to turn it.
// Again whenever the page's size changes. Once, before Main is shown.
void FitMainWindowToPage(QWidget& Main);

// CSS pixels of the page per device-independent pixel of the program: 1 on the desktop.
double PageScale();
