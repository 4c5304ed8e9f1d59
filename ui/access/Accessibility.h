// What a screen reader finds in the window: the application named "Velmora", the main window as
// a window, the detection screen as an image whose description counts its electrons, and the
// spin button as a spin box whose value is the flux, with two halves, "Flux up" and "Flux down",
// that can be pressed by assistive tools.
#pragma once

class QWidget;

void InstallAccessibleFactory();

// The flux the spin button stands for: its value to assistive tools, announced as a change.
void ShowSpinValue(QWidget* Spin, int Flux);
