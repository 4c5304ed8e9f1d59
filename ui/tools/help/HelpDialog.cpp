// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpDialog.h"

#include "ArrivalSampler.h"
#include "ElectronOptics.h"
#include "Experiment.h"
#include "FluxLadder.h"
#include "HelpMarkup.h"
#include "ScreenGeometry.h"
#include "TeacherNotes.h"
#include "base/PredictFirst.h"
#include "base/SecondKeys.h"
#include "base/Translations.h"
#include "platform/ScreenFit.h"
#include "tools/kit/OwnedWindow.h"
#include "tools/kit/Placement.h"
#include "tools/setup/SetupHelp.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The texts a person reads, in their own translation context.
struct HelpDialog {
    Q_DECLARE_TR_FUNCTIONS(HelpDialog)
};

constexpr const char* kDialogName = "HelpDialog";
constexpr QSize kDialogSize { 640, 660 };
// The least size it is read at beside the main window, rather than over its screen.
constexpr QSize kLeastBesideSize { 480, 400 };

QString ShortcutLines(const QWidget& Window)
{
    QString Lines;
    for (const QAction* Action : Window.actions()) {
        if (Action->shortcut().isEmpty())
            continue;
        QString Name = Action->text();
        Name.remove(QLatin1Char('&'));
        Name.remove(QStringLiteral("…"));
        // A menu item's name, like a button's, stays on one line.
        Name.replace(QLatin1Char(' '), QChar::Nbsp);
        Lines += QStringLiteral("<li><b>%1</b>: %2</li>")
                     .arg(Action->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped(),
                         Name.toHtmlEscaped());
    }
    return Lines;
}

// The projector view's key for its profile panel, a line of the list of keys.
QString ProfilePanelKeyLine()
{
    return HelpDialog::tr("<li>In the projector view, <b>P</b> shows or hides the intensity "
                          "profile under the picture.</li>");
}

// The second keys of the commands on F1, F11 and the Menu key, a line of the list of keys.
QString SecondKeysLine()
{
    const auto Key = [](QKeyCombination Keys) {
        return QKeySequence(Keys).toString(QKeySequence::NativeText).toHtmlEscaped();
    };
    //: %1, %2 and %3 are keys, such as Ctrl+Shift+H.
    return HelpDialog::tr("<li>Without F1, F11 or a Menu key, as on a Chromebook: <b>%1</b> shows "
                          "this help, <b>%2</b> opens and leaves the projector view, <b>%3</b> "
                          "opens the screen's menu.</li>")
        .arg(Key(SecondKeys::kHelp), Key(SecondKeys::kProjectorView), Key(SecondKeys::kScreenMenu));
}

QString Decimal(double Value, int Decimals)
{
    return HelpDecimal(Value, Decimals);
}

// One fringe period of the standard experiment on the laid-out screen, in mm.
double StandardSpacingMm()
{
    return TScreenGeometry::FringePeriodMm(TScreenGeometry::kLayoutWidth,
        TScreenGeometry::kLayoutHeight, TExperimentSetup::kDefaultFringeCount);
}

} // namespace

