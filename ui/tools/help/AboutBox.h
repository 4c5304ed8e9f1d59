// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the program's name and version, its licence and the Qt it runs on. Non-modal,
// one per main window.
#pragma once

class QString;
class QWidget;

QString AboutText();
void ShowAbout(QWidget* Window);
