// SPDX-License-Identifier: GPL-3.0-or-later
// What the help's texts share: the language's decimal point, and names in bold (buttons, menu
// items, keys) that a line never breaks apart.
#pragma once

#include <QString>

// With the decimal point of the language in effect.
QString HelpDecimal(double Value, int Decimals);
// Html with the spaces inside each <b>…</b> made non-breaking, so that a wrapped line never
// leaves "Add 1" at the end of one line and "el." at the start of the next, in any language.
QString KeepBoldTogether(QString Html);
