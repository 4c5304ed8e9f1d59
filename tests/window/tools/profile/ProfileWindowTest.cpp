// The intensity profile window: what it plots against the tally, in millimetres and electrons
// per millimetre up to the screen's edges, that it empties with the screen, that it redraws at a
// bounded rate under a stream, and that it leaves the experiment be.
#include "tools/profile/ProfileWindow.h"
#include "FringePeriod.h"
#include "GuiTestSupport.h"
#include "Profile.h"
#include "ProfiledForm.h"
#include "ScreenGeometry.h"
#include "UniformSource.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numeric>

Q_DECLARE_METATYPE(TExperimentSetup)
Q_DECLARE_METATYPE(TBeams)

namespace {

constexpr int kFluxUpClicksTo10000 = 19;
// The laid-out detection screen's width: 1 cm² at its aspect.
const double kScreenWidthMm = TScreenGeometry::WidthMm(777, 409);

// The heights of the plotted bins.
std::vector<std::int64_t> PlottedBins(const TProfileWindow& Window)
{
    std::vector<std::int64_t> Heights;
    for (const TProfileBar& Bar : Window.PlottedBars())
        Heights.push_back(Bar.Hits);
    return Heights;
}

// The tally's columns summed over each plotted bin's stretch, straight from the tally: a column
// belongs to the bin its centre lies on.
std::vector<std::int64_t> TallyBins(const THitTally& Tally, const std::vector<TProfileBar>& Bars)
{
    const double MmPerColumn = kScreenWidthMm / Tally.Width();
    std::vector<std::int64_t> Bins;
    for (const TProfileBar& Bar : Bars) {
        std::int64_t Sum = 0;
        for (std::size_t Column = 0; Column < Tally.Columns().size(); ++Column) {
            const double Centre = static_cast<double>(Column) * MmPerColumn;
            if (Centre >= Bar.Left && (Centre < Bar.Right || &Bar == &Bars.back()))
                Sum += Tally.Columns()[Column];
        }
        Bins.push_back(Sum);
    }
    return Bins;
}

double TheoryTotal(const TProfileWindow& Window)
{
    double Sum = 0;
    for (const TProfileBar& Bar : Window.PlottedBars())
        Sum += Bar.Theory;
    return Sum;
}

// The plot as it paints itself now, one image pixel per widget pixel.
QImage PlotPicture(const TProfileWindow& Window)
{
    auto* Plot = Window.findChild<TProfilePlot*>(QStringLiteral("ProfilePlot"));
    if (!Plot)
        qFatal("the profile window has no plot");
    QImage Picture = Plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (Picture.size() != Plot->size())
        qFatal("the plot is grabbed at another pixel ratio");
    return Picture;
}

QString TitleFor(const char* Count)
{
    return QStringLiteral("Velmora — intensity profile — ") + QLatin1String(Count);
}

// Bins 1 mm wide across a screen of WidthMm, so their heights per mm are their counts, rising
// to Tallest hits, each with a mean count a little below its hits.
void FeedBars(TProfilePlot& Plot, std::int64_t Tallest, int WidthMm = 10)
{
    TProfileData Data;
    for (int Left = 0; Left < WidthMm; ++Left) {
        const std::int64_t Hits = Tallest * (Left + 1) / WidthMm;
        Data.Bars.push_back({ static_cast<double>(Left), static_cast<double>(Left + 1), Hits,
            0.9 * static_cast<double>(Hits) });
    }
    Data.WidthMm = WidthMm;
    Data.Summary = QStringLiteral("a summary");
    Data.TheoryValues = QStringLiteral("N = …");
    Plot.SetData(std::move(Data));
}

// Integrates the curve (straight between its points) over X.
double CurveArea(const std::vector<QPointF>& Curve)
{
    double Sum = 0;
    for (std::size_t I = 1; I < Curve.size(); ++I)
        Sum += (Curve[I].x() - Curve[I - 1].x()) * (Curve[I].y() + Curve[I - 1].y()) / 2;
    return Sum;
}

// The columns of the row under the plot's X axis that hold a tick mark: the first row under the
// plot area that is not the axis's black all along.
std::vector<int> TickColumns(const QImage& Picture, const QRect& Area)
{
    int Row = Area.bottom() + 1;
    const auto AllBlack = [&](int Y) {
        for (int X = Area.left(); X <= Area.right(); ++X)
            if (Picture.pixel(X, Y) != 0xff000000)
                return false;
        return true;
    };
    while (Row < Picture.height() && AllBlack(Row))
        ++Row;
    std::vector<int> Columns;
    for (int X = Area.left() - 1; X <= Area.right() + 1; ++X)
        if (Picture.pixel(X, Row) == 0xff000000)
            Columns.push_back(X);
    return Columns;
}

// The regions a widget is asked to paint, joined, while this lives.
class TPaintRecorder : public QObject {
public:
    explicit TPaintRecorder(QWidget& Widget) : Watched(Widget) { Widget.installEventFilter(this); }

