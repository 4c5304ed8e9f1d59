// Whether leaving the program loses work. A desktop window closes as it always did; a browser's
// page asks before a reload or a closed tab takes dots away from the screen (the page's
// leaving.js), so the program tells the page whether there are any (PageLeavingDesktop.cpp,
// PageLeavingWeb.cpp).
#pragma once

// Whenever the screen changes; cheap to call at every tick.
void TellWhetherScreenHasDots(bool HasDots);
