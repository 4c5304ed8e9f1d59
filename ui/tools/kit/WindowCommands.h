// SPDX-License-Identifier: GPL-3.0-or-later
// A command of a window as an action: named, so tests and menus find it, with keys that work
// wherever the focus is in the window.
#pragma once

#include <QKeySequence>

class QAction;
class QString;
class QWidget;

// A new action of Window, object name Name, shortcut Keys (none where empty).
QAction* AddWindowCommand(QWidget& Window, const QString& Name, const QKeySequence& Keys = {});
