// The steps of starting the program, shared by main() and the start-up measurement.
#pragma once

class TForm1;

inline constexpr const char* kProgramName = "velmora";
// The name a person sees: the window's caption, the About box, assistive tools.
inline constexpr const char* kProgramTitle = "Velmora";
inline constexpr const char* kDesktopFileName = "org.velmora.Velmora";

// After the application object exists: names, the icon, the accessible tree, the design font.
void PrepareApplication();
// The window manager's hints go on before the window is first shown.
void ShowMainWindow(TForm1& Form);
