// SPDX-License-Identifier: GPL-3.0-or-later
#include "PatternWords.h"

#include "base/Translations.h"

#include <QCoreApplication>

namespace {

struct PatternWords {
    Q_DECLARE_TR_FUNCTIONS(PatternWords)
};

} // namespace

QString PatternDescription(const TPatternReading& Said, bool Numbers)
{
    switch (Said.Stage) {
    case TPatternStage::Empty:
        //: The detection screen's pattern as a screen reader says it: no dots at all.
        return PatternWords::tr("empty");
    case TPatternStage::Scattered:
        //: The detection screen's pattern: a few dots, no stripes to be seen yet.
        return PatternWords::tr("scattered dots, no pattern yet");
    case TPatternStage::Emerging:
        //: The detection screen's pattern: the interference fringes are starting to appear.
        return PatternWords::tr("stripes begin to show");
    case TPatternStage::Clear: {
        if (!Numbers)
            //: The detection screen's pattern: clear interference fringes, said without their
            //: count and spacing while "Predict first" hides them.
            return PatternWords::tr("clear stripes");
        //: Part of "clear stripes: 5 bright and 4 dark, about 3.4 mm apart".
        const QString Bright = PatternWords::tr("%n bright", nullptr, Said.Bright);
        //: Part of "clear stripes: 5 bright and 4 dark, about 3.4 mm apart".
        const QString Dark = PatternWords::tr("%n dark", nullptr, Said.Dark);
        //: The detection screen's pattern: clear interference fringes. %1 is "5 bright", %2
        //: "4 dark", %3 the distance between two bright fringes in millimetres, "3.4".
        return PatternWords::tr("clear stripes: %1 and %2, about %3 mm apart")
            .arg(Bright, Dark, LanguageLocale().toString(Said.SpacingMm, 'f', 1));
    }
    case TPatternStage::Even:
        //: The detection screen's pattern with a beam blocked or marked: no fringes at all.
        return PatternWords::tr("no stripes: the dots spread evenly");
    }
    return {};
}