    QRegion Painted;

protected:
    bool eventFilter(QObject* Object, QEvent* Event) override
    {
        if (Object == &Watched && Event->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent*>(Event)->region();
        return false;
    }

private:
    QWidget& Watched;
};

} // namespace

class ProfileWindowTest : public QObject {
    Q_OBJECT

private slots:
    void PlotsTheTallyAfterAStep();
    void PaintsABarWhereABinHasHits();
    void EdgeBarsStandWhereTheTheorySays_data();
    void EdgeBarsStandWhereTheTheorySays();
    void XTicksAreNiceMillimetres_data();
    void XTicksAreNiceMillimetres();
    void PaintsNothingInThePlotWhenEmpty_data();
    void PaintsNothingInThePlotWhenEmpty();
    void EmptiesWithTheScreen_data();
    void EmptiesWithTheScreen();
    void RedrawsAtMostTenTimesASecondUnderAStream();
    void SecondCtrlIRaisesTheSameWindow();
    void TextsGrowWithTheWindow_data();
    void TextsGrowWithTheWindow();
    void ClosingChangesNothingInTheExperiment();
    void SkipsChangesWhileOutOfSight_data();
    void SkipsChangesWhileOutOfSight();
    void RepaintsWhatNewDataChanges_data();
    void RepaintsWhatNewDataChanges();
    void ScaleComesDownWithTheBarsAfterClear();
    void PaintsTheLinesAsAFreshPlotWould_data();
    void PaintsTheLinesAsAFreshPlotWould();
    void HeadlineNamesTheCountOnce_data();
    void HeadlineNamesTheCountOnce();
    void MeasuresThePeriodOnceASecondWhileStreaming();
    void ShowsThePeriodMeasuredFromTheHits_data();
    void ShowsThePeriodMeasuredFromTheHits();
};

void ProfileWindowTest::PlotsTheTallyAfterAStep()
{
    TProfiledForm Profiled;
    Profiled.Click("StepBtn");
    QTRY_COMPARE(Profiled.Window->windowTitle(), TitleFor("100 electrons"));
    const THitTally& Tally = Profiled.Form.Tally();
    QCOMPARE(Tally.Count(), 100);
    QCOMPARE(PlottedBins(*Profiled.Window), TallyBins(Tally, Profiled.Window->PlottedBars()));
    QVERIFY(qAbs(TheoryTotal(*Profiled.Window) - 100.0) < 1e-9);
    const TFringePeriod Period = TFringePeriodMeter(Tally.Width()).Measure(Tally.Columns());
    // The headline names the count once: before the visibility, not again after "not yet".
    const TVisibility Measured = Tally.Visibility(TExperiment::kFringeCount);
    QCOMPARE(Profiled.Window->SummaryText(),
        QStringLiteral("100 electrons · ")
            + (Measured.Detectable() ? QString::fromStdString(VisibilityText(Measured))
                                     : QStringLiteral("no fringes detectable yet"))
            + (Period.Detectable() ? QStringLiteral(" · ")
                        + QString::fromStdString(FringePeriodText(Period, kScreenWidthMm))
                                   : QString()));
    // The bins span the screen from its left to its right edge in mm, each starting where the
    // last one ends. 100 electrons take bins of half a period, 97.125 columns of 1/777 of the
    // width, the middle one centred on the middle: nine bins, the inner ones 97 or 98 columns,
    // half a bin at either edge.
    const std::vector<TProfileBar>& Bars = Profiled.Window->PlottedBars();
    QCOMPARE(Bars.front().Left, 0.0);
    QCOMPARE(Bars.back().Right, kScreenWidthMm);
    for (std::size_t I = 1; I < Bars.size(); ++I)
        QCOMPARE(Bars[I].Left, Bars[I - 1].Right);
    QCOMPARE(Bars.size(), std::size_t { 9 });
    QCOMPARE(Bars[1].Right - Bars[1].Left, 97 * kScreenWidthMm / 777);
    QCOMPARE((Bars[4].Left + Bars[4].Right) / 2, kScreenWidthMm / 2);
    // The curve is the density (N/W)·(1 + 0.8·cos(2π·4·x/W)) across the whole screen, so it
    // holds the same 100 electrons.
    const std::vector<QPointF>& Curve = Profiled.Window->PlottedTheory();
    QCOMPARE(Curve.front().x(), 0.0);
    QCOMPARE(Curve.back().x(), kScreenWidthMm);
    QVERIFY(qAbs(CurveArea(Curve) - 100.0) < 0.1);
    const double Peak = 1.8 * 100 / kScreenWidthMm;
    QVERIFY(qAbs(Curve.front().y() - Peak) < 1e-9 * Peak);
    QVERIFY(qAbs(Curve.back().y() - Peak) < 1e-9 * Peak);
    QCOMPARE(Find<TProfilePlot>(*Profiled.Window, "ProfilePlot")->TheoryValues(),
        QStringLiteral("N = 100 electrons, W = 13.8 mm"));
}

// Each bin with hits has a bar standing on the axis and reaching no higher than its density on
// the plot's scale; a bin without hits has none. The tallest bar's top is where its density
// says (the theory curve, which may cross a bar, runs well below it with this seed). Bins
// expect ten electrons or more on average, so empty ones come from dark fringes of full
// contrast: 1000 electrons at twelve fringes and coherence 1.0 take eighths of a period, and a
// bin on a dark fringe expects 0.27 of them.
void ProfileWindowTest::PaintsABarWhereABinHasHits()
{
    constexpr int kCurveClearancePx = 8;
    TProfiledForm Profiled;
    Profiled.Form.ExperimentSetupChosen(TExperimentSetup { .FringeCount = 12, .Modulation = 1.0 });
    SetFlux(Profiled.Form, 1000);
    Profiled.Click("StepBtn");
    QTRY_VERIFY(Profiled.Window->windowTitle().startsWith(TitleFor("1000 electrons")));
    const auto* Plot = Profiled.Window->findChild<TProfilePlot*>(QStringLiteral("ProfilePlot"));
    const QRect Area = Plot->PlotArea();
    const QImage Picture = PlotPicture(*Profiled.Window);
    const std::vector<TProfileBar>& Bars = Profiled.Window->PlottedBars();
    const auto CentreX = [&](const TProfileBar& Bar) {
        return static_cast<int>(
            Area.left() + (Bar.Left + Bar.Right) / 2 / kScreenWidthMm * Area.width());
    };
    const auto TopY = [&](double PerMm) {
        return Area.bottom() + 1
            - static_cast<int>(std::lround(PerMm / Plot->ScaleTop() * Area.height()));
    };
    const auto Highest = [&](int X) { // the topmost pixel of bar colour, or Area.bottom() + 1
        int Y = Area.top();
        while (Y <= Area.bottom() && Picture.pixel(X, Y) != TProfilePlot::kHitsColour)
            ++Y;
        return Y;
    };

    int Empty = 0;
    for (std::size_t I = 0; I < Bars.size(); ++I) {
        const int X = CentreX(Bars[I]);
        if (Bars[I].Hits == 0) {
            ++Empty;
            QVERIFY2(Highest(X) > Area.bottom(), qPrintable(QStringLiteral("empty bin %1").arg(I)));
        } else {
            // The curve touches the axis at a dark fringe of full contrast and may cover the
            // bar's foot there.
            const QRgb Foot = Picture.pixel(X, Area.bottom());
            QVERIFY2(Foot == TProfilePlot::kHitsColour
                    || (Foot == TProfilePlot::kTheoryColour && Highest(X) <= Area.bottom()),
                qPrintable(QStringLiteral("bin %1 has no bar on the axis").arg(I)));
            QVERIFY2(Highest(X) >= TopY(Bars[I].HitsPerMm()) - 1,
                qPrintable(QStringLiteral("bin %1's bar is too tall").arg(I)));
        }
    }
    QVERIFY2(Empty > 0, "with 1000 electrons at full contrast some bins are empty");

    const auto Tallest = std::max_element(Bars.begin(), Bars.end(),
        [](const TProfileBar& A, const TProfileBar& B) { return A.HitsPerMm() < B.HitsPerMm(); });
    const int BarTop = TopY(Tallest->HitsPerMm());
    QVERIFY(TopY(Tallest->TheoryPerMm()) - BarTop > kCurveClearancePx);
    QVERIFY(std::abs(Highest(CentreX(*Tallest)) - BarTop) <= 1);
    QVERIFY(CountPixels(Picture.copy(Area), TProfilePlot::kTheoryColour) > 0);
}

void ProfileWindowTest::EdgeBarsStandWhereTheTheorySays_data()
{
    QTest::addColumn<bool>("RightEdge");
    QTest::newRow("left edge, 6.5 columns") << false;
    QTest::newRow("right edge, 6.5 columns") << true;
}

// Two million electrons from the sampler, as the screen would get them: an edge bin holds some
// 30000, so its density is within about 0.6 % of its mean. The pattern has a maximum at both
// edges, where the screen cuts the bins centred on them to half bins of 6.5 columns, and the
// bars there stand within 3 % of the theory's (N/W)·1.8 at the edge; counts per whole bin of
// 12.14 columns would fall 46 % short.
void ProfileWindowTest::EdgeBarsStandWhereTheTheorySays()
{
    QFETCH(bool, RightEdge);
    constexpr std::int32_t kElectrons = 2'000'000;
    THitTally Tally;
    Tally.Reset(kScreenWidth);
    TUniformSource Source(2024);
    TArrivalSampler::SampleArrivals(kElectrons, kScreenWidth, kScreenHeight,
        TExperiment::kFringeCount, Source, [&Tally](const TArrival& Hit) { Tally.Add(Hit); });
    TExperiment Experiment;
    Experiment.Reset(1);
    QWidget Owner;
    TProfileWindow Window(Owner, Tally, Experiment);
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    QVERIFY(Window.SummaryText().startsWith(QLatin1String("2000000 electrons")));

    const double AtTheEdge = 1.8 * kElectrons / kScreenWidthMm;
    const std::vector<TProfileBar>& Bars = Window.PlottedBars();
    const TProfileBar& Edge = RightEdge ? Bars.back() : Bars.front();
    const QString Measured = QStringLiteral("%1 electrons per mm against %2")
                                 .arg(Edge.HitsPerMm(), 0, 'f', 0)
                                 .arg(AtTheEdge, 0, 'f', 0);
    QVERIFY2(qAbs(Edge.HitsPerMm() / AtTheEdge - 1) < 0.03, qPrintable(Measured));
    // The bin's own mean, the curve averaged over its 0.12 mm, and the curve at the edge.
    QVERIFY(qAbs(Edge.TheoryPerMm() / AtTheEdge - 1) < 0.015);
    const QPointF& Point
        = RightEdge ? Window.PlottedTheory().back() : Window.PlottedTheory().front();
    QVERIFY(qAbs(Point.y() / AtTheEdge - 1) < 1e-9);
}

void ProfileWindowTest::XTicksAreNiceMillimetres_data()
{
    QTest::addColumn<double>("WidthMm");
    QTest::addColumn<QList<double>>("Values");
    QTest::addColumn<QStringList>("Labels");
    QTest::newRow("the laid-out screen: every 2 mm and its edge")
        << kScreenWidthMm << QList<double> { 0, 2, 4, 6, 8, 10, 12, kScreenWidthMm }
        << QStringList { "0", "2", "4", "6", "8", "10", "12", "13.8" };
    QTest::newRow("an edge too close to the last tick for its label")
        << 12.2 << QList<double> { 0, 2, 4, 6, 8, 10, 12 }
        << QStringList { "0", "2", "4", "6", "8", "10", "12" };
    QTest::newRow("halves, the edge one of them")
        << 3.0 << QList<double> { 0, 0.5, 1, 1.5, 2, 2.5, 3 }
        << QStringList { "0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0" };
    QTest::newRow("every 20 mm") << 100.0 << QList<double> { 0, 20, 40, 60, 80, 100 }
                                 << QStringList { "0", "20", "40", "60", "80", "100" };
}

// The ticks' values and labels, and their marks under the axis where their values lie on a
// scale from 0 at the plot area's left edge to the screen's width at its right edge, and
// nowhere else.
void ProfileWindowTest::XTicksAreNiceMillimetres()
{
    QFETCH(double, WidthMm);
    QFETCH(QList<double>, Values);
    QFETCH(QStringList, Labels);
    TProfilePlot Plot(nullptr);
    Plot.resize(TProfileWindow::kStartSize);
    TProfileData Data;
    Data.WidthMm = WidthMm;
    Plot.SetData(std::move(Data));
    const QImage Picture = Plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Picture.size(), Plot.size());

