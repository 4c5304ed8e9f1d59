// The desktop: the window system tells its tools about the windows.
#include "WindowReport.h"

void OfferWindowReport() { }
