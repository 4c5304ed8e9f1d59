// What a screen reader finds in the window: the detection screen as an image, and the spin
// button as two buttons, "Flux up" and "Flux down", that can be pressed by assistive tools.
#pragma once

void InstallAccessibleFactory();
