// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment setup in words, for the titles, captions and files a teacher reads: only what
// differs from the standard setup is named, so the standard experiment's texts stay as they are.
#pragma once

#include "ExperimentSetup.h"
#include "HitTally.h"

#include <QString>
#include <QStringList>

// One phrase for each way Setup differs from the standard one, in a fixed order (beams,
// voltage, coherence, timing): "left beam blocked", "which-way marked", "6 fringes",
// "coherence 0.5", "random arrivals". None for the standard setup.
QStringList SetupPhrases(const TExperimentSetup& Setup);
// The phrases joined, "left beam blocked, 6 fringes"; empty for the standard setup.
QString SetupText(const TExperimentSetup& Setup);
// The setups behind a screen's electrons: empty where all of them came from the standard setup;
// one setup's text where they all came from it; for several, each with its electrons,
// "right beam blocked: 498 + left beam blocked: 502", the standard one as "standard setup". An
// empty screen is described by Current, the setup its next electrons will come from.
QString ScreenSetupText(const std::vector<TSetupShare>& Shares, const TExperimentSetup& Current);
// The same for the screen the tally describes.
QString ScreenSetupText(const THitTally& Tally);
