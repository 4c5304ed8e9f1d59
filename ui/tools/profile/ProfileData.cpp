// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileData.h"

#include "Profile.h"
#include "ScreenGeometry.h"
#include "base/ReadoutTexts.h"
#include "base/Translations.h"
#include "tools/setup/SetupDescription.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// The texts keep the profile window's translation context, where they are shown.
struct TProfileWindow {
    Q_DECLARE_TR_FUNCTIONS(TProfileWindow)
};

// Points of the theory curve across the screen: straight lines between them stay within a
// thousandth of the cosine's height.
constexpr int kCurveIntervals = 512;

// The visibility's part of the headline, which names the count once, before it.
QString HeadlineVisibility(const TVisibility& Measured)
{
    if (Measured.Detectable())
        return VisibilitySummary(Measured);
    if (Measured.Theory == 0)
        //: The profile's headline, after the electron count, where the setup makes no fringes
        //: at all (a blocked beam, a which-way marker, a very large source).
        return TProfileWindow::tr("no fringes (none expected)");
    //: The profile's headline, after the electron count, while the hits cannot yet be told from
    //: a screen without fringes.
    return TProfileWindow::tr("no fringes detectable yet");
}

// "period 3.45 ± 0.02 mm", or nothing where the hits show no period at the gate's rate.
QString PeriodLine(const TFringePeriod& Measured, double WidthMm)
{
    if (!Measured.Detectable())
        return {};
    //: The fringe period measured from the hits, with its standard error: "3.45 ± 0.02"; mm is
    //: millimetres. The distance from one bright fringe to the next on the screen.
    return TProfileWindow::tr("period %1 mm")
        .arg(WithLocalDecimals(FromModel(FringePeriodValueText(Measured, WidthMm))));
}

// What N and W in the formula stand for now.
QString TheoryValues(const THitTally& Tally, double WidthMm)
{
    const QString Width = LanguageLocale().toString(WidthMm, 'f', 1);
    QStringList Counts;
    for (const TSetupShare& Share : Tally.Shares())
        if (Share.Count > 0)
            Counts << QString::number(Share.Count);
    if (Counts.size() > 1)
        //: Under the legend: N is the sum of the electrons each setup gave, as "498 + 502"; %2
        //: the screen's width W in mm.
        return TProfileWindow::tr("N = %1 electrons, W = %2 mm", "several setups")
            .arg(Counts.join(QStringLiteral(" + ")), Width);
    const std::int64_t Electrons = Tally.Count();
    //: Under the legend: what N and W in the curve's formula stand for now.
    if (Electrons == 1)
        return TProfileWindow::tr("N = 1 electron, W = %1 mm").arg(Width);
    //: Under the legend, for N other than one; %n is N, %1 the screen's width W in mm.
    return CountedPlural(Electrons, [](int N) {
        return TProfileWindow::tr("N = %n electrons, W = %1 mm", nullptr, N);
    }).arg(Width);
}

} // namespace

double ProfileScreenWidthMm()
{
    return TScreenGeometry::WidthMm(TScreenGeometry::kLayoutWidth, TScreenGeometry::kLayoutHeight);
}

std::vector<TExperimentSetup> TheorySetups(const THitTally& Tally)
{
    std::vector<TExperimentSetup> Setups;
    for (const TSetupShare& Share : Tally.Shares())
        if (Share.Count > 0)
            Setups.push_back(Share.Setup);
    if (Setups.empty())
        Setups.push_back(Tally.CurrentSetup());
    return Setups;
}

QString TheoryName(const std::vector<TExperimentSetup>& Setups)
{
    if (Setups.size() > 1)
        //: The legend of the expected curve of a screen whose electrons came from several
        //: setups: each setup's own pattern for the electrons it gave, added up.
        return TProfileWindow::tr("theory: each setup's pattern for its electrons, added");
    const TExperimentSetup& Setup = Setups.front();
    if (Setup.DetectedModulation() == 0)
        //: The legend of the expected curve where the electrons spread evenly, without fringes.
        return TProfileWindow::tr("theory N/W: no fringes");
    //: The legend's name for the curve: N electrons on a screen W wide, x across it, the bright
    //: zero order at the middle x = W/2; %1 is the modulation 0.8, %2 the number of fringes.
    //: Translate "theory" only.
    return TProfileWindow::tr("theory (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))")
        .arg(LanguageLocale().toString(Setup.DetectedModulation(), 'f', 1))
        .arg(Setup.FringeCount);
}

