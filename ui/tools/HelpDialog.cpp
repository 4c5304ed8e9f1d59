// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpDialog.h"

#include "ArrivalSampler.h"
#include "Experiment.h"
#include "FluxLadder.h"
#include "HitTally.h"
#include "ScreenGeometry.h"
#include "SetupHelp.h"
#include "base/Translations.h"
#include "platform/ScreenFit.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr const char* kDialogName = "HelpDialog";
constexpr QSize kDialogSize { 640, 660 };

QString ShortcutLines(const QWidget& Window)
{
    QString Lines;
    for (const QAction* Action : Window.actions()) {
        if (Action->shortcut().isEmpty())
            continue;
        QString Name = Action->text();
        Name.remove(QLatin1Char('&'));
        Name.remove(QStringLiteral("…"));
        Lines += QStringLiteral("<li><b>%1</b>: %2</li>")
                     .arg(Action->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped(),
                         Name.toHtmlEscaped());
    }
    return Lines;
}

// With the decimal point of the language in effect.
QString Decimal(double Value, int Decimals)
{
    return LanguageLocale().toString(Value, 'f', Decimals);
}

} // namespace

// The screen, its pattern, the controls, the keys and the tools.
static QString ExperimentHelpText(const QWidget& Window)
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
    //: The help's whole text, in HTML. Name the buttons and menu items by their translated
    //: captions. %1 … %14 are numbers the program fills in; %5 is the list of shortcuts.
    return QCoreApplication::translate("HelpDialog",
        "<h3>What you see</h3>"
        "<p>The black area is the detection screen of the experiment. It stands for 1 cm² of a "
        "real screen behind an electron biprism: %6 mm wide and %7 mm high. Each white dot is "
        "one electron that hit the screen.</p>"
        "<h3>The biprism</h3>"
        "<p>The biprism is a thin charged wire between two earthed plates. The electron's wave "
        "passes on both sides of the wire, and the wire's field bends the two parts towards "
        "each other, so that they overlap on the screen.</p>"
        "<h3>The pattern</h3>"
        "<p>Each electron goes through the biprism as a wave along two paths at once. Behind it "
        "the two waves overlap: where they add up, electrons arrive often; where they cancel, "
        "rarely. This two-beam interference makes %1 bright and dark stripes (fringe periods) "
        "across the screen, one every %8 mm. Counting the half stripes at the two edges, there "
        "are %9 bright stripes and %1 dark ones.</p>"
        "<p>The fringes' visibility is %10 (%2 %): (I<sub>max</sub> − I<sub>min</sub>) / "
        "(I<sub>max</sub> + I<sub>min</sub>) = %10. A bright stripe gets %11 times, a dark "
        "stripe %12 times the average number of electrons, so bright stripes are %13 times as "
        "bright as dark ones. The dark stripes are not black because the source of the "
        "electrons is not a point: waves from different points of it make patterns that are a "
        "little shifted, and together they wash the dark stripes partly out (partial "
        "coherence).</p>"
        "<p>Where a single electron lands is random: one dot tells you nothing about the "
        "pattern. Only many random hits, each more likely where the wave is strong, build up "
        "the fringes. With ten electrons you see no pattern, with a few thousand the stripes "
        "are clear.</p>"
        "<p>There is never more than one electron in the apparatus at a time. Even at %4 "
        "electrons per second they are on average %14 µs apart, and each one spends only a few "
        "nanoseconds on its way through the microscope. So each dot is one electron on its "
        "own, arriving at one place at random, and yet the pattern builds up.</p>"
        "<h3>The controls</h3>"
        "<ul>"
        "<li><b>Run</b> starts a steady stream of electrons; <b>Stop</b> stops it.</li>"
        "<li><b>Add 1 el.</b> sends a single electron.</li>"
        "<li><b>Step</b> sends one second's worth of electrons at once; the time moves on by "
        "one second.</li>"
        "<li><b>Clear</b> wipes the screen and sets the time back to 0; a running stream goes "
        "on.</li>"
        "<li>The small <b>arrow button</b> beside <i>Electron flux</i> raises (upper half) or "
        "lowers (lower half) the flux: how many electrons reach 1 cm² each second, from %3 to "
        "%4. Hold it down to change the flux quickly.</li>"
        "<li><i>Time</i> shows the simulated seconds since the last Clear.</li>"
        "</ul>"
        "<h3>Keys</h3>"
        "<ul>"
        "<li><b>Tab</b> and <b>Shift+Tab</b> move between the buttons Run, Clear, Stop, "
        "Add 1 el. and Step.</li>"
        "<li><b>Enter</b> or <b>Space</b> presses the button that has the focus.</li>"
        "<li>The <b>arrow keys</b> move the focus along all controls, the arrow button "
        "included, which Tab skips. On the arrow button, <b>Up</b> or <b>Space</b> raises the "
        "flux and <b>Down</b> lowers it.</li>"
        "%5"
        "<li><b>Menu key</b>, <b>Shift+F10</b> or a right click on the screen opens the menu "
        "with all of these, saving a picture for printing and About.</li>"
        "</ul>"
        "<h3>The intensity profile</h3>"
        "<p>The profile window counts the electrons in narrow strips across the screen and "
        "draws the counts as bars: where the bars are high, many electrons arrived. A bar's "
        "height is its count per millimetre of the screen, so the narrower strips at the two "
        "edges stand as high as the others; below the bars is the position on the screen in "
        "mm. The curve is what the theory expects for the same number of electrons. The more "
        "electrons, the closer the bars come to the curve. Its buttons copy the plot, save it "
        "as a picture, and save the counts as a table for a spreadsheet.</p>"
        "<p>The visibility measured from the hits is shown with its uncertainty, for example "
        "0.79 ± 0.02: the ± is one standard error, so the true value lies within it about 68 "
        "times in 100. With only a few electrons, chance alone can make stripes that are not "
        "there: until the hits show fringes that chance alone would make less than once in a "
        "hundred times, the window gives no number but says that no fringes are detectable "
        "yet.</p>"
        "<h3>The build-up series</h3>"
        "<p>Build-up series in the screen's menu takes pictures of one screen as it fills, at "
        "electron counts you choose, rising: by default 10, 100, 3000, 20000 and 70000, as in "
        "the famous pictures of this experiment. Start clears the screen and runs at the flux "
        "you set; each picture is taken the moment the screen holds exactly that many "
        "electrons, and the stream stops after the last. The pictures then stand side by side "
        "in a window, from where you can save them as one picture, or for printing. Stop, "
        "Clear or a maximise during a series ends it: the pictures taken so far still open "
        "side by side.</p>")
        .arg(Fringes)
        .arg(ModulationPercent)
        .arg(kMinFlux)
        .arg(kMaxFlux)
        .arg(ShortcutLines(Window))
        .arg(Decimal(WidthMm, 1))
        .arg(Decimal(HeightMm, 1))
        .arg(Decimal(WidthMm / Fringes, 2))
        .arg(Fringes + 1)
        .arg(Decimal(Modulation, 1))
        .arg(Decimal(1 + Modulation, 1))
        .arg(Decimal(1 - Modulation, 1))
        .arg(static_cast<int>(std::lround((1 + Modulation) / (1 - Modulation))))
        .arg(SpacingUs, 0, 'f', 0);
}

