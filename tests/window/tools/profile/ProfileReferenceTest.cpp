// SPDX-License-Identifier: GPL-3.0-or-later
// Keep as reference in the intensity profile: the histogram as it stood stays as an outline
// through Clear and changes of the setup, is drawn where its bins' heights are, is named in the
// legend, and goes when removed; by its button, its shortcut and the plot's menu alike.
#include "GuiTestSupport.h"
#include "ProfiledForm.h"
#include "tools/profile/ProfileWindow.h"

#include <QAction>
#include <QtTest>

namespace {

// The profiled form with its reference command.
struct TReferenceForm : TProfiledForm {
    QPushButton& ReferenceButton() const { return *Find<QPushButton>(*Window, "ReferenceButton"); }
    // The profile as the screen stands now, as its commands see it.
    void BringUp() const { Find<QAction>(*Window, "CopyPlotAction")->trigger(); }
    // The plot area as painted, one image pixel per widget pixel.
    QImage PlotArea() const
    {
        QImage Picture = Plot().grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (Picture.size() != Plot().size())
            qFatal("the plot is grabbed at another pixel ratio");
        return Picture.copy(Plot().PlotArea());
    }
};

// Bins as pairs of their edges and counts, for comparing kept and plotted ones.
std::vector<std::tuple<double, double, std::int64_t>> Heights(const std::vector<TProfileBar>& Bars)
{
    std::vector<std::tuple<double, double, std::int64_t>> Out;
    for (const TProfileBar& Bar : Bars)
        Out.emplace_back(Bar.Left, Bar.Right, Bar.Hits);
    return Out;
}

} // namespace

class ProfileReferenceTest : public QObject {
    Q_OBJECT

private slots:
    void KeptThroughClearAndSetupChanges_data();
    void KeptThroughClearAndSetupChanges();
    void OutlineStandsAtTheKeptHeights_data();
    void OutlineStandsAtTheKeptHeights();
    void NoneUntilKept();
    void KeepsTheScreenAsItStandsNotAsLastDrawn();
};

void ProfileReferenceTest::KeptThroughClearAndSetupChanges_data()
{
    QTest::addColumn<QString>("By");
    QTest::newRow("button") << "button";
    QTest::newRow("Ctrl+R") << "shortcut";
    QTest::newRow("the plot's menu") << "menu";
}

