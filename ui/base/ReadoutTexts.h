// SPDX-License-Identifier: GPL-3.0-or-later
// The texts made from the model's numbers, in the language in effect: the readouts' formats the
// experiment fills in, and the counted texts, whose plural forms the translation chooses. The
// rounding, the padding and the decimals stay the model's; English is exactly the model's own
// texts (Readout.h, HitTally.h). The spoken texts are made here alone.
#pragma once

#include "HitTally.h"
#include "Readout.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <string>

// A text the model made (a readout in English, or in the formats it was given), as Qt holds it.
inline QString FromModel(const std::string& Text)
{
    return QString::fromStdString(Text);
}

// "Time = %1 s" and "Electron flux = %1 el./s/cm^2", translated.
TReadoutFormats TranslatedReadoutFormats();
// "Time = 0 s": the time label before the clock first moves, its zero not padded.
QString UnstartedTimeText();

// "1 electron", "5000 electrons".
QString ElectronCount(std::int64_t Count);
// "visibility 0.799 ± 0.004 (theory 0.80)" or "no fringes detectable yet (12 electrons)".
QString VisibilitySummary(const TVisibility& Measured);

// As assistive tools say them: "Time: 5 seconds", "Electron flux: 1000 electrons per second per
// square centimetre", "The area of the image is 1 square centimetre", "5000 electrons on the
// screen".
QString SpokenTime(double ElapsedMs);
QString SpokenFlux(std::int32_t Flux);
QString SpokenArea();
QString ScreenCount(std::int64_t Count);

// Make(N) is a translation with Qt's plural forms ("%n electrons"), for Count. Qt picks a form
// from an int: a larger count takes the form of a stand-in with the same last nine digits (no
// language's rule looks further), whose digits are then put right.
template <typename Translate> QString CountedPlural(std::int64_t Count, Translate&& Make)
{
    if (Count >= std::numeric_limits<int>::min() && Count <= std::numeric_limits<int>::max())
        return Make(static_cast<int>(Count));
    constexpr int kBillion = 1000000000;
    const int StandIn = kBillion + static_cast<int>(Count % kBillion);
    return Make(StandIn).replace(QString::number(StandIn), QString::number(Count));
}
