// SPDX-License-Identifier: GPL-3.0-or-later
// The program's names: for the system (settings, messages, the desktop entry) and for a person.
#pragma once

inline constexpr const char* kProgramName = "velmora";
// The name a person sees: the window's caption, the About box, assistive tools.
inline constexpr const char* kProgramTitle = "Velmora";
inline constexpr const char* kDesktopFileName = "org.velmora.Velmora";