QString HelpText(const QWidget& Window)
{
    return ExperimentHelpText(Window) + SetupHelpText();
}

void ShowHelp(QWidget* Window)
{
    auto* Dialog = Window->findChild<QDialog*>(QLatin1String(kDialogName));
    if (!Dialog) {
        Dialog = new QDialog(Window);
        Dialog->setObjectName(QLatin1String(kDialogName));
        Dialog->setModal(false);
        auto* Text = new QTextBrowser(Dialog);
        Text->setObjectName(QStringLiteral("HelpText"));
        // The shortcuts' names come from Window's actions, retranslated by the time the dialog
        // hears of the new language from Window.
        const auto Retranslate = [Dialog, Text, Window] {
            //: The help window's title.
            Dialog->setWindowTitle(QCoreApplication::translate("HelpDialog", "Velmora Help"));
            Text->setAccessibleName(QCoreApplication::translate("HelpDialog", "Help"));
            Text->setHtml(HelpText(*Window));
        };
        Retranslate();
        RetranslateOnLanguageChange(Dialog, Retranslate);
        auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, Dialog);
        QObject::connect(Buttons, &QDialogButtonBox::rejected, Dialog, &QDialog::close);
        auto* Layout = new QVBoxLayout(Dialog);
        Layout->addWidget(Text);
        Layout->addWidget(Buttons);
        Dialog->resize(kDialogSize);
        // Shorter on a small screen: the text scrolls.
        FitOnScreen(*Dialog);
    }
    Dialog->show();
    Dialog->raise();
    Dialog->activateWindow();
}