// The model's words, but a screen whose setups make no fringes is not told to wait for them.
QString VisibilityLine(const TVisibility& Measured)
{
    if (!Measured.Detectable() && Measured.Theory == 0) {
        //: Said where the setup (a blocked beam, a which-way marker, a very large source)
        //: makes no fringes at all, so more electrons will not bring them. %1 is the electron
        //: count, "5000 electrons".
        return TProfileWindow::tr("no fringes (%1; none expected)")
            .arg(ElectronCount(Measured.Count));
    }
    return VisibilitySummary(Measured);
}

// Its own count, and the count it is drawn for where that differs.
QString ReferenceLegend(const TProfileReference& Reference, std::int64_t Now)
{
    if (Reference.Bars.empty())
        return {};
    QString Name;
    if (Now == 0 || Now == Reference.Count)
        //: The legend's name for the outline of a histogram kept from an earlier run.
        Name = TProfileWindow::tr("reference: %1").arg(ElectronCount(Reference.Count));
    else
        //: The legend's name for the outline of a histogram kept from an earlier run, drawn for
        //: the electrons on the screen now: "reference: 20000 electrons, scaled to 20 electrons".
        Name = TProfileWindow::tr("reference: %1, scaled to %2")
                   .arg(ElectronCount(Reference.Count), ElectronCount(Now));
    if (const QString Setup = ScreenSetupText(Reference.Shares, Reference.Current);
        !Setup.isEmpty())
        Name += QStringLiteral(", ") + Setup;
    return Name;
}

TProfileData MakeProfileData(const THitTally& Tally, std::int32_t FringeCount,
    const TFringePeriod& Period, const TProfileReference& Reference)
{
    const double WidthMm = ProfileScreenWidthMm();
    const double MmPerPixel = WidthMm / std::max(Tally.Width(), 1);
    TProfileData Data;
    Data.WidthMm = WidthMm;
    for (const TProfileBin& Bin : MakeSetupProfile(Tally))
        Data.Bars.push_back(
            { Bin.Left * MmPerPixel, Bin.Right * MmPerPixel, Bin.Hits, Bin.Expected });
    if (Tally.Count() > 0) {
        for (int I = 0; I <= kCurveIntervals; ++I) {
            const double X = WidthMm * I / kCurveIntervals;
            Data.Theory.emplace_back(X, TheoryDensity(X, WidthMm, Tally.Shares()));
        }
    }
    Data.Summary = ElectronCount(Tally.Count()) + QStringLiteral(" · ")
        + HeadlineVisibility(Tally.Visibility(FringeCount));
    Data.Period = PeriodLine(Period, WidthMm);
    Data.Setup = ScreenSetupText(Tally);
    Data.TheoryValues = TheoryValues(Tally, WidthMm);
    Data.Reference = Reference.Bars;
    Data.ReferenceName = ReferenceLegend(Reference, Tally.Count());
    // A kept outline stands for as many electrons as the screen has now, so 20 new electrons
    // are not drowned by 20000 kept ones; on an empty screen, for its own.
    if (!Reference.Bars.empty() && Reference.Count > 0 && Tally.Count() > 0)
        Data.ReferenceScale
            = static_cast<double>(Tally.Count()) / static_cast<double>(Reference.Count);
    return Data;
}

void LeaveOutAnswers(TProfileData& Data, std::int64_t Count)
{
    Data.Theory.clear();
    for (TProfileBar& Bar : Data.Bars)
        Bar.Theory = 0;
    Data.Summary = ElectronCount(Count);
    Data.Period.clear();
    Data.TheoryValues.clear();
}
