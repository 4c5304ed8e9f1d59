// SPDX-License-Identifier: GPL-3.0-or-later
// The words a screen reader says for the pattern on the detection screen, in the language in
// effect: "empty", "scattered dots, no pattern yet", "stripes begin to show", "clear stripes: 5
// bright and 4 dark, about 3.4 mm apart", "no stripes: the dots spread evenly".
#pragma once

#include "PatternStage.h"

#include <QString>

// Without Numbers (Predict first), "clear stripes" alone.
QString PatternDescription(const TPatternReading& Said, bool Numbers = true);