// The screen, its pattern and the electrons one by one.
static QString PatternHelpText()
{
    const int Fringes = TExperiment::kFringeCount;
    const double Modulation = TArrivalSampler::kModulation;
    const int ModulationPercent = static_cast<int>(Modulation * 100 + 0.5);
    const double WidthMm
        = TScreenGeometry::WidthMm(TScreenGeometry::kLayoutWidth, TScreenGeometry::kLayoutHeight);
    const double HeightMm
        = TScreenGeometry::HeightMm(TScreenGeometry::kLayoutWidth, TScreenGeometry::kLayoutHeight);
    // At the highest flux the electrons are this far apart on average, in microseconds.
    const double SpacingUs = 1e6 / kMaxFlux;
    //: The help's first sections, in HTML. %1 … %12 are numbers the program fills in.
    return HelpDialog::tr(
        "<h3>What you see</h3>"
        "<p>The black area is the detection screen of the experiment. It stands for 1 cm² of a "
        "real screen behind an electron biprism: %1 mm wide and %2 mm high. Each white dot is "
        "one electron that hit the screen.</p>"
        "<h3>The biprism</h3>"
        "<p>The biprism is a thin positively charged wire between two earthed plates. The "
        "electron's wave passes on both sides of the wire, and the wire's field bends the two "
        "parts towards each other, so that they overlap on the screen.</p>"
        "<h3>The pattern</h3>"
        "<p>Each electron goes through the biprism as a wave along two paths at once. Behind it "
        "the two waves overlap: where they add up, electrons arrive often; where they cancel, "
        "rarely. This two-beam interference makes %3 bright and dark stripes (fringe periods) "
        "across the screen, one every %4 mm. Counting the half stripes at the two edges, there "
        "are %5 bright stripes and %3 dark ones.</p>"
        "<p>The fringes' visibility is %6 (%7 %): (I<sub>max</sub> − I<sub>min</sub>) / "
        "(I<sub>max</sub> + I<sub>min</sub>) = %6. A bright stripe gets %8 times, a dark "
        "stripe %9 times the average number of electrons, so bright stripes are %10 times as "
        "bright as dark ones. The dark stripes are not black because the source of the "
        "electrons is not a point: waves from different points of it make patterns that are a "
        "little shifted, and together they wash the dark stripes partly out (partial "
        "coherence). So the source's coherence sets the visibility: the smaller the source, "
        "the closer the visibility comes to 1.</p>"
        "<p>Where a single electron lands is random: one dot tells you nothing about the "
        "pattern. Only many random hits, each more likely where the wave is strong, build up "
        "the fringes. With ten electrons you see no pattern, with a few thousand the stripes "
        "are clear.</p>"
        "<p>There is never more than one electron in the apparatus at a time. Even at %11 "
        "electrons per second they are on average %12 µs apart, and each one spends only a few "
        "nanoseconds on its way through the microscope. So each dot is one electron on its "
        "own, arriving at one place at random, and yet the pattern builds up.</p>")
        .arg(Decimal(WidthMm, 1))
        .arg(Decimal(HeightMm, 1))
        .arg(Fringes)
        .arg(Decimal(WidthMm / Fringes, 2))
        .arg(Fringes + 1)
        .arg(Decimal(Modulation, 1))
        .arg(ModulationPercent)
        .arg(Decimal(1 + Modulation, 1))
        .arg(Decimal(1 - Modulation, 1))
        .arg(static_cast<int>(std::lround((1 + Modulation) / (1 - Modulation))))
        .arg(kMaxFlux)
        .arg(SpacingUs, 0, 'f', 0);
}

