// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetupHelp.h"

#include "ExperimentSetup.h"
#include "ScreenGeometry.h"
#include "tools/help/HelpMarkup.h"

#include <QCoreApplication>
#include <QString>

namespace {

// The texts a person reads, in their own translation context.
struct SetupHelp {
    // Gives the struct a static tr() whose lookups use the context "SetupHelp", so translations
    // are found by that name together with the source text. Renaming the context, or changing even
    // one word of the long help string, makes Qt miss the existing translation and show the source
    // text instead.
    Q_DECLARE_TR_FUNCTIONS(SetupHelp)
};

} // namespace

// Translates the help as one string, fills its six placeholders and only then hands the finished
// text to KeepBoldTogether. Each arg() call replaces the lowest-numbered placeholder still left,
// so the order of the calls must follow the numbers: dark stripe, single beam, standard fringe
// count and spacing, then count and spacing at twice the voltage. A translation may move the
// placeholders around but has to keep their numbers. The numbers come from the setup and the
// screen geometry, so the prose follows when the defaults change.
QString SetupHelpText()
{
    // Left at its defaults, which stand for the standard experiment. Its modulation V gives the
    // dark stripe's level as 1 - V of the average: a V of 0.9 would print 0.1.
    const TExperimentSetup Standard;
    // Only the beams differ from the standard setup; the other fields keep their defaults. The
    // left beam stands for either one, since the text quotes a single share for both. Naming the
    // field this way needs TExperimentSetup to stay an aggregate, without constructors of its own.
    const TExperimentSetup OneBeam { .Beams = TBeams::LeftOnly };
    // Also doubled for the sentence on twice the voltage, because the count grows in proportion to
    // it: a default of 5 would read 5 and 10. Both go in as plain numbers, not through %n, so a
    // translation gets no plural form chosen by the count.
    const int Fringes = TExperimentSetup::kDefaultFringeCount;
    // Uses the same layout size as the panel's voltage list, so both quote the same spacing for
    // the standard voltage. The spacing at twice the voltage is this value halved, not a second
    // call, which holds as long as the period is the inverse of the count: 3.00 mm would become
    // 1.50 mm.
    const double SpacingMm = TScreenGeometry::FringePeriodMm(
        TScreenGeometry::kLayoutWidth, TScreenGeometry::kLayoutHeight, Fringes);
    //: The help's sections on the experiment setup. "For the class" introduces a question a
    //: teacher can ask the students. λ is the electrons' wavelength, L the distance from the
    //: two virtual sources to the screen, d their separation.
    return KeepBoldTogether(SetupHelp::tr(
        "<h3>Experiments</h3>"
        "<p><b>Experiment setup…</b> in the screen's menu opens a small panel where you block a "
        "beam, mark the electrons' paths, change the biprism voltage or the source's size, or "
        "let the electrons arrive at random times. A change counts from the next electron on: "
        "the dots already there stay until Clear, so one screen can hold two setups, one after "
        "the other. The profile window then names the setups its electrons came from, and its "
        "<b>Keep as reference</b> holds the histogram as it stands as an outline, through Clear "
        "and changes of the setup, to compare the next run against. <b>Standard setup</b> puts "
        "everything back.</p>"
        "<h4>One beam blocked</h4>"
        "<p>Choose <i>Left beam only</i> or <i>Right beam only</i> and run. About half as many "
        "electrons arrive as with both beams, and there are no fringes: they spread evenly "
        "over the screen. The blocker stops every electron it catches, half of them; those "
        "that pass came along one path only, and a single wave has nothing to interfere with. "
        "(The program idealises the single beam as uniform across the screen.) At a dark "
        "stripe both beams together bring %1 times the average number of electrons, one beam "
        "alone %2 times.</p>"
        "<p><i>For the class:</i> Where the dark stripes are, does opening the second path give "
        "more electrons or fewer?</p>"
        "<h4>Which way?</h4>"
        "<p>Choose <i>Both beams, marked by a which-way detector</i>. All the electrons arrive, "
        "as many as with both beams open, but the fringes are gone. Each electron now carries a "
        "mark of the side it passed, so the two paths can be told apart, and paths that can be "
        "told apart do not interfere: the two beams' electrons simply add up.</p>"
        "<p><i>For the class:</i> Nothing stops the electrons, yet the stripes vanish. What has "
        "changed?</p>"
        "<h4>The biprism voltage</h4>"
        "<p>Choose a voltage: the higher it is, the more fringes, closer together. The wire's "
        "field bends each beam by an angle that grows with the voltage, so the two virtual "
        "sources the beams seem to come from lie farther apart: their separation d grows in "
        "proportion to the voltage. The fringe spacing is λ·L/d, magnified onto the screen by "
        "the lenses, so it shrinks as the voltage grows: at the standard voltage there are %3 "
        "fringes %4 mm apart, at twice the voltage "
        "%5 fringes %6 mm apart. The screen always stays inside the region where the two beams "
        "overlap.</p>"
        "<p><i>For the class:</i> If we double the voltage, how far apart are the stripes?</p>"
        "<h4>Coherence: the source's size</h4>"
        "<p>Choose a source size. A point source makes fringes whose dark stripes are black "
        "(visibility 1.0); the larger the source, the paler the stripes, until a very large "
        "source washes them out altogether (0). Each point of the source makes its own pattern, "
        "a little shifted from its neighbours'; the more these are spread, the more the bright "
        "stripes of some fill the dark stripes of others. The visibility in the profile window "
        "measures it. (In a real microscope the washing-out also grows with the voltage; here "
        "the two are set apart, so you change one at a time.)</p>"
        "<p><i>For the class:</i> With a source so large that the fringes are gone, would "
        "waiting for more electrons bring them back?</p>"
        "<h4>Random arrival times</h4>"
        "<p>Choose <i>Random</i> under Arrival times, set a low flux and run. The electrons no "
        "longer come at a steady beat: sometimes two close together, sometimes a long pause. "
        "Each leaves the source on its own, at a moment nothing decides in advance: a Poisson "
        "process. Each one appears on the screen at its own moment; the number in one second is "
        "random, on average the flux. <b>Add 1 el.</b> still sends exactly one.</p>"
        "<p><i>For the class:</i> If the electrons come one by one at random times, how can "
        "the stripes still build up?</p>")
                                .arg(HelpDecimal(1 - Standard.DetectedModulation(), 1))
                                .arg(HelpDecimal(OneBeam.DetectedShare(), 1))
                                .arg(Fringes)
                                .arg(HelpDecimal(SpacingMm, 2))
                                .arg(2 * Fringes)
                                .arg(HelpDecimal(SpacingMm / 2, 2)));
}
