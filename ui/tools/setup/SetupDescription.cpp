// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupDescription.h"

#include "base/Translations.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// The texts a person reads, in their own translation context.
struct SetupDescription {
    Q_DECLARE_TR_FUNCTIONS(SetupDescription)
};

} // namespace

QStringList SetupPhrases(const TExperimentSetup& Setup)
{
    QStringList Phrases;
    switch (Setup.Beams) {
    case TBeams::Both:
        break;
    case TBeams::LeftOnly:
        //: The right beam is stopped, so only the left one reaches the screen.
        Phrases << SetupDescription::tr("right beam blocked");
        break;
    case TBeams::RightOnly:
        //: The left beam is stopped, so only the right one reaches the screen.
        Phrases << SetupDescription::tr("left beam blocked");
        break;
    case TBeams::BothMarked:
        //: A which-way detector marks which side of the biprism each electron passed.
        Phrases << SetupDescription::tr("which-way marked");
        break;
    }
    if (Setup.FringeCount != TExperimentSetup::kDefaultFringeCount) {
        //: The number of fringe periods across the screen, set by the biprism voltage.
        Phrases << SetupDescription::tr("%n fringes", nullptr, Setup.FringeCount);
    }
    if (Setup.Modulation != TExperimentSetup::kDefaultModulation) {
        //: The fringes' modulation V set by the source's size: 1 fully coherent, 0 no fringes.
        Phrases << SetupDescription::tr("coherence %1")
                       .arg(LanguageLocale().toString(Setup.Modulation, 'f', 1));
    }
    if (Setup.Timing == TArrivalTiming::Random) {
        //: The electrons arrive at random times (a Poisson process), not a fixed count a tick.
        Phrases << SetupDescription::tr("random arrivals");
    }
    return Phrases;
}

QString SetupText(const TExperimentSetup& Setup)
{
    return SetupPhrases(Setup).join(QStringLiteral(", "));
}

QString ScreenSetupText(const std::vector<TSetupShare>& Shares, const TExperimentSetup& Current)
{
    std::vector<TSetupShare> Shown;
    std::copy_if(Shares.begin(), Shares.end(), std::back_inserter(Shown),
        [](const TSetupShare& Share) { return Share.Count > 0; });
    if (Shown.empty())
        return SetupText(Current);
    if (Shown.size() == 1)
        return SetupText(Shown.front().Setup);
    QStringList Parts;
    for (const TSetupShare& Share : Shown) {
        QString Name = SetupText(Share.Setup);
        if (Name.isEmpty())
            Name = SetupDescription::tr("standard setup");
        //: One of the setups behind the electrons on the screen and how many it gave.
        Parts << SetupDescription::tr("%1: %2").arg(Name).arg(Share.Count);
    }
    return Parts.join(QStringLiteral(" + "));
}

QString ScreenSetupText(const THitTally& Tally)
{
    return ScreenSetupText(Tally.Shares(), Tally.CurrentSetup());
}
