// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment setup where the teacher reads it: its words, the profile window's title,
// summary, theory curve and legend, the projector view, the saved pictures' captions and text
// chunks, and the profile's files. The standard setup adds nothing anywhere.
#include "tools/setup/SetupDescription.h"
#include "GuiTestSupport.h"
#include "ProfiledForm.h"
#include "ScreenGeometry.h"
#include "ScriptedChooser.h"
#include "tools/export/PrintablePicture.h"
#include "tools/profile/ProfileWindow.h"
#include "tools/projector/ProjectorView.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(TExperimentSetup)
Q_DECLARE_METATYPE(std::vector<TSetupShare>)
Q_DECLARE_METATYPE(QList<TExperimentSetup>)

namespace {

const double kScreenWidthMm = TScreenGeometry::WidthMm(777, 409);
const TExperimentSetup kStandard;
const TExperimentSetup kLeftOnly { .Beams = TBeams::LeftOnly };
const TExperimentSetup kRightOnly { .Beams = TBeams::RightOnly };
const TExperimentSetup kMarked { .Beams = TBeams::BothMarked };

// The main window with its profile window, both shown; the setups go to the window's handler
// as the panel hands them on.
struct TSetupsForm : TProfiledForm {
    // Each setup in turn, with a Step under each.
    void StepUnder(const QList<TExperimentSetup>& Setups)
    {
        for (const TExperimentSetup& Setup : Setups) {
            Form.ExperimentSetupChosen(Setup);
            Click("StepBtn");
        }
    }
    std::int64_t CountOf(std::size_t Share) const { return Form.Tally().Shares().at(Share).Count; }
};

QString Electrons(std::int64_t Count)
{
    return QString::fromStdString(ElectronCountText(Count));
}

// The profile as it stands, by its own command to copy it (which redraws it first).
void BringUp(TProfileWindow& Window)
{
    Find<QAction>(Window, "CopyPlotAction")->trigger();
}

} // namespace

class SetupDescriptionTest : public QObject {
    Q_OBJECT

private slots:
    void ScreenTextNamesWhatDiffers_data();
    void ScreenTextNamesWhatDiffers();
    void ProfileTitleAndSummaryNameTheSetups_data();
    void ProfileTitleAndSummaryNameTheSetups();
    void TheoryCurveAddsEachSetupsPattern_data();
    void TheoryCurveAddsEachSetupsPattern();
    void VisibilityIsMeasuredAgainstTheSetupsModulation();
    void NoFringesExpectedIsNotAskedToWait();
    void SavedPicturesNameTheSetup_data();
    void SavedPicturesNameTheSetup();
    void ProfileFilesNameTheSetup();
    void ProjectorViewNamesTheSetup();
};

void SetupDescriptionTest::ScreenTextNamesWhatDiffers_data()
{
    QTest::addColumn<std::vector<TSetupShare>>("Shares");
    QTest::addColumn<TExperimentSetup>("Current");
    QTest::addColumn<QString>("Text");
    const TExperimentSetup Everything { TBeams::BothMarked, 6, 0.5, TArrivalTiming::Random };
    QTest::newRow("empty screen, standard") << std::vector<TSetupShare> {} << kStandard << "";
    QTest::newRow("standard electrons")
        << std::vector<TSetupShare> { { kStandard, 100 } } << kStandard << "";
    QTest::newRow("empty screen, left only")
        << std::vector<TSetupShare> {} << kLeftOnly << "right beam blocked";
    QTest::newRow("right only") << std::vector<TSetupShare> { { kRightOnly, 50 } } << kRightOnly
                                << "left beam blocked";
    QTest::newRow("what is on the screen, not what comes next")
        << std::vector<TSetupShare> { { kMarked, 100 } } << kStandard << "which-way marked";
    QTest::newRow("everything differs")
        << std::vector<TSetupShare> { { Everything, 7 } } << Everything
        << "which-way marked, 6 fringes, coherence 0.5, random "
           "arrivals";
    QTest::newRow("2 fringes, coherence 0")
        << std::vector<TSetupShare> {} << TExperimentSetup { .FringeCount = 2, .Modulation = 0 }
        << "2 fringes, coherence 0.0";
    QTest::newRow("left then right")
        << std::vector<TSetupShare> { { kLeftOnly, 498 }, { kRightOnly, 502 } } << kRightOnly
        << "right beam blocked: 498 + left beam blocked: 502";
    QTest::newRow("standard then left")
        << std::vector<TSetupShare> { { kStandard, 1000 }, { kLeftOnly, 500 } } << kLeftOnly
        << "standard setup: 1000 + right beam blocked: 500";
    QTest::newRow("a setup without electrons is not named")
        << std::vector<TSetupShare> { { kMarked, 0 }, { kLeftOnly, 9 } } << kLeftOnly
        << "right beam blocked";
}