// "Both beams" kept; then Clear, "left only", "right only": the outline is the first histogram
// all along, and the plot's scale has room for it, until Remove reference takes it away.
void ProfileReferenceTest::KeptThroughClearAndSetupChanges()
{
    QFETCH(QString, By);
    TReferenceForm Profiled;
    const auto Press = [&] {
        if (By == QLatin1String("button")) {
            Profiled.ReferenceButton().setFocus();
            QTest::keyClick(&Profiled.ReferenceButton(), Qt::Key_Space);
        } else if (By == QLatin1String("shortcut")) {
            Profiled.Window->activateWindow();
            QVERIFY(QTest::qWaitFor([&] { return Profiled.Window->isActiveWindow(); }));
            QTest::keySequence(Profiled.Window, QKeySequence(Qt::CTRL | Qt::Key_R));
        } else {
            QAction* Action = Find<QAction>(*Profiled.Window, "ReferenceAction");
            QVERIFY(Profiled.Plot().actions().contains(Action));
            Action->trigger();
        }
    };
    SetFlux(Profiled.Form, 1000);
    Profiled.Click("StepBtn");
    Profiled.BringUp();
    const auto Kept = Heights(Profiled.Window->PlottedBars());
    QCOMPARE(Profiled.ReferenceButton().text(), QString("Keep as &reference"));
    Press();
    QCOMPARE(Heights(Profiled.Window->PlottedReference()), Kept);
    QCOMPARE(Profiled.Plot().ReferenceLegend(), QString("reference: 1000 electrons"));
    QCOMPARE(Profiled.ReferenceButton().text(), QString("Remove &reference"));
    QCOMPARE(
        Find<QAction>(*Profiled.Window, "ReferenceAction")->text(), QString("Remove &reference"));

    Profiled.Click("Clear_BTN");
    Profiled.BringUp();
    QCOMPARE(Heights(Profiled.Window->PlottedReference()), Kept);
    QVERIFY(CountPixels(Profiled.PlotArea(), TProfilePlot::kReferenceColour) > 0);
    Profiled.Form.ExperimentSetupChosen({ .Beams = TBeams::LeftOnly });
    Profiled.Click("StepBtn");
    Profiled.Form.ExperimentSetupChosen({ .Beams = TBeams::RightOnly });
    Profiled.Click("StepBtn");
    Profiled.BringUp();
    QCOMPARE(Heights(Profiled.Window->PlottedReference()), Kept);
    // Drawn for the electrons on the screen now, which the legend names too.
    const std::int64_t Now = Profiled.Form.Tally().Count();
    QCOMPARE(Profiled.Plot().ReferenceScale(), static_cast<double>(Now) / 1000);
    QCOMPARE(Profiled.Plot().ReferenceLegend(),
        Now == 1000 ? QString("reference: 1000 electrons")
                    : QString("reference: 1000 electrons, scaled to %1 electrons").arg(Now));
    QVERIFY(Heights(Profiled.Window->PlottedBars()) != Kept);
    double Tallest = 0;
    for (const TProfileBar& Bar : Profiled.Window->PlottedReference())
        Tallest = std::max(Tallest, Bar.HitsPerMm() * Profiled.Plot().ReferenceScale());
    QVERIFY(Profiled.Plot().ScaleTop() >= Tallest);
    QVERIFY(CountPixels(Profiled.PlotArea(), TProfilePlot::kReferenceColour) > 0);

    Press();
    Profiled.BringUp();
    QVERIFY(Profiled.Window->PlottedReference().empty());
    QCOMPARE(Profiled.ReferenceButton().text(), QString("Keep as &reference"));
    QVERIFY(Profiled.Plot().ReferenceLegend().isEmpty());
    QCOMPARE(CountPixels(Profiled.PlotArea(), TProfilePlot::kReferenceColour), 0);
}

void ProfileReferenceTest::OutlineStandsAtTheKeptHeights_data()
{
    QTest::addColumn<int>("NewFlux"); // a Step at it after Clear; 0 for none
    QTest::addColumn<double>("Scale");
    QTest::addColumn<QString>("Legend");
    QTest::newRow("on an empty screen, its own heights")
        << 0 << 1.0 << "reference: 10000 electrons";
    QTest::newRow("scaled to 100 new electrons")
        << 100 << 0.01 << "reference: 10000 electrons, scaled to 100 electrons";
    QTest::newRow("scaled to 1000 new electrons")
        << 1000 << 0.1 << "reference: 10000 electrons, scaled to 1000 electrons";
}

