// SPDX-License-Identifier: GPL-3.0-or-later
#include "TeacherNotes.h"

#include "ElectronOptics.h"
#include "ExperimentSetup.h"
#include "HelpMarkup.h"
#include "ScreenGeometry.h"

#include <QCoreApplication>
#include <QString>

namespace {

// The texts a person reads, in their own translation context.
struct TeacherNotes {
    Q_DECLARE_TR_FUNCTIONS(TeacherNotes)
};

} // namespace

QString TeacherNotesText()
{
    using Optics = TElectronOptics;
    const TExperimentSetup Standard;
    const TExperimentSetup OneBeam { .Beams = TBeams::LeftOnly };
    const int Fringes = TExperimentSetup::kDefaultFringeCount;
    const double WidthMm
        = TScreenGeometry::WidthMm(TScreenGeometry::kLayoutWidth, TScreenGeometry::kLayoutHeight);
    const auto Spacing
        = [WidthMm](int FringeCount) { return HelpDecimal(WidthMm / FringeCount, 2); };
    const double Visibility = Standard.DetectedModulation();
    //: The help's page for the teacher, in HTML: the answers to the questions "For the class"
    //: of the help's sections on the experiment setup. %1 energy in keV, %2 p·c in keV, %3 λ in
    //: pm, %4 source to biprism in mm, %5 deflection in µrad, %6 d in µm, %7 L in mm, %8 the
    //: spacing where the beams overlap in µm, %9 the magnification, %10 the spacing on the
    //: screen in mm, %11 the number of fringes, %12 the screen's width in mm, %13 the
    //: visibility, %14 and %15 a bright and a dark stripe's share of the average, %16 one
    //: beam's share, %17 … %20 the deflection, d, spacing and fringes at twice the voltage,
    //: %21 and %22 the spacing and fringes at half the voltage.
    return KeepBoldTogether(TeacherNotes::tr(
        "<h3>Notes for the teacher</h3>"
        "<p>The answers to the questions <i>For the class</i> on the Help page, with the "
        "numbers behind them. The Help page itself gives no answers, so it can be shown or "
        "handed out to the students as it is.</p>"
        "<h4>The numbers of the standard experiment</h4>"
        "<ul>"
        "<li>Electrons of %1 keV: p·c = %2 keV, λ = h/p = %3 pm.</li>"
        "<li>Source to biprism %4 mm, each beam deflected by %5 µrad, virtual sources d = %6 µm "
        "apart, L = %7 mm; λ·L/d = %8 µm, magnified %9 times: %10 mm on the screen, %11 fringe "
        "periods across its %12 mm.</li>"
        "<li>Visibility %13: a bright stripe gets %14 times, a dark one %15 times the average "
        "number of electrons; one beam alone gives %16 times the average everywhere.</li>"
        "</ul>"
        "<h4>One beam blocked</h4>"
        "<p>Fewer. With one beam a dark stripe gets %16 times the average, with both beams only "
        "%15 times, while a bright stripe gets %14 times. Opening the second path takes "
        "electrons away from the dark stripes and brings them to the bright ones; over the "
        "whole screen twice as many arrive. It is the two waves that add, not the two beams' "
        "counts: the chance of a hit follows the square of their sum.</p>"
        "<h4>Which way?</h4>"
        "<p>The paths can now be told apart. Nothing stops or slows the electrons, but each one "
        "carries a record of the side it passed, and paths that can be told apart do not "
        "interfere, whether or not anyone reads the record. The two beams' counts then simply "
        "add: %16 + %16 times the average everywhere, all the electrons and no fringes.</p>"
        "<h4>The biprism voltage</h4>"
        "<p>Half as far apart. At twice the voltage each beam is deflected by %17 µrad, the "
        "virtual sources are %18 µm apart, and the spacing λ·L/d halves: %19 mm on the screen "
        "instead of %10 mm, %20 fringe periods instead of %11. At half the voltage the spacing "
        "is %21 mm, %22 periods.</p>"
        "<h4>Coherence: the source's size</h4>"
        "<p>No. The source sets the visibility, not the number of electrons: every electron "
        "lands by the same washed-out pattern. More electrons only measure the visibility more "
        "precisely; its error shrinks as 1/√N, so a hundred times as many electrons make it "
        "ten times smaller. Where the source washes the fringes out altogether, the profile "
        "says that none are expected.</p>"
        "<h4>Random arrival times</h4>"
        "<p>Where an electron lands depends only on its own wave, not on when it comes or on "
        "the others: there is only one in the apparatus at a time, so each interferes only with "
        "itself. Regular or random, the same pattern builds up. At random times the number in "
        "one second follows a Poisson distribution, on average the flux and spread by about "
        "its square root (at a flux of 100, about 100 ± 10); at a flux of 1 the pauses between "
        "electrons last 1 s on average.</p>")
                                .arg(static_cast<int>(Optics::kBeamEnergyKeV))
                                .arg(HelpDecimal(Optics::MomentumKeV(), 1))
                                .arg(HelpDecimal(Optics::WavelengthPm(), 3))
                                .arg(static_cast<int>(Optics::kSourceToBiprismMm))
                                .arg(static_cast<int>(Optics::DeflectionMicroRad(1)))
                                .arg(HelpDecimal(Optics::SourceSeparationMicroM(1), 0))
                                .arg(static_cast<int>(Optics::PatternDistanceMm()))
                                .arg(HelpDecimal(Optics::PatternSpacingMicroM(1), 4))
                                .arg(Optics::MagnificationShown())
                                .arg(Spacing(Fringes))
                                .arg(Fringes)
                                .arg(HelpDecimal(WidthMm, 1))
                                .arg(HelpDecimal(Visibility, 1))
                                .arg(HelpDecimal(1 + Visibility, 1))
                                .arg(HelpDecimal(1 - Visibility, 1))
                                .arg(HelpDecimal(OneBeam.DetectedShare(), 1))
                                .arg(static_cast<int>(Optics::DeflectionMicroRad(2)))
                                .arg(HelpDecimal(Optics::SourceSeparationMicroM(2), 0))
                                .arg(Spacing(2 * Fringes))
                                .arg(2 * Fringes)
                                .arg(Spacing(Fringes / 2))
                                .arg(Fringes / 2));
}
