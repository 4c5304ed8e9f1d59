// The desktop: its system's touch handling as it is.
#include "TouchScrolling.h"

void ScrollByTouch() { }
