// SPDX-License-Identifier: GPL-3.0-or-later
// The tools that follow the main window as it changes, wired to it through its public face: its
// signals, its readouts and its handlers.
#pragma once

class TForm1;
class TProfileWindow;
class TProjectorView;

// Shows Form's one intensity profile beside it, following the picture as it changes.
TProfileWindow* ShowIntensityProfile(TForm1& Form);
// Shows Form's one projector view full screen on Form's screen, following the picture, the
// readouts and the running state; its keys go to Form's handlers.
TProjectorView* ShowProjectorView(TForm1& Form);
