// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment setup in words, for the titles, captions and files a teacher reads: only what
// differs from the standard setup is named, so the standard experiment's texts stay as they are.
#pragma once

#include "ExperimentSetup.h"

#include <QString>
#include <QStringList>

// One phrase for each way Setup differs from the standard one, in a fixed order (beams,
// voltage, coherence, timing): "left beam blocked", "which-way marked", "6 fringes",
// "coherence 0.5", "random arrivals". None for the standard setup.
QStringList SetupPhrases(const TExperimentSetup& Setup);
// The phrases joined, "left beam blocked, 6 fringes"; empty for the standard setup.
QString SetupText(const TExperimentSetup& Setup);