    QList<double> ShownValues;
    QStringList ShownLabels;
    for (const TAxisTick& Tick : Plot.XTicks()) {
        ShownValues.append(Tick.Value);
        ShownLabels.append(Tick.Label);
    }
    QCOMPARE(ShownValues, Values);
    QCOMPARE(ShownLabels, Labels);
    const QRect Area = Plot.PlotArea();
    std::vector<int> Marks;
    for (const double Value : Values)
        Marks.push_back(qRound(Area.left() + Value / WidthMm * Area.width()));
    QCOMPARE(TickColumns(Picture, Area), Marks);
}

void ProfileWindowTest::PaintsNothingInThePlotWhenEmpty_data()
{
    QTest::addColumn<bool>("StepThenClear");
    QTest::newRow("just opened") << false;
    QTest::newRow("after Clear") << true;
}

// Only the background and its grey grid lines: no bar, no curve.
void ProfileWindowTest::PaintsNothingInThePlotWhenEmpty()
{
    QFETCH(bool, StepThenClear);
    TProfiledForm Profiled;
    if (StepThenClear) {
        Profiled.Click("StepBtn");
        QTRY_COMPARE(Profiled.Window->windowTitle(), TitleFor("100 electrons"));
        Profiled.Click("Clear_BTN");
    }
    QTRY_COMPARE(Profiled.Window->windowTitle(), TitleFor("0 electrons"));
    const auto* Plot = Profiled.Window->findChild<TProfilePlot*>(QStringLiteral("ProfilePlot"));
    const QImage Area = PlotPicture(*Profiled.Window).copy(Plot->PlotArea());
    int Coloured = 0;
    for (int Y = 0; Y < Area.height(); ++Y)
        for (int X = 0; X < Area.width(); ++X) {
            const QColor Pixel = Area.pixelColor(X, Y);
            Coloured += Pixel.red() != Pixel.green() || Pixel.green() != Pixel.blue();
        }
    QCOMPARE(Coloured, 0);
    // And the plot is not blank for want of painting it.
    QVERIFY(CountPixels(Area, TProfilePlot::kBackgroundColour) > Area.width() * Area.height() / 2);
}