// The electrons' energy and wavelength, and the geometry that makes the fringes on the screen
// as far apart as the program draws them, in numbers a student can check.
static QString WavelengthHelpText()
{
    using Optics = TElectronOptics;
    const int Fringes = TExperimentSetup::kDefaultFringeCount;
    //: The help's section on the wavelength, in HTML. %1 is the energy in keV (the voltage in
    //: kV), %2 the momentum times c in keV, %3 the wavelength in pm, %4 the wavelength without
    //: relativity, %5 the source's distance to the biprism in mm, %6 the deflection in µrad,
    //: %7 the virtual sources' separation d in µm, %8 the distance from the biprism to the
    //: plane where the beams overlap in mm, %9 L in mm, %10 the fringe spacing there in µm,
    //: %11 the magnification, %12 the spacing on the screen in mm, %13 the number of fringes.
    //: "de Broglie" is the physicist's name.
    return HelpDialog::tr(
        "<h3>The electrons' wavelength</h3>"
        "<p>The program stands for electrons accelerated through %1 kV, as in the classic "
        "experiments: each has a kinetic energy E of %1 keV. At this speed their momentum p "
        "follows from relativity: p·c = √(E² + 2·E·m<sub>e</sub>c²) = %2 keV, with "
        "m<sub>e</sub>c² = 511 keV. Their de Broglie wavelength is λ = h/p = h·c/(p·c) = %3 pm, "
        "with h·c = 1240 keV·pm. (Without relativity, λ = h/√(2·m<sub>e</sub>·E) would give "
        "%4 pm.)</p>"
        "<p>The source lies %5 mm in front of the biprism, whose field deflects each beam by "
        "%6 µrad towards the other. So the beams seem to come from two virtual sources "
        "d = 2 · %5 mm · %6 µrad = %7 µm apart. The beams overlap %8 mm behind the biprism, "
        "L = %9 mm from the virtual sources. There the fringes are λ·L/d = %10 µm apart, and "
        "the microscope's lenses magnify them %11 times onto the screen: %10 µm · %11 = "
        "%12 mm, the spacing of the %13 fringes you see.</p>")
        .arg(static_cast<int>(Optics::kBeamEnergyKeV))
        .arg(Decimal(Optics::MomentumKeV(), 1))
        .arg(Decimal(Optics::WavelengthPm(), 3))
        .arg(Decimal(Optics::ClassicalWavelengthPm(), 3))
        .arg(static_cast<int>(Optics::kSourceToBiprismMm))
        .arg(static_cast<int>(Optics::kStandardDeflectionMicroRad))
        .arg(Decimal(Optics::SourceSeparationMicroM(1), 0))
        .arg(static_cast<int>(Optics::kBiprismToPatternMm))
        .arg(static_cast<int>(Optics::PatternDistanceMm()))
        .arg(Decimal(Optics::PatternSpacingMicroM(1), 4))
        .arg(Optics::MagnificationShown())
        .arg(Decimal(StandardSpacingMm(), 2))
        .arg(Fringes);
}

