// SPDX-License-Identifier: GPL-3.0-or-later
// The help's sections on the experiment setup: each experiment has one, says what to expect in
// the numbers the program uses, and ends with a question for the class; the help shows them
// after the standard experiment's sections and lists Ctrl+E.
#include "tools/setup/SetupHelp.h"
#include "GuiTestSupport.h"
#include "tools/help/HelpDialog.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>

namespace {

// The help's setup part as a reader sees it: the text between one heading and the next.
QString Section(const QString& Heading)
{
    QTextDocument Document;
    Document.setHtml(SetupHelpText());
    const QString Plain = Document.toPlainText();
    const qsizetype Start = Plain.indexOf(Heading + '\n');
    if (Start < 0)
        return {};
    static const QStringList Headings { "One beam blocked", "Which way?", "The biprism voltage",
        "Coherence: the source's size", "Random arrival times" };
    qsizetype End = Plain.size();
    for (const QString& Next : Headings) {
        const qsizetype At = Plain.indexOf(Next + '\n', Start + Heading.size());
        if (At > Start && At < End)
            End = At;
    }
    return Plain.mid(Start, End - Start).simplified();
}

} // namespace

class SetupHelpTest : public QObject {
    Q_OBJECT

private slots:
    void EachExperimentHasItsSection_data();
    void EachExperimentHasItsSection();
    void HelpShowsThemAfterTheStandardExperiment();
};

void SetupHelpTest::EachExperimentHasItsSection_data()
{
    QTest::addColumn<QString>("Heading");
    QTest::addColumn<QStringList>("Phrases");
    QTest::newRow("blocked beam")
        << "One beam blocked"
        << QStringList { "half as many electrons", "no fringes", "uniform across the screen",
               "both beams together bring 0.2 times the average number of electrons, one beam "
               "alone 0.5 times",
               "does opening the second path give more electrons or fewer?" };
    QTest::newRow("which way") << "Which way?"
                               << QStringList { "All the electrons arrive", "fringes are gone" };
    QTest::newRow("voltage") << "The biprism voltage"
                             << QStringList { "separation d grows in proportion to the voltage",
                                    "The fringe spacing is λ·L/d", "shrinks as the voltage grows",
                                    "4 fringes 3.45 mm apart", "8 fringes 1.72 mm apart",
                                    "stays inside the region where the two beams overlap" };
    QTest::newRow("coherence") << "Coherence: the source's size"
                               << QStringList { "the larger the source, the paler the stripes",
                                      "washes them out" };
    QTest::newRow("random arrivals")
        << "Random arrival times" << QStringList { "Poisson process", "Add 1 el. still sends" };
}

// What the section says, and that its last paragraph is the question for the class.
void SetupHelpTest::EachExperimentHasItsSection()
{
    QFETCH(QString, Heading);
    QFETCH(QStringList, Phrases);
    const QString Text = Section(Heading);
    QVERIFY2(!Text.isEmpty(), qPrintable(Heading));
    for (const QString& Phrase : Phrases)
        QVERIFY2(Text.contains(Phrase), qPrintable(Phrase + " in: " + Text));
    static const QRegularExpression Question(QStringLiteral("For the class: .+\\?$"));
    QVERIFY2(Question.match(Text).hasMatch(), qPrintable(Text));
}

void SetupHelpTest::HelpShowsThemAfterTheStandardExperiment()
{
    TQuietForm Quiet;
    const QString Help = HelpText(Quiet.Form);
    QVERIFY(Help.endsWith(SetupHelpText()));
    QVERIFY(Help.indexOf(QStringLiteral("<h3>Experiments</h3>"))
        > Help.indexOf(QStringLiteral("<h3>The build-up series</h3>")));
    QVERIFY(Help.contains(QStringLiteral("<li><b>Ctrl+E</b>: Experiment\u00A0setup</li>")));
}

QTEST_MAIN(SetupHelpTest)
#include "SetupHelpTest.moc"