void SetupDescriptionTest::ScreenTextNamesWhatDiffers()
{
    QFETCH(std::vector<TSetupShare>, Shares);
    QFETCH(TExperimentSetup, Current);
    QFETCH(QString, Text);
    QCOMPARE(ScreenSetupText(Shares, Current), Text);
}

void SetupDescriptionTest::ProfileTitleAndSummaryNameTheSetups_data()
{
    QTest::addColumn<QList<TExperimentSetup>>("Setups"); // a Step under each
    QTest::addColumn<TExperimentSetup>("Next"); // chosen after them, with no electron yet
    QTest::addColumn<QString>("Named"); // %1, %2: the shares' counts
    QTest::newRow("standard") << QList { kStandard } << kStandard << "";
    QTest::newRow("empty screen, which-way marked")
        << QList<TExperimentSetup> {} << kMarked << "which-way marked";
    QTest::newRow("left only") << QList { kLeftOnly } << kLeftOnly << "right beam blocked";
    QTest::newRow("left only, right chosen, no electron yet")
        << QList { kLeftOnly } << kRightOnly << "right beam blocked";
    QTest::newRow("left only, then right only") << QList { kLeftOnly, kRightOnly } << kRightOnly
                                                << "right beam blocked: %1 + left beam blocked: %2";
    QTest::newRow("random arrivals, 8 fringes")
        << QList { TExperimentSetup { .FringeCount = 8, .Timing = TArrivalTiming::Random } }
        << kStandard << "8 fringes, random arrivals";
}

// The title ends in the count and, for any other setup, the setups; the summary's line under it
// names them, and the summary a screen reader hears says the same.
void SetupDescriptionTest::ProfileTitleAndSummaryNameTheSetups()
{
    QFETCH(QList<TExperimentSetup>, Setups);
    QFETCH(TExperimentSetup, Next);
    QFETCH(QString, Named);
    TSetupsForm Profiled;
    Profiled.StepUnder(Setups);
    Profiled.Form.ExperimentSetupChosen(Next);
    if (Named.contains(QLatin1String("%1")))
        Named = Named.arg(Profiled.CountOf(0)).arg(Profiled.CountOf(1));
    BringUp(*Profiled.Window);
    const QString Count = Electrons(Profiled.Form.Tally().Count());
    const QString Base = QStringLiteral("Velmora — intensity profile — ") + Count;
    QCOMPARE(Profiled.Window->windowTitle(), Named.isEmpty() ? Base : Base + " — " + Named);
    QCOMPARE(Profiled.Plot().SetupLine(), Named);
    const QString Summary = Profiled.Plot().Summary();
    QVERIFY2(Summary.startsWith(Count + " · "), qPrintable(Summary));
    const QString Period = Profiled.Plot().PeriodLine();
    const QString Measured = Period.isEmpty() ? Summary : Summary + " · " + Period;
    QCOMPARE(Profiled.Window->SummaryText(), Named.isEmpty() ? Measured : Measured + " · " + Named);
    // Back to a screen of the standard setup alone: nothing is named.
    Profiled.Click("Clear_BTN");
    Profiled.Form.ExperimentSetupChosen(kStandard);
    BringUp(*Profiled.Window);
    QCOMPARE(Profiled.Window->windowTitle(), QString("Velmora — intensity profile — 0 electrons"));
    QVERIFY(Profiled.Plot().SetupLine().isEmpty());
}

