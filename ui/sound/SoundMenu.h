// SPDX-License-Identifier: GPL-3.0-or-later
// The screen menu's sound entries: Sound on or off (the teacher's action, its key Ctrl+M), which
// says so where no audio device is there, and the Volume submenu below it.
#pragma once

class QAction;
class QMenu;
class TElectronSound;

// Toggle is in Menu already; the Volume submenu goes right after it. Sound outlives Menu.
void InstallSoundMenu(QMenu& Menu, QAction& Toggle, TElectronSound& Sound);
