// The desktop: the window has its designed size, and its pixels are the desktop's own.
#include "PageFit.h"

void FitMainWindowToPage(QWidget&) { }

double PageScale()
{
    return 1.0;
}