void ProfileWindowTest::EmptiesWithTheScreen_data()
{
    QTest::addColumn<bool>("ByResize");
    QTest::newRow("Clear") << false;
    QTest::newRow("maximise") << true;
}

void ProfileWindowTest::EmptiesWithTheScreen()
{
    QFETCH(bool, ByResize);
    TProfiledForm Profiled;
    Profiled.Click("StepBtn");
    QTRY_COMPARE(Profiled.Window->windowTitle(), TitleFor("100 electrons"));
    if (ByResize) {
        // Entering the maximised state is the resize that blanks the screen.
        Profiled.Form.setWindowState(Qt::WindowMaximized);
    } else {
        Profiled.Click("Clear_BTN");
    }
    QTRY_COMPARE(Profiled.Window->windowTitle(), TitleFor("0 electrons"));
    const auto Plotted = PlottedBins(*Profiled.Window);
    QVERIFY(!Plotted.empty());
    QCOMPARE(Plotted, std::vector<std::int64_t>(Plotted.size(), 0));
    QCOMPARE(TheoryTotal(*Profiled.Window), 0.0);
    QCOMPARE(
        Profiled.Window->SummaryText(), QStringLiteral("0 electrons · no fringes detectable yet"));
    QVERIFY(Profiled.Window->PeriodText().isEmpty());
}