void SetupDescriptionTest::TheoryCurveAddsEachSetupsPattern_data()
{
    QTest::addColumn<QList<TExperimentSetup>>("Setups"); // a Step under each, at flux 1000
    QTest::addColumn<QString>("Legend");
    QTest::newRow("standard") << QList { kStandard }
                              << "theory (N/W)·(1 + 0.8·cos(2π·4·(x − W/2)/W))";
    QTest::newRow("6 fringes, coherence 0.5")
        << QList { TExperimentSetup { .FringeCount = 6, .Modulation = 0.5 } }
        << "theory (N/W)·(1 + 0.5·cos(2π·6·(x − W/2)/W))";
    QTest::newRow("3 fringes") << QList { TExperimentSetup { .FringeCount = 3 } }
                               << "theory (N/W)·(1 + 0.8·cos(2π·3·(x − W/2)/W))";
    QTest::newRow("which-way marked") << QList { kMarked } << "theory N/W: no fringes";
    QTest::newRow("left only, then right only") << QList { kLeftOnly,
        kRightOnly } << "theory: each setup's pattern for its electrons, added";
    QTest::newRow("standard, then left only") << QList { kStandard,
        kLeftOnly } << "theory: each setup's pattern for its electrons, added";
}

// The curve is, at every point, the sum over the screen's setups of
// (Nᵢ/W)·(1 + Vᵢ·cos(2π·Fᵢ·(x − W/2)/W)), the bright zero order in the middle,
// with each setup's electrons Nᵢ, detected modulation Vᵢ and fringe count Fᵢ, worked out here
// from the shares; the expected counts add up to the electrons.
void SetupDescriptionTest::TheoryCurveAddsEachSetupsPattern()
{
    QFETCH(QList<TExperimentSetup>, Setups);
    QFETCH(QString, Legend);
    TSetupsForm Profiled;
    SetFlux(Profiled.Form, 1000);
    Profiled.StepUnder(Setups);
    BringUp(*Profiled.Window);
    const std::vector<TSetupShare>& Shares = Profiled.Form.Tally().Shares();
    QCOMPARE(Shares.size(), std::size_t(Setups.size()));
    const auto Expected = [&](double X) {
        double Sum = 0;
        for (const TSetupShare& Share : Shares)
            Sum += Share.Count / kScreenWidthMm
                * (1
                    + Share.Setup.DetectedModulation()
                        * std::cos(2 * M_PI * Share.Setup.FringeCount * (X - kScreenWidthMm / 2)
                            / kScreenWidthMm));
        return Sum;
    };
    const std::vector<QPointF>& Curve = Profiled.Window->PlottedTheory();
    QVERIFY(!Curve.empty());
    const double Top = Expected(kScreenWidthMm / 2);
    for (const QPointF& Point : Curve)
        QVERIFY2(std::abs(Point.y() - Expected(Point.x())) < 1e-9 * Top,
            qPrintable(QStringLiteral("%1 per mm at %2 mm").arg(Point.y()).arg(Point.x())));
    double Theory = 0;
    for (const TProfileBar& Bar : Profiled.Window->PlottedBars())
        Theory += Bar.Theory;
    QVERIFY(std::abs(Theory - static_cast<double>(Profiled.Form.Tally().Count())) < 1e-6);

    const QString Values = Profiled.Plot().TheoryValues();
    if (Shares.size() > 1)
        QCOMPARE(Values,
            QStringLiteral("N = %1 + %2 electrons, W = 13.8 mm")
                .arg(Shares[0].Count)
                .arg(Shares[1].Count));
    else
        QCOMPARE(Values, QStringLiteral("N = %1 electrons, W = 13.8 mm").arg(Shares[0].Count));
    QCOMPARE(Profiled.Window->TheoryLegend(), Legend);
}

