// SPDX-License-Identifier: GPL-3.0-or-later
// The screen menu's Language submenu: "System language" and every language the program has, each
// by its own name, the choice in force checked. A language chosen is in effect at once.
#pragma once

class QMenu;
class QWidget;
class TTranslations;

// Belongs to Parent; Translations outlives it.
QMenu* CreateLanguageMenu(QWidget* Parent, TTranslations& Translations);
