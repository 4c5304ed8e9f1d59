// The desktop: the window manager chooses the next active window.
#include "KeyboardReturn.h"

void ReturnKeyboardToMainWindow(QWidget&) { }
