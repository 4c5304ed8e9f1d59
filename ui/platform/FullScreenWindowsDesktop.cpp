// The desktop: the window manager gives a full-screen window the whole screen already.
#include "FullScreenWindows.h"

void UseWholeScreenForFullScreenWindows(QWidget&) { }
