#include "ProfileWindow.h"

#include "Profile.h"
#include "ScreenGeometry.h"

#include <QEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString kTitle = QStringLiteral("Velmora — intensity profile");
constexpr int kGapToMainWindowPx = 8;
// Points of the theory curve across the screen: straight lines between them stay within a
// thousandth of the cosine's height.
constexpr int kCurveIntervals = 512;

QString FromModel(const std::string& Text)
{
    return QString::fromStdString(Text);
}

QString TheoryName(std::int32_t FringeCount)
{
    return TProfileWindow::tr("theory (N/W)·(1 + %1·cos(2π·%2·x/W))")
        .arg(THitTally::kTheoryVisibility, 0, 'f', 1)
        .arg(FringeCount);
}

QString TheoryValues(std::int64_t Electrons, double WidthMm)
{
    const QString Width = QString::number(WidthMm, 'f', 1);
    if (Electrons == 1)
        return TProfileWindow::tr("N = 1 electron, W = %1 mm").arg(Width);
    return TProfileWindow::tr("N = %1 electrons, W = %2 mm").arg(Electrons).arg(Width);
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

TProfileWindow::TProfileWindow(
    QWidget& Owner, const THitTally& Tally, const TExperiment& Experiment)
    : QWidget(&Owner, Qt::Window), Tally(Tally), Experiment(Experiment)
{
    setObjectName(QStringLiteral("ProfileWindow"));
    setWindowTitle(kTitle);
    resize(kStartSize);
    Plot = new TProfilePlot(this);
    Plot->SetTheoryName(TheoryName(Experiment.CurrentState().FringeCount));
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Plot);

    Pending = new QTimer(this);
    Pending->setSingleShot(true);
    Pending->setTimerType(Qt::PreciseTimer);
    connect(Pending, &QTimer::timeout, this, &TProfileWindow::RedrawWhenDue);

    auto* Close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(Close, &QShortcut::activated, this, &QWidget::close);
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

// The detection screen keeps the layout's size whatever the window's, and the tally's columns
// 0 … Width span its whole width.
TProfileData TProfileWindow::CurrentData() const
{
    const std::int32_t FringeCount = Experiment.CurrentState().FringeCount;
    const double WidthMm
        = TScreenGeometry::WidthMm(TScreenGeometry::kLayoutWidth, TScreenGeometry::kLayoutHeight);
    const double MmPerPixel = WidthMm / std::max(Tally.Width(), 1);
    TProfileData Data;
    Data.WidthMm = WidthMm;
    for (const TProfileBin& Bin : MakeProfile(Tally, FringeCount))
        Data.Bars.push_back(
            { Bin.Left * MmPerPixel, Bin.Right * MmPerPixel, Bin.Hits, Bin.Expected });
    const auto Electrons = static_cast<double>(Tally.Count());
    if (Electrons > 0) {
        for (int I = 0; I <= kCurveIntervals; ++I) {
            const double X = WidthMm * I / kCurveIntervals;
            Data.Theory.emplace_back(X, TheoryDensity(X, WidthMm, FringeCount, Electrons));
        }
    }
    Data.Summary = FromModel(ElectronCountText(Tally.Count())) + QStringLiteral(" · ")
        + FromModel(VisibilityText(Tally.Visibility(FringeCount)));
    Data.TheoryValues = TheoryValues(Tally.Count(), WidthMm);
    return Data;
}

void TProfileWindow::Redraw()
{
    Plot->SetData(CurrentData());
    const QString Title
        = kTitle + QStringLiteral(" — ") + FromModel(ElectronCountText(Tally.Count()));
    if (Title != windowTitle())
        setWindowTitle(Title);
    ++Redraws;
    SinceRedraw.start();
}

TProfileWindow* ShowProfileWindow(
    QWidget& Owner, const THitTally& Tally, const TExperiment& Experiment)
{
    auto* Window = Owner.findChild<TProfileWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!Window) {
        Window = new TProfileWindow(Owner, Tally, Experiment);
        Window->move(PlaceBeside(Owner, Window->size()));
    }
    Window->show();
    Window->raise();
    Window->activateWindow();
    return Window;
}
