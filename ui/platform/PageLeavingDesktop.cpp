// The desktop: closing the window is not asked about.
#include "PageLeaving.h"

void TellWhetherScreenHasDots(bool) { }