// Ticks as fast as the event loop runs them at flux 10000, far more often than the limit, for
// about 1.5 s. Successive redraws are at least the minimum interval apart on the monotonic
// clock, so n redraws need (n − 1) intervals: a bound on the rate, whatever the machine's speed.
void ProfileWindowTest::RedrawsAtMostTenTimesASecondUnderAStream()
{
    constexpr qint64 kStreamMs = 1500;
    TProfiledForm Profiled;
    for (int I = 0; I < kFluxUpClicksTo10000; ++I)
        Profiled.Form.SpinButton1UpClick();
    Profiled.Form.Run_BTNClick();
    QSignalSpy Changes(&Profiled.Form, &TForm1::ScreenChanged);
    const int RedrawsBefore = Profiled.Window->RedrawCount();

    QTimer Stream;
    connect(&Stream, &QTimer::timeout, &Profiled.Form, &TForm1::Timer1Timer);
    QElapsedTimer Clock;
    Clock.start();
    Stream.start(0);
    while (Clock.elapsed() < kStreamMs)
        QTest::qWait(10);
    Stream.stop();
    const qint64 ElapsedMs = Clock.elapsed();

    const int Redraws = Profiled.Window->RedrawCount() - RedrawsBefore;
    const qint64 Allowed = ElapsedMs / TProfileWindow::kMinRedrawIntervalMs + 1;
    QVERIFY2(Changes.count() > 2 * Allowed,
        qPrintable(
            QStringLiteral("only %1 ticks: too few to test the limit").arg(Changes.count())));
    QVERIFY2(Redraws <= Allowed,
        qPrintable(QStringLiteral("%1 redraws in %2 ms").arg(Redraws).arg(ElapsedMs)));
    // It follows the stream rather than waiting for it to end.
    QVERIFY2(Redraws >= 3, qPrintable(QStringLiteral("%1 redraws").arg(Redraws)));
    QTRY_COMPARE(Profiled.Window->windowTitle(),
        TitleFor(ElectronCountText(Profiled.Form.Tally().Count()).c_str()));
}

void ProfileWindowTest::TextsGrowWithTheWindow_data()
{
    QTest::addColumn<QSize>("Size");
    QTest::addColumn<int>("LeastPx");
    QTest::addColumn<int>("MostPx");
    // The window's start size keeps the texts at 14 px; full screen on a projector they grow
    // with the plot's smaller side, up to three times.
    QTest::newRow("start size") << TProfileWindow::kStartSize << 14 << 14;
    QTest::newRow("720p") << QSize(1280, 720) << 19 << 21;
    QTest::newRow("1080p") << QSize(1920, 1080) << 29 << 32;
    QTest::newRow("wide and low") << QSize(1920, 508) << 14 << 14;
    QTest::newRow("4k") << QSize(3840, 2160) << 42 << 42;
}

void ProfileWindowTest::TextsGrowWithTheWindow()
{
    QFETCH(QSize, Size);
    QFETCH(int, LeastPx);
    QFETCH(int, MostPx);
    TProfiledForm Profiled;
    Profiled.Window->setMinimumSize(0, 0);
    Profiled.Window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Profiled.Window->resize(Size);
    auto* Plot = Find<TProfilePlot>(*Profiled.Window, "ProfilePlot");
    // Laid out as it is painted.
    Plot->grab();
    QVERIFY2(Plot->LabelFontPx() >= LeastPx && Plot->LabelFontPx() <= MostPx,
        qPrintable(QStringLiteral("%1 px on a plot of %2 x %3")
                       .arg(Plot->LabelFontPx())
                       .arg(Plot->width())
                       .arg(Plot->height())));
}