// Over each kept bin the outline crosses the bin's columns at the row of its height on the
// plot's scale (within the line's thickness and a pixel of rounding), wherever a dash is: over
// every bin whose inner columns span a dash and a gap (5 px; the half bins at the screen's edges
// may be narrower), and never well above it; its own height on an empty screen, else scaled to
// the electrons there, so 10000 kept electrons stand over 100 new ones at their height.
void ProfileReferenceTest::OutlineStandsAtTheKeptHeights()
{
    QFETCH(int, NewFlux);
    QFETCH(double, Scale);
    QFETCH(QString, Legend);
    constexpr int kSlackPx = 2;
    constexpr int kDashPeriodPx = 5;
    TReferenceForm Profiled;
    SetFlux(Profiled.Form, 10000);
    Profiled.Click("StepBtn");
    Profiled.Window->ReferenceClick();
    Profiled.Click("Clear_BTN");
    if (NewFlux > 0) {
        SetFlux(Profiled.Form, NewFlux);
        Profiled.Click("StepBtn");
    }
    Profiled.BringUp();
    QCOMPARE(Profiled.Plot().ReferenceScale(), Scale);
    QCOMPARE(Profiled.Plot().ReferenceLegend(), Legend);
    // The scale has room for the outline as drawn, but is not made for its own heights.
    double Tallest = 0;
    for (const TProfileBar& Bar : Profiled.Window->PlottedReference())
        Tallest = std::max(Tallest, Bar.HitsPerMm() * Scale);
    QVERIFY(Tallest <= Profiled.Plot().ScaleTop());
    if (Scale < 1)
        QVERIFY(Profiled.Plot().ScaleTop() < Tallest / Scale);
    const QImage Area = Profiled.PlotArea();
    const double WidthMm = Profiled.Window->PlottedReference().back().Right;
    int Crossed = 0;
    for (const TProfileBar& Bar : Profiled.Window->PlottedReference()) {
        const int Row = static_cast<int>(std::lround(
            Area.height() - Bar.HitsPerMm() * Scale / Profiled.Plot().ScaleTop() * Area.height()));
        const int Left = static_cast<int>(std::ceil(Bar.Left / WidthMm * Area.width())) + 1;
        const int Right = static_cast<int>(Bar.Right / WidthMm * Area.width()) - 1;
        bool Found = false;
        for (int X = Left; X < Right && !Found; ++X)
            for (int Y = std::max(Row - kSlackPx, 0);
                 Y <= std::min(Row + kSlackPx, Area.height() - 1); ++Y)
                Found = Found || Area.pixel(X, Y) == TProfilePlot::kReferenceColour;
        QVERIFY2(Found || Right - Left < kDashPeriodPx,
            qPrintable(QStringLiteral("no outline over the bin at %1 mm").arg(Bar.Left)));
        // Nowhere well above its height.
        for (int X = Left; X < Right; ++X)
            for (int Y = 0; Y < Row - 3 * kSlackPx; ++Y)
                QVERIFY2(Area.pixel(X, Y) != TProfilePlot::kReferenceColour,
                    qPrintable(QStringLiteral("outline above the bin at %1 mm").arg(Bar.Left)));
        ++Crossed;
    }
    QVERIFY(Crossed > 50);
    // The outline keeps the kept screen's own bins, whatever bins the new electrons get.
    QCOMPARE(Find<TProfilePlot>(*Profiled.Window, "ProfilePlot")->Reference().size(),
        Profiled.Window->PlottedReference().size());
}

// A new window has none, and the outline's colour is nowhere in the plot without one.
void ProfileReferenceTest::NoneUntilKept()
{
    TReferenceForm Profiled;
    Profiled.Click("StepBtn");
    Profiled.BringUp();
    QVERIFY(Profiled.Window->PlottedReference().empty());
    QCOMPARE(CountPixels(Profiled.PlotArea(), TProfilePlot::kReferenceColour), 0);
}

// Keep as reference right after a Step, before the plot's next redraw: the outline holds the
// 1000 electrons on the screen, not the empty histogram last drawn, and the legend says so.
void ProfileReferenceTest::KeepsTheScreenAsItStandsNotAsLastDrawn()
{
    TReferenceForm Profiled;
    SetFlux(Profiled.Form, 1000);
    Profiled.BringUp();
    const int Redraws = Profiled.Window->RedrawCount();
    Profiled.Click("StepBtn");
    QCOMPARE(Profiled.Window->RedrawCount(), Redraws);
    Profiled.Window->ReferenceClick();
    const THitTally& Tally = Profiled.Form.Tally();
    QCOMPARE(Tally.Count(), 1000);
    std::int64_t Kept = 0;
    for (const TProfileBar& Bar : Profiled.Window->PlottedReference())
        Kept += Bar.Hits;
    QCOMPARE(Kept, Tally.Count());
    QCOMPARE(Heights(Profiled.Window->PlottedReference()), Heights(Profiled.Window->PlottedBars()));
    QCOMPARE(Profiled.Plot().ReferenceLegend(), QString("reference: 1000 electrons"));
}

QTEST_MAIN(ProfileReferenceTest)
#include "ProfileReferenceTest.moc"
