#include "ProfileWindow.h"

#include "Main.h"
#include "Profile.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

const QString kTitle = QStringLiteral("Velmora — intensity profile");
// Opaque, so the bars fill without blending over the plot's background.
const QColor kHitsFill { 130, 158, 204 };
const QColor kTheoryLine { 200, 30, 30 };
constexpr int kTheoryLineWidthPx = 2;
constexpr int kGapToMainWindowPx = 8;
constexpr int kSummaryPaddingPx = 12;
// Head room above the tallest bar, so the top of the histogram stays inside the plot.
constexpr double kHeadRoom = 1.1;

constexpr double kAboutYTicks = 5;
// The scale shrinks once the tallest bar is below a quarter of it.
constexpr double kShrinkBelow = 4;

// 1, 2 or 5 times a power of ten, at least Step and never below one electron.
double RoundTickStep(double Step)
{
    const double Decade = std::pow(10.0, std::floor(std::log10(std::max(Step, 1.0))));
    for (const double Multiple : { 1.0, 2.0, 5.0 })
        if (Multiple * Decade >= Step)
            return Multiple * Decade;
    return 10 * Decade;
}

// The top of the count scale: the next of 1, 1.5, 2, 3, 4, 5, 6, 8 times a power of ten, so a
// growing picture moves the scale a few times a decade rather than at every redraw.
double RoundScaleTop(double Top)
{
    const double Decade = std::pow(10.0, std::floor(std::log10(std::max(Top, 1.0))));
    for (const double Multiple : { 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0 })
        if (Multiple * Decade >= Top)
            return Multiple * Decade;
    return 10 * Decade;
}

QString FromModel(const std::string& Text)
{
    return QString::fromStdString(Text);
}

QString TheoryName(std::int32_t FringeCount)
{
    return QStringLiteral("theory N·(1 + %1·cos(2π·%2·x/W))")
        .arg(THitTally::kTheoryVisibility, 0, 'f', 1)
        .arg(FringeCount);
}

// Right of the main window where the screen has room, else left of it, else at the screen's
// right edge over the main window.
QPoint PlaceBeside(const QWidget& Main, QSize Size)
{
    const QRect Frame = Main.frameGeometry();
    const QRect Room = Main.screen() ? Main.screen()->availableGeometry() : Frame;
    int Left = Frame.right() + 1 + kGapToMainWindowPx;
    if (Left + Size.width() > Room.right() + 1) {
        const int OnTheLeft = Frame.left() - kGapToMainWindowPx - Size.width();
        Left = OnTheLeft >= Room.left() ? OnTheLeft : Room.right() + 1 - Size.width();
    }
    const int Top = std::clamp(
        Frame.top(), Room.top(), std::max(Room.top(), Room.bottom() + 1 - Size.height()));
    return { std::max(Left, Room.left()), Top };
}

} // namespace

TProfileWindow::TProfileWindow(TForm1& Owner) : QWidget(&Owner, Qt::Window), Form(Owner)
{
    setObjectName(QStringLiteral("ProfileWindow"));
    setWindowTitle(kTitle);
    resize(kStartSize);
    CreateChart();

    Pending = new QTimer(this);
    Pending->setSingleShot(true);
    Pending->setTimerType(Qt::PreciseTimer);
    connect(Pending, &QTimer::timeout, this, &TProfileWindow::RedrawWhenDue);
    connect(&Owner, &TForm1::ScreenChanged, this, &TProfileWindow::ScheduleRedraw);

    auto* Close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(Close, &QShortcut::activated, this, &QWidget::close);
}

void TProfileWindow::CreateChart()
{
    Chart = new QChart;
    // The view's plain white background is a rectangle fill; the chart's own is a path.
    Chart->setBackgroundVisible(false);
    Chart->legend()->setAlignment(Qt::AlignBottom);
    Chart->setAnimationOptions(QChart::NoAnimation);

    Outline = new QLineSeries(this);
    Histogram = new QAreaSeries(Outline);
    Histogram->setName(QStringLiteral("hits"));
    Histogram->setBrush(kHitsFill);
    Histogram->setPen(Qt::NoPen);
    Theory = new QLineSeries;
    Theory->setName(TheoryName(Form.Experiment().CurrentState().FringeCount));
    Theory->setPen(QPen(kTheoryLine, kTheoryLineWidthPx));
    Chart->addSeries(Histogram);
    Chart->addSeries(Theory);

    XAxis = new QValueAxis;
    XAxis->setTitleText(QStringLiteral("X on the detection screen (pixels)"));
    XAxis->setLabelFormat(QStringLiteral("%d"));
    YAxis = new QValueAxis;
    YAxis->setLabelFormat(QStringLiteral("%d"));
    YAxis->setTickType(QValueAxis::TicksDynamic);
    YAxis->setTickAnchor(0);
    Chart->addAxis(XAxis, Qt::AlignBottom);
    Chart->addAxis(YAxis, Qt::AlignLeft);
    for (QAbstractSeries* Series : Chart->series()) {
        Series->attachAxis(XAxis);
        Series->attachAxis(YAxis);
    }

    auto* View = new QChartView(Chart, this);
    View->setObjectName(QStringLiteral("ProfileChart"));
    View->setRenderHint(QPainter::Antialiasing, false);
    View->setAccessibleName(QStringLiteral("Intensity profile"));
    View->setAccessibleDescription(
        QStringLiteral("Histogram of the electrons' horizontal positions beside the theory"));

    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("ProfileSummary"));
    Summary->setAlignment(Qt::AlignCenter);
    Summary->setTextFormat(Qt::PlainText);

    View->setBackgroundBrush(Qt::white);
    ChartView = View;
}