void ProfileWindowTest::SecondCtrlIRaisesTheSameWindow()
{
    TQuietForm Quiet;
    Quiet.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
    Quiet.Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Quiet.Form));
    QTest::keySequence(&Quiet.Form, QKeySequence(Qt::CTRL | Qt::Key_I));
    auto* First = Quiet.Form.findChild<TProfileWindow*>();
    QVERIFY(First);
    QTRY_VERIFY(First->isVisible());
    QVERIFY(First->isWindow());

    Quiet.Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Quiet.Form));
    QTest::keySequence(&Quiet.Form, QKeySequence(Qt::CTRL | Qt::Key_I));
    QCOMPARE(Quiet.Form.findChildren<TProfileWindow*>().size(), 1);
    QTRY_VERIFY(First->isActiveWindow());
    // Closed, it comes back the same.
    First->close();
    QVERIFY(!First->isVisible());
    Quiet.Form.IntensityProfileClick();
    QCOMPARE(Quiet.Form.findChildren<TProfileWindow*>().size(), 1);
    QVERIFY(First->isVisible());
}

void ProfileWindowTest::ClosingChangesNothingInTheExperiment()
{
    TProfiledForm Profiled;
    auto* Timer1 = Find<QTimer>(Profiled.Form, "Timer1");
    Timer1->start();
    Profiled.Form.Run_BTNClick();
    Profiled.Click("StepBtn");
    QTRY_VERIFY(Profiled.Window->windowTitle().endsWith(QLatin1String(" electrons")));
    Timer1->stop();
    const TExperimentState Before = Profiled.Form.Experiment().CurrentState();
    const QImage Screen = Profiled.Screen().copy();
    const std::int64_t Count = Profiled.Form.Tally().Count();

    Profiled.Window->close();
    QCoreApplication::processEvents();
    const TExperimentState After = Profiled.Form.Experiment().CurrentState();
    QCOMPARE(After.Running, Before.Running);
    QCOMPARE(After.Flux, Before.Flux);
    QCOMPARE(After.ElapsedMs, Before.ElapsedMs);
    QCOMPARE(Profiled.Form.Tally().Count(), Count);
    QCOMPARE(Profiled.Screen(), Screen);
}

void ProfileWindowTest::SkipsChangesWhileOutOfSight_data()
{
    QTest::addColumn<bool>("Minimise");
    QTest::newRow("closed") << false;
    QTest::newRow("minimised") << true;
}

// Out of sight it costs nothing; back in sight it shows the picture as it stands.
void ProfileWindowTest::SkipsChangesWhileOutOfSight()
{
    QFETCH(bool, Minimise);
    TProfiledForm Profiled;
    if (Minimise)
        Profiled.Window->setWindowState(Qt::WindowMinimized);
    else
        Profiled.Window->close();
    const int Redraws = Profiled.Window->RedrawCount();
    Profiled.Click("StepBtn");
    QTest::qWait(3 * TProfileWindow::kMinRedrawIntervalMs);
    QCOMPARE(Profiled.Window->RedrawCount(), Redraws);
    if (Minimise)
        Profiled.Window->setWindowState(Qt::WindowNoState);
    else
        ShowIntensityProfile(Profiled.Form);
    QCOMPARE(Profiled.Window->windowTitle(), TitleFor("100 electrons"));
    QCOMPARE(PlottedBins(*Profiled.Window),
        TallyBins(Profiled.Form.Tally(), Profiled.Window->PlottedBars()));
}

void ProfileWindowTest::RepaintsWhatNewDataChanges_data()
{
    QTest::addColumn<int>("Tallest"); // the first data's tallest bar
    QTest::addColumn<int>("NextTallest");
    QTest::addColumn<bool>("SameScale");
    QTest::newRow("taller bars, the same scale") << 10 << 11 << true;
    QTest::newRow("bars outgrow the scale") << 10 << 100 << false;
}

// New data on a plot in sight is painted without an expose: the plot area when the scale stays,
// the whole plot when its axis changes. (A grab would paint everything and hide a missed one.)
void ProfileWindowTest::RepaintsWhatNewDataChanges()
{
    QFETCH(int, Tallest);
    QFETCH(int, NextTallest);
    QFETCH(bool, SameScale);
    TProfilePlot Plot(nullptr);
    Plot.resize(TProfileWindow::kStartSize);
    TPaintRecorder Recorder(Plot);
    Plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Plot));
    // Painted once as it shows, then once more for the first data: nothing is left to paint.
    QTRY_VERIFY((QRegion(Plot.rect()) - Recorder.Painted).isEmpty());
    Recorder.Painted = QRegion();
    FeedBars(Plot, Tallest);
    QTRY_VERIFY((QRegion(Plot.rect()) - Recorder.Painted).isEmpty());
    const double Scale = Plot.ScaleTop();

    Recorder.Painted = QRegion();
    FeedBars(Plot, NextTallest);
    QCOMPARE(Plot.ScaleTop() == Scale, SameScale);
    const QRect Changed = SameScale ? Plot.PlotArea() : Plot.rect();
    QTRY_VERIFY((QRegion(Changed) - Recorder.Painted).isEmpty());
}

