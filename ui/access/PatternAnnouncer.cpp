// SPDX-License-Identifier: GPL-3.0-or-later
#include "PatternAnnouncer.h"

#include "Accessibility.h"
#include "PatternWords.h"
#include "ScreenGeometry.h"
#include "base/PredictFirst.h"
#include "base/Translations.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QWidget>

#include <algorithm>

namespace {

// Predict first leaves the stripes' count and spacing out.
QString Words(const TPatternReading& Said)
{
    return PatternDescription(Said, !AnswersHidden());
}

} // namespace

TPatternAnnouncer::TPatternAnnouncer(
    QWidget* Screen, const THitTally& Tally, std::function<std::int32_t()> SetupFringeCount)
    : QObject(Screen), Screen(Screen), Tally(Tally), SetupFringeCount(std::move(SetupFringeCount)),
      Announcer(new TPacedAnnouncer(this, kQuietMs, [this] { Tell(); }))
{
    setObjectName(QStringLiteral("PatternAnnouncer"));
    Due.setSingleShot(true);
    connect(&Due, &QTimer::timeout, this, &TPatternAnnouncer::Measure);
    Said = Heard = Words(Stager.Current());
    SetPatternDescription(Screen, Said);
    // The stage said anew in the new language.
    RetranslateOnLanguageChange(Screen, [this] { Describe(Words(Stager.Current())); });
    connect(&ProgramPredictFirst(), &TPredictFirst::Changed, this,
        [this] { Describe(Words(Stager.Current())); });
}

TPatternAnnouncer::~TPatternAnnouncer() = default;

// Measuring costs; nobody hears it without a screen reader or a page's live region.
bool TPatternAnnouncer::Listened() const
{
    return QAccessible::isActive()
        || isSignalConnected(QMetaMethod::fromSignal(&TPatternAnnouncer::Announced));
}

// Changes arriving within kMeasureMs of the last measurement fold into the next one.
void TPatternAnnouncer::PictureChanged()
{
    if (!Listened()) {
        // Unmeasured, but never "stripes" on a blank screen.
        if (Tally.Count() == 0)
            Describe(Words(Stager.Next(TPatternMeasures {}, 0)));
        return;
    }
    if (Due.isActive())
        return;
    const qint64 Since = SinceMeasured.isValid() ? SinceMeasured.elapsed() : kMeasureMs;
    Due.start(static_cast<int>(std::max<qint64>(0, kMeasureMs - Since)));
}

void TPatternAnnouncer::Measure()
{
    SinceMeasured.start();
    if (!Meter || Meter->Width() != Tally.Width())
        Meter = std::make_unique<TFringePeriodMeter>(Tally.Width());
    // In the screen's millimetres as the intensity profile gives them, so the spacing said is
    // the period it shows.
    const double WidthMm
        = TScreenGeometry::WidthMm(TScreenGeometry::kLayoutWidth, TScreenGeometry::kLayoutHeight);
    Describe(Words(Stager.Next(MeasurePattern(Tally, *Meter, SetupFringeCount()), WidthMm)));
}

void TPatternAnnouncer::Describe(const QString& Text)
{
    if (Text == Said)
        return;
    Said = Text;
    SetPatternDescription(Screen, Said);
    Announcer->DescriptionChanged();
}

// A stage that came and went within the quiet period is not said again.
void TPatternAnnouncer::Tell()
{
    if (Said == Heard)
        return;
    Heard = Said;
    AnnouncePatternDescription(Screen);
    emit Announced(Heard);
}