// Placed by hand rather than by a layout: a new summary text then repaints the line alone
// instead of laying the whole window out again at every redraw.
void TProfileWindow::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    const int LineHeight = Summary->fontMetrics().height() + kSummaryPaddingPx;
    Summary->setGeometry(0, 0, width(), LineHeight);
    ChartView->setGeometry(0, LineHeight, width(), height() - LineHeight);
}

QString TProfileWindow::SummaryText() const
{
    return Summary->text();
}

void TProfileWindow::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    // While hidden it skipped every change; show the picture as it stands now.
    Redraw();
}

// Minimised it skipped the changes too; back on the desktop it catches up at once.
void TProfileWindow::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::WindowStateChange && isVisible() && !isMinimized())
        Redraw();
}

void TProfileWindow::hideEvent(QHideEvent* Event)
{
    QWidget::hideEvent(Event);
    Pending->stop();
}

// Changes arriving while a redraw is pending fold into it, so a stream of ticks costs one
// redraw per interval, and nothing at all while the window is closed or minimised.
void TProfileWindow::ScheduleRedraw()
{
    if (!isVisible() || isMinimized() || Pending->isActive())
        return;
    const qint64 Since = SinceRedraw.isValid() ? SinceRedraw.elapsed() : kMinRedrawIntervalMs;
    Pending->start(static_cast<int>(std::max<qint64>(0, kMinRedrawIntervalMs - Since)));
}

// A timer may fire a little early; the interval between redraws is kept by the clock.
void TProfileWindow::RedrawWhenDue()
{
    const qint64 Since = SinceRedraw.isValid() ? SinceRedraw.elapsed() : kMinRedrawIntervalMs;
    if (Since < kMinRedrawIntervalMs) {
        Pending->start(static_cast<int>(kMinRedrawIntervalMs - Since));
        return;
    }
    Redraw();
}

// A new range lays the axes and their labels out afresh, the dearest part of a redraw, so the
// scale moves only when the bars outgrow it or shrink to a small part of it (after a Clear).
void TProfileWindow::FitAxes(double Width, double Tallest, std::int32_t BinColumns)
{
    if (XAxis->max() != Width)
        XAxis->setRange(0, Width);
    const double Top = YAxis->max();
    if (Tallest * kHeadRoom > Top || Tallest * kHeadRoom * kShrinkBelow < Top) {
        const double NewTop = RoundScaleTop(Tallest * kHeadRoom);
        const double NewStep = RoundTickStep(NewTop / kAboutYTicks);
        // In between, the axis has the old step on the new range or the new step on the old
        // one; the coarser step goes first, so it never lays out thousands of ticks.
        if (NewStep > YAxis->tickInterval()) {
            YAxis->setTickInterval(NewStep);
            YAxis->setRange(0, NewTop);
        } else {
            YAxis->setRange(0, NewTop);
            YAxis->setTickInterval(NewStep);
        }
    }
    if (BinColumns != ShownBinColumns) {
        ShownBinColumns = BinColumns;
        YAxis->setTitleText(QStringLiteral("electrons per %1 pixel columns").arg(BinColumns));
    }
}

void TProfileWindow::Redraw()
{
    const THitTally& Tally = Form.Tally();
    const std::int32_t FringeCount = Form.Experiment().CurrentState().FringeCount;
    const std::vector<TProfileBin> Bins = MakeProfile(Tally, FringeCount);
    const double Width = std::max(Tally.Width(), 1);

    QList<QPointF> Edges;
    QList<QPointF> Means;
    Edges.reserve(static_cast<qsizetype>(2 * Bins.size()));
    Means.reserve(static_cast<qsizetype>(Bins.size()));
    double Tallest = 1;
    for (const TProfileBin& Bin : Bins) {
        // A column is the half pixel either side of its X; the screen ends at 0 and Width.
        const double Left = std::max(0.0, Bin.FirstColumn - 0.5);
        const double Right = std::min(Width, Bin.FirstColumn + Bin.Columns - 0.5);
        const auto Hits = static_cast<double>(Bin.Hits);
        Edges << QPointF(Left, Hits) << QPointF(Right, Hits);
        Means << QPointF((Left + Right) / 2, Bin.Expected);
        Tallest = std::max({ Tallest, Hits, Bin.Expected });
    }
    Outline->replace(Edges);
    Theory->replace(Means);
    FitAxes(Width, Tallest, ProfileBinColumns(Tally.Width()));

    const QString Count = FromModel(ElectronCountText(Tally.Count()));
    Summary->setText(
        Count + QStringLiteral(" · ") + FromModel(VisibilityText(Tally.Visibility(FringeCount))));
    setWindowTitle(kTitle + QStringLiteral(" — ") + Count);
    ++Redraws;
    SinceRedraw.start();
}

TProfileWindow* ShowIntensityProfile(TForm1& Form)
{
    auto* Window = Form.findChild<TProfileWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!Window) {
        Window = new TProfileWindow(Form);
        Window->move(PlaceBeside(Form, Window->size()));
    }
    Window->show();
    Window->raise();
    Window->activateWindow();
    return Window;
}
