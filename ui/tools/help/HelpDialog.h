// SPDX-License-Identifier: GPL-3.0-or-later
// The student's help: what the screen and its pattern stand for, what each control does, and
// the keys. One non-modal window per main window; asking again brings it to the front.
#pragma once

class QString;
class QWidget;

// Window's actions with a shortcut are listed under their keys, so the help names the keys
// that work.
QString HelpText(const QWidget& Window);
void ShowHelp(QWidget* Window);
