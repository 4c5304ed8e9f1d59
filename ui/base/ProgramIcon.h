// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, built into the program from data/velmora.svg at the sizes a task bar,
// a window switcher and the About box ask for.
#pragma once

class QIcon;

QIcon ProgramIcon();
