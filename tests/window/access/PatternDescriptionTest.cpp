// SPDX-License-Identifier: GPL-3.0-or-later
// The detection screen's part "Pattern", as a screen reader finds and hears it: its description
// follows the stages a model twin decides from the same hits, through scattered dots to clear
// stripes with both beams and to evenly spread dots with one blocked, and its changes are
// announced at most once per quiet period, the last one always, on the accessibility bridge
// and on the signal a web page's live region hears.
#include "GuiTestSupport.h"
#include "ScreenGeometry.h"
#include "access/PatternAnnouncer.h"
#include "access/PatternWords.h"
#include "base/DesignFont.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QElapsedTimer>

#include <vector>

namespace {

// A description change of the pattern, with the time it came.
struct THeard {
    qint64 AtMs;
    QString Description;
};
std::vector<THeard> Heard;
QElapsedTimer SinceListening;

void RecordHeard(QAccessibleEvent* Event)
{
    QAccessibleInterface* Source = Event->accessibleInterface();
    if (Event->type() == QAccessible::DescriptionChanged && Source && !Source->object()
        && Source->role() == QAccessible::StaticText)
        Heard.push_back({ SinceListening.elapsed(), Source->text(QAccessible::Description) });
}

// Switches the platform's accessibility on, as an assistive tool does, and records what it
// would hear; Works() is false where the platform has none.
class TListening {
public:
    TListening()
    {
        Platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!Platform)
            return;
        Platform->setActive(true);
        Heard.clear();
        SinceListening.start();
        QAccessible::installUpdateHandler(RecordHeard);
    }
    ~TListening()
    {
        if (!Platform)
            return;
        QAccessible::installUpdateHandler(nullptr);
        Platform->setActive(false);
    }
    bool Works() const { return Platform; }

private:
    QPlatformAccessibility* Platform = nullptr;
};

QAccessibleInterface* PatternOf(const TForm1& Form)
{
    QAccessibleInterface* Screen
        = QAccessible::queryAccessibleInterface(Form.findChild<QWidget*>("PaintBox1"));
    return Screen && Screen->childCount() == 1 ? Screen->child(0) : nullptr;
}

TPatternAnnouncer* AnnouncerOf(const TForm1& Form)
{
    return Form.findChild<TPatternAnnouncer*>("PatternAnnouncer");
}

const double kWidthMm
    = TScreenGeometry::WidthMm(TScreenGeometry::kLayoutWidth, TScreenGeometry::kLayoutHeight);

} // namespace

class PatternDescriptionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallDesignFontSubstitute(); }

    // The pattern is told beside the count, which stays the screen's own description.
    void ThePatternIsAPartOfTheScreen()
    {
        TQuietForm Quiet;
        QAccessibleInterface* Pattern = PatternOf(Quiet.Form);
        QVERIFY(Pattern);
        QCOMPARE(Pattern->role(), QAccessible::StaticText);
        QCOMPARE(Pattern->text(QAccessible::Name), QString("Pattern"));
        QCOMPARE(Pattern->text(QAccessible::Description), QString("empty"));
        QCOMPARE(Pattern->parent()->text(QAccessible::Description),
            QString("0 electrons on the screen"));
        QCOMPARE(Pattern->parent()->indexOfChild(Pattern), 0);
    }

    void StagesFollowTheMeasurements_data()
    {
        QTest::addColumn<int>("Beams");
        QTest::addColumn<int>("Steps");
        QTest::addColumn<QStringList>("Stages");
        QTest::addColumn<QString>("Last");
        QTest::newRow("both beams")
            << int(TBeams::Both) << 8 << QStringList { "scattered", "emerging", "clear" }
            << "clear stripes: 5 bright and 4 dark, about 3.5 mm apart";
        QTest::newRow("left beam only")
            << int(TBeams::LeftOnly) << 20 << QStringList { "scattered", "even" }
            << "no stripes: the dots spread evenly";
    }

    // One measurement per Step at flux 200 (seed 1234): the description is the twin's at every
    // count, and goes through the setup's stages in order.
    void StagesFollowTheMeasurements()
    {
        QFETCH(int, Beams);
        QFETCH(int, Steps);
        QFETCH(QStringList, Stages);
        QFETCH(QString, Last);
        TQuietForm Quiet;
        TListening Listening;
        if (!Listening.Works())
            QSKIP("this platform has no accessibility support");
        TExperimentSetup Setup;
        Setup.Beams = static_cast<TBeams>(Beams);
        Quiet.Form.ExperimentSetupChosen(Setup);
        Quiet.Form.SpinButton1UpClick();
        QCOMPARE(Quiet.Form.Experiment().CurrentState().Flux, 200);
        QAccessibleInterface* Pattern = PatternOf(Quiet.Form);
        TPatternAnnouncer* Announcer = AnnouncerOf(Quiet.Form);
        QVERIFY(Announcer);

        const TFringePeriodMeter Meter(Quiet.Form.Tally().Width());
        TPatternStager Twin;
        QStringList Seen;
        // The first Add keeps the screen from starting at a stage its first Step skips.
        Quiet.Click("Add1Btn");
        for (int Step = 0; Step <= Steps; ++Step) {
            if (Step > 0)
                Quiet.Click("StepBtn");
            QTRY_VERIFY(!Announcer->MeasurementDue());
            const TPatternReading Said
                = Twin.Next(MeasurePattern(Quiet.Form.Tally(), Meter, Setup.FringeCount), kWidthMm);
            QCOMPARE(Pattern->text(QAccessible::Description), PatternDescription(Said));
            const QString Name = PatternStageName(Said.Stage);
            if (Seen.isEmpty() || Seen.last() != Name)
                Seen.append(Name);
        }
        QCOMPARE(Seen, Stages);
        QCOMPARE(Pattern->text(QAccessible::Description), Last);
        // Clear says "empty" again.
        Quiet.Click("Clear_BTN");
        QTRY_COMPARE(Pattern->text(QAccessible::Description), QString("empty"));
    }

    // Steps in quick succession change the stage faster than the quiet period: each change is
    // announced at once or when the period is over, never two within it, never one twice in a
    // row, and the stage the screen stays at is heard last, on the bridge and on the signal.
    void ChangesAreAnnouncedAtMostOncePerQuietPeriod()
    {
        constexpr int kLastHeardWithinMs
            = TPatternAnnouncer::kMeasureMs + TPatternAnnouncer::kQuietMs + 2000;
        TQuietForm Quiet;
        TListening Listening;
        if (!Listening.Works())
            QSKIP("this platform has no accessibility support");
        QAccessibleInterface* Pattern = PatternOf(Quiet.Form);
        TPatternAnnouncer* Announcer = AnnouncerOf(Quiet.Form);
        QSignalSpy Page(Announcer, &TPatternAnnouncer::Announced);
        QStringList Shown;
        Quiet.Click("Add1Btn");
        for (int Step = 0; Step < 10; ++Step) {
            QTRY_VERIFY(!Announcer->MeasurementDue());
            const QString Now = Pattern->text(QAccessible::Description);
            if (Shown.isEmpty() || Shown.last() != Now)
                Shown.append(Now);
            Quiet.Click("StepBtn");
        }
        QTRY_VERIFY(!Announcer->MeasurementDue());
        if (Shown.last() != Pattern->text(QAccessible::Description))
            Shown.append(Pattern->text(QAccessible::Description));
        QVERIFY2(Shown.size() >= 3, qPrintable(Shown.join(" | ")));
        QTRY_VERIFY_WITH_TIMEOUT(
            !Heard.empty() && Heard.back().Description == Shown.last(), kLastHeardWithinMs);

        QCOMPARE(Heard.front().Description, Shown.first());
        QCOMPARE(Page.size(), static_cast<qsizetype>(Heard.size()));
        for (std::size_t I = 0; I < Heard.size(); ++I) {
            QVERIFY2(Shown.contains(Heard[I].Description), qPrintable(Heard[I].Description));
            QCOMPARE(Page.at(static_cast<qsizetype>(I)).at(0).toString(), Heard[I].Description);
            if (I == 0)
                continue;
            QVERIFY2(Heard[I].AtMs - Heard[I - 1].AtMs >= TPatternAnnouncer::kQuietMs - 1,
                qPrintable(QString::number(Heard[I].AtMs - Heard[I - 1].AtMs)));
            QVERIFY(Heard[I].Description != Heard[I - 1].Description);
        }
    }

    // Without a screen reader or a page that listens, nothing is measured.
    void NothingIsMeasuredWithoutAListener()
    {
        TQuietForm Quiet;
        Quiet.Click("StepBtn");
        QVERIFY(!AnnouncerOf(Quiet.Form)->MeasurementDue());
        QCOMPARE(AnnouncerOf(Quiet.Form)->Description(), QString("empty"));
    }
};

QTEST_MAIN(PatternDescriptionTest)
#include "PatternDescriptionTest.moc"
