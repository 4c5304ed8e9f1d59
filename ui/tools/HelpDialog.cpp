// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpDialog.h"

#include "ArrivalSampler.h"
#include "Experiment.h"
#include "FluxLadder.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QTextBrowser>
#include <QVBoxLayout>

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

} // namespace

QString HelpText(const QWidget& Window)
{
    const int Fringes = TExperiment::kFringeCount;
    const int ModulationPercent = static_cast<int>(TArrivalSampler::kModulation * 100 + 0.5);
    return QStringLiteral(
        "<h3>What you see</h3>"
        "<p>The black area is the detection screen of the experiment. It stands for 1 cm² of a "
        "real screen behind an electron biprism. Each white dot is one electron that hit the "
        "screen.</p>"
        "<h3>The pattern</h3>"
        "<p>Each electron goes through the biprism as a wave along two paths at once. Behind it "
        "the two waves overlap: where they add up, electrons arrive often; where they cancel, "
        "rarely. This two-beam interference makes %1 bright and dark stripes (fringes) across "
        "the screen, and the chance of a hit swings by %2 % between a bright and a dark "
        "stripe.</p>"
        "<p>Where a single electron lands is random: one dot tells you nothing about the "
        "pattern. Only many random hits, each more likely where the wave is strong, build up "
        "the fringes. With ten electrons you see no pattern, with a few thousand the stripes "
        "are clear.</p>"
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
        "</ul>")
        .arg(Fringes)
        .arg(ModulationPercent)
        .arg(kMinFlux)
        .arg(kMaxFlux)
        .arg(ShortcutLines(Window));
}

void ShowHelp(QWidget* Window)
{
    auto* Dialog = Window->findChild<QDialog*>(QLatin1String(kDialogName));
    if (!Dialog) {
        Dialog = new QDialog(Window);
        Dialog->setObjectName(QLatin1String(kDialogName));
        Dialog->setWindowTitle(QStringLiteral("Velmora Help"));
        Dialog->setModal(false);
        auto* Text = new QTextBrowser(Dialog);
        Text->setObjectName(QStringLiteral("HelpText"));
        Text->setAccessibleName(QStringLiteral("Help"));
        Text->setHtml(HelpText(*Window));
        auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, Dialog);
        QObject::connect(Buttons, &QDialogButtonBox::rejected, Dialog, &QDialog::close);
        auto* Layout = new QVBoxLayout(Dialog);
        Layout->addWidget(Text);
        Layout->addWidget(Buttons);
        Dialog->resize(kDialogSize);
    }
    Dialog->show();
    Dialog->raise();
    Dialog->activateWindow();
}