// 20000 electrons at coherence 0.5: the summary compares the measured visibility with 0.50, and
// the measurement lies within 5 standard errors of it (a false alarm about once in 1.7 million).
void SetupDescriptionTest::VisibilityIsMeasuredAgainstTheSetupsModulation()
{
    TSetupsForm Profiled;
    SetFlux(Profiled.Form, 10000);
    Profiled.StepUnder({ TExperimentSetup { .Modulation = 0.5 } });
    Profiled.Click("StepBtn");
    BringUp(*Profiled.Window);
    const TVisibility Measured = Profiled.Form.Tally().Visibility(4);
    QCOMPARE(Measured.Theory, 0.5);
    QVERIFY(Measured.Detectable());
    QVERIFY2(std::abs(Measured.Value - 0.5) < 5 * Measured.StandardError,
        qPrintable(QString::number(Measured.Value)));
    QVERIFY2(Profiled.Plot().Summary().endsWith(QLatin1String("(theory 0.50)")),
        qPrintable(Profiled.Plot().Summary()));
}

// A screen of a setup without fringes, one hit in every column: the phases are as even as they
// can be, so no fringes are detectable, and none will be; the summary does not say "yet".
void SetupDescriptionTest::NoFringesExpectedIsNotAskedToWait()
{
    THitTally Tally;
    Tally.Reset(kScreenWidth);
    Tally.UseSetup(kMarked);
    for (int X = 0; X < kScreenWidth; ++X)
        Tally.Add({ X, 0 });
    TExperiment Experiment;
    Experiment.Reset(1);
    QWidget Owner;
    TProfileWindow Window(Owner, Tally, Experiment);
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    QCOMPARE(Window.SummaryText(),
        QStringLiteral("777 electrons · no fringes (none expected) · which-way marked"));
}

void SetupDescriptionTest::SavedPicturesNameTheSetup_data()
{
    QTest::addColumn<QString>("Action");
    QTest::addColumn<QList<TExperimentSetup>>("Setups"); // a Step under each
    QTest::addColumn<QString>("Named"); // %1, %2: the shares' counts
    for (const char* Action : { "SavePictureAction", "SavePrintablePictureAction" }) {
        const QString Row = QLatin1String(Action).chopped(6);
        QTest::addRow("%s, standard", qPrintable(Row)) << Action << QList { kStandard } << "";
        QTest::addRow("%s, which-way marked", qPrintable(Row))
            << Action << QList { kMarked } << "which-way marked";
        QTest::addRow("%s, left then right", qPrintable(Row))
            << Action << QList { kLeftOnly, kRightOnly }
            << "right beam blocked: %1 + left beam blocked: %2";
    }
}

