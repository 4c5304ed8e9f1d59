#include "ProfileWindow.h"

#include "Profile.h"
#include "ProfileExport.h"
#include "ScreenGeometry.h"
#include "base/HandlerErrors.h"
#include "platform/PopupMenus.h"
#include "platform/ToolWindows.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString kTitle = QStringLiteral("Velmora — intensity profile");
constexpr int kGapToMainWindowPx = 8;
constexpr int kButtonMarginPx = 8;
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

// The detection screen keeps the layout's size whatever the window's.
double ScreenWidthMm()
{
    return TScreenGeometry::WidthMm(TScreenGeometry::kLayoutWidth, TScreenGeometry::kLayoutHeight);
}

// The text of Owner's readout label Name as it shows it (the main window's "Label2" and
// "Label3", names its tests and desktop checks know it by), or Fallback where it has none.
QString ReadoutOf(const QWidget& Owner, const char* Name, const std::string& Fallback)
{
    const auto* Label
        = Owner.findChild<const QLabel*>(QLatin1String(Name), Qt::FindDirectChildrenOnly);
    return Label ? Label->text() : FromModel(Fallback);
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
    const QRect Frame = MainWindowArea(Main);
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
    : QWidget(&Owner, Qt::Window), Owner(Owner), Tally(Tally), Experiment(Experiment)
{
    setObjectName(QStringLiteral("ProfileWindow"));
    setWindowTitle(kTitle);
    resize(kStartSize);
    Plot = new TProfilePlot(this);
    Plot->SetTheoryName(TheoryName(Experiment.CurrentState().FringeCount));
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(Plot);
    CreateExportCommands(*Layout);

    Pending = new QTimer(this);
    Pending->setSingleShot(true);
    Pending->setTimerType(Qt::PreciseTimer);
    connect(Pending, &QTimer::timeout, this, &TProfileWindow::RedrawWhenDue);

    auto* Close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(Close, &QShortcut::activated, this, &QWidget::close);
}

// Each command is an action of the window, so its shortcut works wherever the focus is in it,
// on the plot's context menu, and a button in a row under the plot that Tab reaches.
void TProfileWindow::CreateExportCommands(QVBoxLayout& Layout)
{
    struct TCommand {
        const char* Name;
        QString Text;
        QKeySequence Keys;
        QString Tip;
        void (TProfileWindow::*Click)();
    };
    const TCommand Commands[] = {
        { "CopyPlot", tr("&Copy plot"), QKeySequence::Copy,
            tr("Copies the plot to the clipboard as a picture"), &TProfileWindow::CopyPlotClick },
        { "SavePlot", tr("&Save plot…"), QKeySequence::Save, tr("Saves the plot as a PNG picture"),
            &TProfileWindow::SavePlotClick },
        { "SaveData", tr("Save &data…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
            tr("Saves the bins' counts and the theory as a CSV table for a spreadsheet"),
            &TProfileWindow::SaveDataClick },
    };
    auto* Row = new QHBoxLayout;
    Row->setContentsMargins(kButtonMarginPx, kButtonMarginPx, kButtonMarginPx, kButtonMarginPx);
    Row->addStretch();
    for (const TCommand& Command : Commands) {
        auto* Action = new QAction(Command.Text, this);
        Action->setObjectName(QLatin1String(Command.Name) + QLatin1String("Action"));
        Action->setShortcut(Command.Keys);
        Action->setShortcutContext(Qt::WindowShortcut);
        connect(Action, &QAction::triggered, this, Command.Click);
        addAction(Action);
        Plot->addAction(Action);

        auto* Button = new QPushButton(Command.Text, this);
        Button->setObjectName(QLatin1String(Command.Name) + QLatin1String("Button"));
        Button->setAutoDefault(false);
        Button->setToolTip(QStringLiteral("%1 (%2)").arg(
            Command.Tip, Command.Keys.toString(QKeySequence::NativeText)));
        Button->setAccessibleDescription(Command.Tip);
        connect(Button, &QPushButton::clicked, Action, &QAction::trigger);
        Row->addWidget(Button);
    }
    InstallActionsContextMenu(*Plot);
    Layout.addLayout(Row);
}

void TProfileWindow::CopyPlotClick()
{
    RunGuarded(this, [this] { CopyProfilePlot(Snapshot(true)); });
}

void TProfileWindow::SavePlotClick()
{
    RunGuarded(this, [this] { SaveProfilePlot(this, Snapshot(true)); });
}

void TProfileWindow::SaveDataClick()
{
    RunGuarded(this, [this] { SaveProfileData(this, Snapshot(false)); });
}

// The plot brought up to the tally first, so what leaves the program is the picture on the
// screen at the moment of the command; the stream goes on meanwhile.
TProfileSnapshot TProfileWindow::Snapshot(bool WithPlot)
{
    Redraw();
    TProfileSnapshot Profile;
    if (WithPlot)
        Profile.Plot = Plot->grab().toImage();
    Profile.Bars = Plot->Bars();
    Profile.WidthMm = ScreenWidthMm();
    Profile.Count = Tally.Count();
    Profile.Summary = Plot->Summary();
    Profile.Visibility
        = FromModel(VisibilityText(Tally.Visibility(Experiment.CurrentState().FringeCount)));
    Profile.TimeText = ReadoutOf(Owner, "Label2", Experiment.TimeReadout());
    Profile.FluxText = ReadoutOf(Owner, "Label3", Experiment.FluxReadout());
    return Profile;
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

// The tally's columns 0 … Width span the screen's whole width.
TProfileData TProfileWindow::CurrentData() const
{
    const std::int32_t FringeCount = Experiment.CurrentState().FringeCount;
    const double WidthMm = ScreenWidthMm();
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
    ShowToolWindow(*Window);
    Window->raise();
    Window->activateWindow();
    return Window;
}
