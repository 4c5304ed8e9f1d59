// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadoutTexts.h"

#include "Translations.h"

#include <QCoreApplication>

namespace {

struct Readouts {
    Q_DECLARE_TR_FUNCTIONS(Readouts)
};

} // namespace

TReadoutFormats TranslatedReadoutFormats()
{
    //: The time label. %1 is the simulated time in whole seconds, padded to five characters;
    //: "s" is the unit second. The label must end before the right edge of the window at
    //: "99999 s".
    const QString Time = Readouts::tr("Time = %1 s");
    //: The flux label. %1 is the electron flux, padded to five characters, in electrons per
    //: second per square centimetre. At "10000" the label must end before the flux's arrow
    //: button: shorten the words, not the unit.
    const QString Flux = Readouts::tr("Electron flux = %1 el./s/cm^2");
    return { Time.toStdString(), Flux.toStdString() };
}

QString UnstartedTimeText()
{
    return QString::fromStdString(FillReadout(TranslatedReadoutFormats().Time, "0"));
}

QString ElectronCount(std::int64_t Count)
{
    //: A count of electrons, on its own or in longer texts: the window titles, picture captions,
    //: the file names offered.
    if (Count == 1)
        return Readouts::tr("1 electron");
    return CountedPlural(Count, [](int N) {
        //: A count of electrons other than one; %n is the number.
        return Readouts::tr("%n electrons", nullptr, N);
    });
}

QString VisibilitySummary(const TVisibility& Measured)
{
    if (!Measured.Detectable()) {
        if (Measured.Count == 1)
            //: Shown instead of the fringe visibility while the hits cannot yet be told from a
            //: screen without fringes (a statistical test at a false-alarm rate of 1e-5).
            return Readouts::tr("no fringes detectable yet (1 electron)");
        return CountedPlural(Measured.Count, [](int N) {
            //: As "no fringes detectable yet (1 electron)", for other counts; %n is the count.
            return Readouts::tr("no fringes detectable yet (%n electrons)", nullptr, N);
        });
    }
    //: The measured fringe visibility with its 68 % interval, "0.799 ± 0.004", or
    //: "0.93 +0.07 −0.20" where the interval is lopsided (near 0 or 1), and the theory's value,
    //: "0.80". Visibility (contrast) is (Imax − Imin)/(Imax + Imin).
    return Readouts::tr("visibility %1 (theory %2)")
        .arg(WithLocalDecimals(QString::fromStdString(VisibilityIntervalText(Measured))),
            LanguageLocale().toString(Measured.Theory, 'f', 2));
}

QString SpokenTime(double ElapsedMs)
{
    const std::int64_t Seconds = ShownSeconds(ElapsedMs);
    //: What a screen reader says for the time label.
    if (Seconds == 1)
        return Readouts::tr("Time: 1 second");
    //: What a screen reader says for the time label; %n is the simulated time in seconds.
    return CountedPlural(
        Seconds, [](int N) { return Readouts::tr("Time: %n seconds", nullptr, N); });
}

QString SpokenFlux(std::int32_t Flux)
{
    //: What a screen reader says for the flux label: the units in words, no abbreviations.
    if (Flux == 1)
        return Readouts::tr("Electron flux: 1 electron per second per square centimetre");
    //: What a screen reader says for the flux label; %n is the flux.
    return Readouts::tr(
        "Electron flux: %n electrons per second per square centimetre", nullptr, Flux);
}

QString SpokenArea()
{
    //: What a screen reader says for the label "The area of the image is 1 cm^2".
    return Readouts::tr("The area of the image is 1 square centimetre");
}

QString ScreenCount(std::int64_t Count)
{
    //: The detection screen's tooltip and what a screen reader says of it.
    if (Count == 1)
        return Readouts::tr("1 electron on the screen");
    return CountedPlural(Count, [](int N) {
        //: The detection screen's tooltip; %n is the number of electrons on it.
        return Readouts::tr("%n electrons on the screen", nullptr, N);
    });
}