// After a long run, Clear gives the axis of a plot that never had data, and the first Step's
// bars fill the plot again, the tallest above a quarter of the axis, rather than sitting low
// under the long run's axis.
void ProfileWindowTest::PaintsTheLinesAsAFreshPlotWould_data()
{
    QTest::addColumn<QString>("Period");
    QTest::addColumn<QString>("Setup");
    QTest::addColumn<QString>("NextPeriod");
    QTest::addColumn<QString>("NextSetup");
    const QString Period = QStringLiteral("period 3.45 ± 0.02 mm");
    const QString Setup = QStringLiteral("right beam blocked: 10029 + left beam blocked: 10109");
    // Longer than the line, so it is drawn in a smaller font.
    const QString Long = Setup + QStringLiteral(" + which-way marked: 10004 + 6 fringes: 9987");
    QTest::newRow("the summary alone changes") << Period << QString() << Period << QString();
    QTest::newRow("a period comes") << QString() << QString() << Period << QString();
    QTest::newRow("the period changes")
        << Period << QString() << QStringLiteral("period 3.46 ± 0.02 mm") << QString();
    QTest::newRow("the period goes") << Period << QString() << QString() << QString();
    QTest::newRow("a setup line comes") << Period << QString() << Period << Setup;
    QTest::newRow("the setup line changes") << Period << Setup << Period << Long;
    QTest::newRow("the setup line goes") << Period << Long << Period << QString();
}