// The controls, the keys and the tools.
static QString ControlsHelpText(const QWidget& Window)
{
    const double PeriodMm = StandardSpacingMm();
    // An example of the profile's measured period, with its error, in mm.
    const double PeriodErrorMm = 0.02;
    //: The help's sections on the controls, the keys and the tools, in HTML. Name the buttons
    //: and menu items by their translated captions, in <b></b>. %1 and %2 are the flux's
    //: range, %3 the list of shortcuts, %4 the fringe period in mm, %5 and %6 the period minus
    //: and plus its error %7. S and A are the keys' letters, the same in every language.
    return HelpDialog::tr(
        "<h3>The controls</h3>"
        "<ul>"
        "<li><b>Run</b> starts a steady stream of electrons; <b>Stop</b> stops it. The "
        "electrons come at regular times: a simplification, since a real source sends them at "
        "random moments (see <i>Random arrival times</i> below).</li>"
        "<li><b>Add 1 el.</b> sends a single electron.</li>"
        "<li><b>Step</b> sends one second's worth of electrons at once; the time moves on by "
        "one second.</li>"
        "<li><b>Clear</b> wipes the screen and sets the time back to 0; a running stream goes "
        "on.</li>"
        "<li>The small <b>arrow button</b> beside <i>Electron flux</i> raises (upper half) or "
        "lowers (lower half) the flux: how many electrons reach 1 cm² each second, from %1 to "
        "%2. With one beam blocked only about half of them reach the screen. Hold it down to "
        "change the flux quickly.</li>"
        "<li><i>Time</i> shows the simulated seconds since the last Clear.</li>"
        "</ul>"
        "<h3>Keys</h3>"
        "<ul>"
        "<li><b>Tab</b> and <b>Shift+Tab</b> move between the buttons <b>Run</b>, "
        "<b>Clear</b>, <b>Stop</b>, <b>Add 1 el.</b> and <b>Step</b>.</li>"
        "<li><b>Enter</b> or <b>Space</b> presses the button that has the focus.</li>"
        "<li>The <b>arrow keys</b> move the focus along all controls, the arrow button "
        "included, which Tab skips. On the arrow button, <b>Up</b> or <b>Space</b> raises the "
        "flux and <b>Down</b> lowers it.</li>"
        "%3"
        "<li><b>Menu key</b>, <b>Shift+F10</b> or a right click on the screen opens the menu "
        "with all of these, saving a picture for printing and About.</li>"
        "<li>In the projector view: <b>Space</b> runs or stops, <b>S</b> steps, <b>A</b> adds "
        "one electron, <b>Up</b> and <b>Down</b> change the flux, <b>Delete</b> clears, "
        "<b>F1</b> shows this help, <b>Esc</b> or <b>F11</b> leaves it.</li>"
        "</ul>"
        "<h3>The intensity profile</h3>"
        "<p>The profile window counts the electrons in narrow strips across the screen and "
        "draws the counts as bars: where the bars are high, many electrons arrived. A bar's "
        "height is its count per millimetre of the screen, so the narrower strips at the two "
        "edges stand as high as the others; below the bars is the position on the screen in "
        "mm. The curve is what the theory expects for the same number of electrons. The more "
        "electrons, the closer the bars come to the curve. Its buttons copy the plot, save it "
        "as a picture, and save the counts as a table for a spreadsheet.</p>"
        "<p>The window gives the visibility measured from the hits only when the stripes are "
        "clearly more than chance: with only a few electrons, chance alone can make stripes "
        "that are not there, so the window shows a number only where noise alone would do so "
        "less than once in 100000 times. Until then it says that no fringes are detectable yet. "
        "The number comes with a range, for example 0.79 ± 0.02: among the screens that show a "
        "number, in about two of three the true visibility lies within it. Near 1 the range is "
        "lopsided, for example 0.93 +0.07 −0.20, because the visibility cannot exceed 1.</p>"
        "<p>The window also measures the fringe period, the distance from one bright stripe to "
        "the next, for example period %4 ± %7 mm, once noise alone would show a period less "
        "than once in 1000 times. The ± is one standard error: in about two of three "
        "measurements the true period lies between %5 and %6 mm. This is what you measure to "
        "find the wavelength: the period divided by the lenses' magnification is λ·L/d.</p>"
        "<h3>The build-up series</h3>"
        "<p><b>Build-up series</b> in the screen's menu takes pictures of one screen as it "
        "fills, at electron counts you choose, rising: by default 10, 100, 3000, 20000 and "
        "70000, as in the famous pictures of this experiment. <b>Start</b> clears the screen "
        "and runs at the flux you set; each picture is taken the moment the screen holds "
        "exactly that many electrons, and the stream stops after the last. The pictures then "
        "stand side by side in a window, from where you can save them as one picture, or for "
        "printing. <b>Stop</b>, <b>Clear</b> or a maximise during a series ends it: the "
        "pictures taken so far still open side by side.</p>")
        .arg(kMinFlux)
        .arg(kMaxFlux)
        .arg(ShortcutLines(Window) + ProfilePanelKeyLine() + SecondKeysLine())
        .arg(Decimal(PeriodMm, 2))
        .arg(Decimal(PeriodMm - PeriodErrorMm, 2))
        .arg(Decimal(PeriodMm + PeriodErrorMm, 2))
        .arg(Decimal(PeriodErrorMm, 2));
}

// What the exposure shows, and where it is chosen.
static QString ExposureHelpText()
{
    //: The help's section on the exposure, in HTML. Name the menu items and the button by
    //: their translated captions, in <b></b>; E is the key's letter, the same in every language.
    return HelpDialog::tr(
        "<h3>Dots and exposure</h3>"
        "<p>On the screen each electron is a white dot. From some 70000 electrons on, the dots "
        "cover the bright stripes completely and they look plain white. <b>Exposure</b> shows "
        "the same electrons as a film or a counting detector records them: each pixel is the "
        "brighter, the more electrons hit it, and the brightest pixel is white. The brightness "
        "follows the square root of the count, so the stripes keep their shape at any number "
        "of electrons, and the grain of chance stays visible. Choose it under <b>Picture "
        "type</b> in the screen's menu for copying and saving a picture, in the <b>Build-up "
        "series</b> dialog, and with <b>E</b> in the projector view.</p>");
}