// The description chunk is the caption with the setups after it, a chunk of their own names
// them, and the printed caption strip is the one for that caption; for the standard setup
// neither has a word more, and there is no such chunk.
void SetupDescriptionTest::SavedPicturesNameTheSetup()
{
    QFETCH(QString, Action);
    QFETCH(QList<TExperimentSetup>, Setups);
    QFETCH(QString, Named);
    TSetupsForm Profiled;
    Profiled.StepUnder(Setups);
    if (Named.contains(QLatin1String("%1")))
        Named = Named.arg(Profiled.CountOf(0)).arg(Profiled.CountOf(1));
    QTemporaryDir Folder;
    const QString Path = Folder.filePath(QStringLiteral("picture.png"));
    TScriptedChooser Chooser(Path);
    Find<QAction>(Profiled.Form, qPrintable(Action))->trigger();

    const QImage Saved(Path, "PNG");
    QVERIFY(!Saved.isNull());
    const std::int64_t Count = Profiled.Form.Tally().Count();
    const QString Readouts = Electrons(Count) + " · " + Profiled.Text("Label2").simplified() + " · "
        + Profiled.Text("Label3").simplified() + " · screen 1 cm²";
    const QString Caption = Named.isEmpty() ? Readouts : Readouts + " · " + Named;
    QCOMPARE(Saved.text(QStringLiteral("Description")), Caption);
    QCOMPARE(Saved.textKeys().contains(QStringLiteral("Experiment setup")), !Named.isEmpty());
    QCOMPARE(Saved.text(QStringLiteral("Experiment setup")), Named);
    if (Action == QLatin1String("SavePrintablePictureAction")) {
        const QImage& Screen = Profiled.Screen();
        const QImage Expected = PrintablePicture(Screen, Caption);
        QCOMPARE(Saved.size(), Expected.size());
        QCOMPARE(Saved.convertToFormat(QImage::Format_RGB32)
                     .copy(0, Screen.height(), Saved.width(), Saved.height() - Screen.height()),
            Expected.convertToFormat(QImage::Format_RGB32)
                .copy(0, Screen.height(), Saved.width(), Saved.height() - Screen.height()));
    }
}

// Save plot's chunks and Save data's comment lines name a setup other than the standard one.
void SetupDescriptionTest::ProfileFilesNameTheSetup()
{
    TSetupsForm Profiled;
    Profiled.StepUnder({ TExperimentSetup { .FringeCount = 6, .Modulation = 0.2 } });
    QTemporaryDir Folder;
    {
        TScriptedChooser Chooser(Folder.filePath(QStringLiteral("plot.png")));
        Find<QAction>(*Profiled.Window, "SavePlotAction")->trigger();
    }
    const QImage Plot(Folder.filePath(QStringLiteral("plot.png")), "PNG");
    QCOMPARE(Plot.text(QStringLiteral("Experiment setup")), QString("6 fringes, coherence 0.2"));
    QVERIFY(Plot.text(QStringLiteral("Description")).endsWith(" · 6 fringes, coherence 0.2"));
    {
        TScriptedChooser Chooser(Folder.filePath(QStringLiteral("data.csv")));
        Find<QAction>(*Profiled.Window, "SaveDataAction")->trigger();
    }
    QFile Data(Folder.filePath(QStringLiteral("data.csv")));
    QVERIFY(Data.open(QIODevice::ReadOnly));
    const QStringList Lines = QString::fromUtf8(Data.readAll()).split('\n');
    // A comment line holds no comma, so a spreadsheet keeps it in one cell.
    QVERIFY2(Lines.contains("# setup: 6 fringes; coherence 0.2"), qPrintable(Lines.join('\n')));
}

void SetupDescriptionTest::ProjectorViewNamesTheSetup()
{
    TQuietForm Quiet;
    Quiet.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
    TProjectorView* View = ShowProjectorView(Quiet.Form);
    QVERIFY(QTest::qWaitForWindowExposed(View));
    QTRY_COMPARE(View->ShownReadouts().Count, QString("0 electrons"));
    Quiet.Form.ExperimentSetupChosen(kMarked);
    QTRY_COMPARE(View->ShownReadouts().Count, QString("0 electrons · which-way marked"));
    Quiet.Click("StepBtn");
    QTRY_COMPARE(View->ShownReadouts().Count, QString("100 electrons · which-way marked"));
    Quiet.Click("Clear_BTN");
    Quiet.Form.ExperimentSetupChosen(kStandard);
    QTRY_COMPARE(View->ShownReadouts().Count, QString("0 electrons"));
    View->close();
}

QTEST_MAIN(SetupDescriptionTest)
#include "SetupDescriptionTest.moc"