// The lines above the plot after new data are the same pixels as a plot given only the new data
// paints: nothing of the earlier lines stays.
void ProfileWindowTest::PaintsTheLinesAsAFreshPlotWould()
{
    QFETCH(QString, Period);
    QFETCH(QString, Setup);
    QFETCH(QString, NextPeriod);
    QFETCH(QString, NextSetup);
    const auto Data = [](const QString& Summary, const QString& Period, const QString& Setup) {
        TProfileData Made;
        Made.Bars.push_back({ 0, 5, 40, 38 });
        Made.Bars.push_back({ 5, 10, 60, 62 });
        Made.WidthMm = 10;
        Made.Summary = Summary;
        Made.Period = Period;
        Made.Setup = Setup;
        Made.TheoryValues = QStringLiteral("N = 100 electrons, W = 10.0 mm");
        return Made;
    };
    const auto Picture = [](TProfilePlot& Plot) {
        return Plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    TProfilePlot Shown(nullptr);
    Shown.resize(TProfileWindow::kStartSize);
    Shown.SetData(Data(QStringLiteral("99 electrons"), Period, Setup));
    Picture(Shown);
    Shown.SetData(Data(QStringLiteral("100 electrons"), NextPeriod, NextSetup));

    TProfilePlot Fresh(nullptr);
    Fresh.resize(TProfileWindow::kStartSize);
    Fresh.SetData(Data(QStringLiteral("100 electrons"), NextPeriod, NextSetup));
    QCOMPARE(Picture(Shown), Picture(Fresh));
}

void ProfileWindowTest::ScaleComesDownWithTheBarsAfterClear()
{
    constexpr std::int64_t kLongRunTallest = 5000;
    constexpr std::int64_t kStepTallest = 12;
    const TProfilePlot NeverFed(nullptr);
    TProfilePlot Plot(nullptr);
    FeedBars(Plot, kLongRunTallest);
    QVERIFY(Plot.ScaleTop() >= kLongRunTallest);

    FeedBars(Plot, 0);
    QCOMPARE(Plot.ScaleTop(), NeverFed.ScaleTop());
    FeedBars(Plot, kStepTallest);
    QVERIFY2(Plot.ScaleTop() >= kStepTallest && Plot.ScaleTop() < 4 * kStepTallest,
        qPrintable(QStringLiteral("axis up to %1 for bars up to %2")
                       .arg(Plot.ScaleTop())
                       .arg(kStepTallest)));
}

void ProfileWindowTest::HeadlineNamesTheCountOnce_data()
{
    QTest::addColumn<int>("Added"); // electrons added one by one
    QTest::addColumn<TBeams>("Beams");
    QTest::addColumn<QString>("Headline");
    QTest::newRow("empty") << 0 << TBeams::Both << "0 electrons · no fringes detectable yet";
    QTest::newRow("one") << 1 << TBeams::Both << "1 electron · no fringes detectable yet";
    QTest::newRow("five") << 5 << TBeams::Both << "5 electrons · no fringes detectable yet";
    QTest::newRow("five, which-way marked")
        << 5 << TBeams::BothMarked << "5 electrons · no fringes (none expected)";
}

// The count stands at the start of the headline and nowhere else in it.
void ProfileWindowTest::HeadlineNamesTheCountOnce()
{
    QFETCH(int, Added);
    QFETCH(TBeams, Beams);
    QFETCH(QString, Headline);
    TProfiledForm Profiled;
    Profiled.Form.ExperimentSetupChosen({ .Beams = Beams });
    for (int I = 0; I < Added; ++I)
        Profiled.Click("Add1Btn");
    QTRY_COMPARE(Find<TProfilePlot>(*Profiled.Window, "ProfilePlot")->Summary(), Headline);
}

void ProfileWindowTest::ShowsThePeriodMeasuredFromTheHits_data()
{
    QTest::addColumn<TExperimentSetup>("Setup");
    QTest::addColumn<bool>("Shown");
    QTest::newRow("standard, 4 fringes") << TExperimentSetup {} << true;
    QTest::newRow("8 fringes") << TExperimentSetup { .FringeCount = 8 } << true;
    QTest::newRow("3 fringes, point source")
        << TExperimentSetup { .FringeCount = 3, .Modulation = 1.0 } << true;
    QTest::newRow("left beam only") << TExperimentSetup { .Beams = TBeams::LeftOnly } << false;
    QTest::newRow("which-way marked") << TExperimentSetup { .Beams = TBeams::BothMarked } << false;
}

// After 10000 electrons the line under the headline is the period the model measures from the
// tally, in millimetres of the screen, within four errors of the setup's W/F (a false-alarm rate
// of 6e-5 per row); a screen without fringes shows none, and the summary a screen reader hears
// has it after the headline.
void ProfileWindowTest::ShowsThePeriodMeasuredFromTheHits()
{
    QFETCH(TExperimentSetup, Setup);
    QFETCH(bool, Shown);
    TProfiledForm Profiled;
    SetFlux(Profiled.Form, 10000);
    Profiled.Form.ExperimentSetupChosen(Setup);
    Profiled.Click("StepBtn");
    const THitTally& Tally = Profiled.Form.Tally();
    QTRY_COMPARE(Profiled.Window->windowTitle().section(QStringLiteral(" — "), 2, 2),
        QString::fromStdString(ElectronCountText(Tally.Count())));
    const TFringePeriod Measured = TFringePeriodMeter(Tally.Width()).Measure(Tally.Columns());
    QCOMPARE(Measured.Detectable(), Shown);
    if (!Shown) {
        QVERIFY(Profiled.Window->PeriodText().isEmpty());
        QVERIFY(!Profiled.Window->SummaryText().contains(QLatin1String("period")));
        return;
    }
    const QString Period = QString::fromStdString(FringePeriodText(Measured, kScreenWidthMm));
    QCOMPARE(Profiled.Window->PeriodText(), Period);
    QVERIFY2(std::abs(Measured.PeriodMm(kScreenWidthMm) - kScreenWidthMm / Setup.FringeCount)
            < 4 * Measured.PeriodErrorMm(kScreenWidthMm),
        qPrintable(Period));
    const QString Headline = Find<TProfilePlot>(*Profiled.Window, "ProfilePlot")->Summary();
    QVERIFY(Profiled.Window->SummaryText().startsWith(Headline + QStringLiteral(" · ") + Period));
}

// The fit over every column is the redraw's dearest part: while the stream runs the period is
// measured at most once a second, and stopped, or after a Step, on the hits as they stand.
void ProfileWindowTest::MeasuresThePeriodOnceASecondWhileStreaming()
{
    constexpr qint64 kStreamMs = 2500;
    TProfiledForm Profiled;
    for (int I = 0; I < kFluxUpClicksTo10000; ++I)
        Profiled.Form.SpinButton1UpClick();
    Profiled.Form.Run_BTNClick();
    const int MeasuresBefore = Profiled.Window->PeriodMeasureCount();
    const int RedrawsBefore = Profiled.Window->RedrawCount();

    QTimer Stream;
    connect(&Stream, &QTimer::timeout, &Profiled.Form, &TForm1::Timer1Timer);
    QElapsedTimer Clock;
    Clock.start();
    Stream.start(0);
    while (Clock.elapsed() < kStreamMs)
        QTest::qWait(10);
    Stream.stop();
    const qint64 ElapsedMs = Clock.elapsed();

    const int Measures = Profiled.Window->PeriodMeasureCount() - MeasuresBefore;
    const int Redraws = Profiled.Window->RedrawCount() - RedrawsBefore;
    QVERIFY2(Measures <= ElapsedMs / TProfileWindow::kPeriodRefreshMs + 1,
        qPrintable(QStringLiteral("%1 fits in %2 ms").arg(Measures).arg(ElapsedMs)));
    QVERIFY2(Measures >= 2, qPrintable(QStringLiteral("%1 fits").arg(Measures)));
    QVERIFY2(Redraws > Measures,
        qPrintable(QStringLiteral("%1 redraws, %2 fits").arg(Redraws).arg(Measures)));

    const auto Current = [&] {
        const THitTally& Tally = Profiled.Form.Tally();
        const TFringePeriod Period = TFringePeriodMeter(Tally.Width()).Measure(Tally.Columns());
        return Period.Detectable()
            ? QString::fromStdString(FringePeriodText(Period, kScreenWidthMm))
            : QString();
    };
    for (const char* Button : { "Stop_BTN", "StepBtn" }) {
        const int Before = Profiled.Window->PeriodMeasureCount();
        Profiled.Click(Button);
        QTRY_VERIFY2(Profiled.Window->PeriodMeasureCount() > Before, Button);
        QCOMPARE(Profiled.Window->PeriodText(), Current());
    }
}

QTEST_MAIN(ProfileWindowTest)
#include "ProfileWindowTest.moc"