QString HelpText(const QWidget& Window)
{
    return KeepBoldTogether(PatternHelpText() + WavelengthHelpText() + ControlsHelpText(Window)
               + ExposureHelpText())
        + SetupHelpText();
}

void ShowHelp(QWidget* Window)
{
    auto* Dialog = Window->findChild<QDialog*>(QLatin1String(kDialogName));
    if (!Dialog) {
        Dialog = new QDialog(Window);
        Dialog->setObjectName(QLatin1String(kDialogName));
        Dialog->setModal(false);
        // The students' page, and the teacher's notes with the answers on a page of their own
        // behind a toggle: F1 always opens on the students' page, which can be shown on the
        // projector or printed as it is. (A tab bar would bring Qt's own scroll buttons, whose
        // names do not follow a change of language.)
        auto* Pages = new QStackedWidget(Dialog);
        Pages->setObjectName(QStringLiteral("HelpPages"));
        auto* Text = new QTextBrowser(Pages);
        Text->setObjectName(QStringLiteral("HelpText"));
        auto* Notes = new QTextBrowser(Pages);
        Notes->setObjectName(QStringLiteral("TeacherNotesText"));
        Pages->addWidget(Text);
        Pages->addWidget(Notes);
        auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, Dialog);
        auto* NotesButton = Buttons->addButton(QString(), QDialogButtonBox::ActionRole);
        NotesButton->setObjectName(QStringLiteral("TeacherNotesButton"));
        NotesButton->setCheckable(true);
        QObject::connect(NotesButton, &QPushButton::toggled, Pages,
            [Pages](bool Shown) { Pages->setCurrentIndex(Shown ? 1 : 0); });
        QObject::connect(Buttons, &QDialogButtonBox::rejected, Dialog, &QDialog::close);
        // Predict first hides the notes' toggle, and the notes if they were open.
        const auto FollowPredictFirst = [Pages, NotesButton] {
            if (AnswersHidden())
                NotesButton->setChecked(false);
            NotesButton->setVisible(!AnswersHidden());
            Pages->setCurrentIndex(NotesButton->isChecked() ? 1 : 0);
        };
        FollowPredictFirst();
        QObject::connect(
            &ProgramPredictFirst(), &TPredictFirst::Changed, Dialog, FollowPredictFirst);
        // The shortcuts' names come from Window's actions, retranslated by the time the dialog
        // hears of the new language from Window.
        const auto Retranslate = [Dialog, Text, Notes, NotesButton, Window] {
            //: The help window's title.
            Dialog->setWindowTitle(HelpDialog::tr("Velmora Help"));
            Text->setAccessibleName(HelpDialog::tr("Help"));
            //: A toggle button of the help window: shows the page with the answers to the
            //: questions for the class instead of the help.
            const QString NotesName = HelpDialog::tr("Notes for the teacher");
            NotesButton->setText(NotesName);
            Notes->setAccessibleName(NotesName);
            Text->setHtml(HelpText(*Window));
            Notes->setHtml(TeacherNotesText());
        };
        Retranslate();
        RetranslateOnLanguageChange(Dialog, Retranslate);
        auto* Layout = new QVBoxLayout(Dialog);
        Layout->addWidget(Pages);
        Layout->addWidget(Buttons);
        Dialog->resize(kDialogSize);
        PlaceBesideMainWindow(
            *Dialog, *Window, { TSide::Right, TSide::Left, TSide::Below }, kLeastBesideSize);
        // Shorter on a small screen: the text scrolls.
        FitOnScreen(*Dialog);
    }
    if (!Dialog->isVisible())
        Dialog->findChild<QPushButton*>(QStringLiteral("TeacherNotesButton"))->setChecked(false);
    ShowInFront(*Dialog, TShowing::Window);
}
