#include "ProfileWindow.h"

#include "Profile.h"
#include "ProfileExport.h"
#include "ScreenGeometry.h"
#include "SetupDescription.h"
#include "base/HandlerErrors.h"
#include "base/ReadoutTexts.h"
#include "base/Translations.h"
#include "platform/PopupMenus.h"
#include "platform/ScreenFit.h"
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

constexpr int kGapToMainWindowPx = 8;
constexpr int kButtonMarginPx = 8;
// Points of the theory curve across the screen: straight lines between them stay within a
// thousandth of the cosine's height.
constexpr int kCurveIntervals = 512;

QString Title()
{
    //: The profile window's title.
    return TProfileWindow::tr("Velmora — intensity profile");
}

// The setups whose patterns the theory adds up: those behind the hits, or on an empty screen
// the one its next electrons come from.
std::vector<TExperimentSetup> TheorySetups(const THitTally& Tally)
{
    std::vector<TExperimentSetup> Setups;
    for (const TSetupShare& Share : Tally.Shares())
        if (Share.Count > 0)
            Setups.push_back(Share.Setup);
    if (Setups.empty())
        Setups.push_back(Tally.CurrentSetup());
    return Setups;
}

QString TheoryName(const std::vector<TExperimentSetup>& Setups)
{
    if (Setups.size() > 1)
        //: The legend of the expected curve of a screen whose electrons came from several
        //: setups: each setup's own pattern for the electrons it gave, added up.
        return TProfileWindow::tr("theory: each setup's pattern for its electrons, added");
    const TExperimentSetup& Setup = Setups.front();
    if (Setup.DetectedModulation() == 0)
        //: The legend of the expected curve where the electrons spread evenly, without fringes.
        return TProfileWindow::tr("theory N/W: no fringes");
    //: The legend's name for the curve: N electrons on a screen W wide, x across it, the bright
    //: zero order at the middle x = W/2; %1 is the modulation 0.8, %2 the number of fringes.
    //: Translate "theory" only.
    return TProfileWindow::tr("theory (N/W)·(1 + %1·cos(2π·%2·(x − W/2)/W))")
        .arg(LanguageLocale().toString(Setup.DetectedModulation(), 'f', 1))
        .arg(Setup.FringeCount);
}

// The model's words, but a screen whose setups make no fringes is not told to wait for them.
QString VisibilityLine(const TVisibility& Measured)
{
    if (!Measured.Detectable() && Measured.Theory == 0) {
        //: Said where the setup (a blocked beam, a which-way marker, a very large source)
        //: makes no fringes at all, so more electrons will not bring them. %1 is the electron
        //: count, "5000 electrons".
        return TProfileWindow::tr("no fringes (%1; none expected)")
            .arg(ElectronCount(Measured.Count));
    }
    return VisibilitySummary(Measured);
}

// The visibility's part of the headline, which names the count once, before it.
QString HeadlineVisibility(const TVisibility& Measured)
{
    if (Measured.Detectable())
        return VisibilitySummary(Measured);
    if (Measured.Theory == 0)
        //: The profile's headline, after the electron count, where the setup makes no fringes
        //: at all (a blocked beam, a which-way marker, a very large source).
        return TProfileWindow::tr("no fringes (none expected)");
    //: The profile's headline, after the electron count, while the hits cannot yet be told from
    //: a screen without fringes.
    return TProfileWindow::tr("no fringes detectable yet");
}

// "period 3.45 ± 0.02 mm", or nothing where the hits show no period at the gate's rate.
QString PeriodLine(const TFringePeriod& Measured, double WidthMm)
{
    if (!Measured.Detectable())
        return {};
    //: The fringe period measured from the hits, with its standard error: "3.45 ± 0.02"; mm is
    //: millimetres. The distance from one bright fringe to the next on the screen.
    return TProfileWindow::tr("period %1 mm")
        .arg(WithLocalDecimals(FromModel(FringePeriodValueText(Measured, WidthMm))));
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

QString TheoryValues(const THitTally& Tally, double WidthMm)
{
    const QString Width = LanguageLocale().toString(WidthMm, 'f', 1);
    QStringList Counts;
    for (const TSetupShare& Share : Tally.Shares())
        if (Share.Count > 0)
            Counts << QString::number(Share.Count);
    if (Counts.size() > 1)
        //: Under the legend: N is the sum of the electrons each setup gave, as "498 + 502"; %2
        //: the screen's width W in mm.
        return TProfileWindow::tr("N = %1 electrons, W = %2 mm", "several setups")
            .arg(Counts.join(QStringLiteral(" + ")), Width);
    const std::int64_t Electrons = Tally.Count();
    //: Under the legend: what N and W in the curve's formula stand for now.
    if (Electrons == 1)
        return TProfileWindow::tr("N = 1 electron, W = %1 mm").arg(Width);
    //: Under the legend, for N other than one; %n is N, %1 the screen's width W in mm.
    return CountedPlural(Electrons, [](int N) {
        return TProfileWindow::tr("N = %n electrons, W = %1 mm", nullptr, N);
    }).arg(Width);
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
    setWindowTitle(Title());
    resize(kStartSize);
    Plot = new TProfilePlot(this);
    Plot->SetTheoryName(TheoryName(TheorySetups(Tally)));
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
        QKeySequence Keys;
        void (TProfileWindow::*Click)();
    };
    const TCommand Commands[] = {
        { "CopyPlot", QKeySequence::Copy, &TProfileWindow::CopyPlotClick },
        { "SavePlot", QKeySequence::Save, &TProfileWindow::SavePlotClick },
        { "SaveData", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
            &TProfileWindow::SaveDataClick },
    };
    auto* Row = new QHBoxLayout;
    Row->setContentsMargins(kButtonMarginPx, kButtonMarginPx, kButtonMarginPx, kButtonMarginPx);
    CreateReferenceCommand(*Row);
    Row->addStretch();
    for (const TCommand& Command : Commands) {
        auto* Action = new QAction(this);
        Action->setObjectName(QLatin1String(Command.Name) + QLatin1String("Action"));
        Action->setShortcut(Command.Keys);
        Action->setShortcutContext(Qt::WindowShortcut);
        connect(Action, &QAction::triggered, this, Command.Click);
        addAction(Action);
        Plot->addAction(Action);

        auto* Button = new QPushButton(this);
        Button->setObjectName(QLatin1String(Command.Name) + QLatin1String("Button"));
        Button->setAutoDefault(false);
        connect(Button, &QPushButton::clicked, Action, &QAction::trigger);
        Row->addWidget(Button);
    }
    CreateStudentDataCommand();
    InstallActionsContextMenu(*Plot);
    Layout.addLayout(Row);
    RetranslateExportCommands();
}

// Each command's action and button by name: its text, and the tip that says its keys.
void TProfileWindow::RetranslateExportCommands()
{
    struct TTexts {
        const char* Name;
        QString Text;
        QString Tip;
    };
    const TTexts Texts[] = {
        { "CopyPlot", tr("&Copy plot"), tr("Copies the plot to the clipboard as a picture") },
        { "SavePlot", tr("&Save plot…"), tr("Saves the plot as a PNG picture") },
        { "SaveData", tr("Save &data…"),
            tr("Saves the bins' counts and the theory as a CSV table for a spreadsheet") },
    };
    auto* Students = findChild<QAction*>(QStringLiteral("SaveStudentDataAction"));
    //: On the plot's menu: the saved table without the answers, for a worksheet.
    Students->setText(tr("Save data for s&tudents…"));
    Students->setToolTip(tr("Saves the bins' counts alone, without the measured visibility and "
                            "period, the theory or the setup, for a worksheet"));
    for (const TTexts& Command : Texts) {
        const QString Name = QLatin1String(Command.Name);
        auto* Action = findChild<QAction*>(Name + QLatin1String("Action"));
        auto* Button = findChild<QPushButton*>(Name + QLatin1String("Button"));
        Action->setText(Command.Text);
        Button->setText(Command.Text);
        Button->setToolTip(QStringLiteral("%1 (%2)").arg(
            Command.Tip, Action->shortcut().toString(QKeySequence::NativeText)));
        Button->setAccessibleDescription(Command.Tip);
    }
}

// On the plot's menu only, beside Save data…: the row of buttons has no room for a fifth in
// every language, and the menu is where the teacher preparing a worksheet finds it.
void TProfileWindow::CreateStudentDataCommand()
{
    auto* Action = new QAction(this);
    Action->setObjectName(QStringLiteral("SaveStudentDataAction"));
    connect(Action, &QAction::triggered, this, &TProfileWindow::SaveStudentDataClick);
    addAction(Action);
    Plot->addAction(Action);
}

// An action and a button as the export commands are, whose text says what pressing it does.
void TProfileWindow::CreateReferenceCommand(QHBoxLayout& Row)
{
    ReferenceAction = new QAction(this);
    ReferenceAction->setObjectName(QStringLiteral("ReferenceAction"));
    ReferenceAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    ReferenceAction->setShortcutContext(Qt::WindowShortcut);
    connect(ReferenceAction, &QAction::triggered, this, &TProfileWindow::ReferenceClick);
    addAction(ReferenceAction);
    Plot->addAction(ReferenceAction);

    ReferenceButton = new QPushButton(this);
    ReferenceButton->setObjectName(QStringLiteral("ReferenceButton"));
    ReferenceButton->setAutoDefault(false);
    connect(ReferenceButton, &QPushButton::clicked, ReferenceAction, &QAction::trigger);
    Row.addWidget(ReferenceButton);
    ShowReferenceCommand();
}

void TProfileWindow::ShowReferenceCommand()
{
    const bool Kept = !Reference.empty();
    //: The reference is a histogram kept as an outline, to compare a later run against.
    const QString Text = Kept ? tr("Remove &reference") : tr("Keep as &reference");
    const QString Tip = Kept
        ? tr("Removes the outline of the kept histogram")
        : tr("Keeps the histogram as it stands as an outline, through Clear and changes of the "
             "setup, to compare the next run against");
    ReferenceAction->setText(Text);
    ReferenceButton->setText(Text);
    ReferenceButton->setToolTip(QStringLiteral("%1 (%2)").arg(
        Tip, ReferenceAction->shortcut().toString(QKeySequence::NativeText)));
    ReferenceButton->setAccessibleDescription(Tip);
}

void TProfileWindow::ReferenceClick()
{
    RunGuarded(this, [this] {
        if (Reference.empty()) {
            // The histogram as the screen stands now, not as last drawn.
            Redraw();
            Reference = Plot->Bars();
            ReferenceCount = Tally.Count();
            ReferenceShares = Tally.Shares();
            ReferenceCurrent = Tally.CurrentSetup();
        } else {
            Reference.clear();
            ReferenceCount = 0;
            ReferenceShares.clear();
        }
        ShowReferenceCommand();
        Redraw();
    });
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

void TProfileWindow::SaveStudentDataClick()
{
    RunGuarded(this,
        [this] { SaveProfileData(this, Snapshot(false), TProfileTableContent::ForStudents); });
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
    Profile.Summary = SummaryText();
    Profile.Setup = Plot->SetupLine();
    Profile.Visibility = VisibilityLine(Tally.Visibility(Experiment.CurrentState().FringeCount));
    Profile.Period = Plot->PeriodLine();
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

// Minimised it skipped the changes too; back on the desktop it catches up at once. A new
// language shows at once.
void TProfileWindow::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange) {
        RetranslateExportCommands();
        ShowReferenceCommand();
        Redraw();
        return;
    }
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

// Its name in the legend: its own count, and the count it is drawn for where that differs.
QString TProfileWindow::ReferenceLegend() const
{
    if (Reference.empty())
        return {};
    const std::int64_t Now = Tally.Count();
    QString Name;
    if (Now == 0 || Now == ReferenceCount)
        //: The legend's name for the outline of a histogram kept from an earlier run.
        Name = tr("reference: %1").arg(ElectronCount(ReferenceCount));
    else
        //: The legend's name for the outline of a histogram kept from an earlier run, drawn for
        //: the electrons on the screen now: "reference: 20000 electrons, scaled to 20 electrons".
        Name = tr("reference: %1, scaled to %2")
                   .arg(ElectronCount(ReferenceCount), ElectronCount(Now));
    if (const QString Setup = ScreenSetupText(ReferenceShares, ReferenceCurrent); !Setup.isEmpty())
        Name += QStringLiteral(", ") + Setup;
    return Name;
}

// The meter is made for the tally's width on first use, and again if the width changes.
TFringePeriod TProfileWindow::MeasuredPeriod()
{
    if (!PeriodMeter || PeriodMeter->Width() != Tally.Width())
        PeriodMeter = std::make_unique<TFringePeriodMeter>(Tally.Width());
    return PeriodMeter->Measure(Tally.Columns());
}

// The tally's columns 0 … Width span the screen's whole width.
TProfileData TProfileWindow::CurrentData()
{
    const std::int32_t FringeCount = Experiment.CurrentState().FringeCount;
    const double WidthMm = ScreenWidthMm();
    const double MmPerPixel = WidthMm / std::max(Tally.Width(), 1);
    TProfileData Data;
    Data.WidthMm = WidthMm;
    for (const TProfileBin& Bin : MakeSetupProfile(Tally))
        Data.Bars.push_back(
            { Bin.Left * MmPerPixel, Bin.Right * MmPerPixel, Bin.Hits, Bin.Expected });
    if (Tally.Count() > 0) {
        for (int I = 0; I <= kCurveIntervals; ++I) {
            const double X = WidthMm * I / kCurveIntervals;
            Data.Theory.emplace_back(X, TheoryDensity(X, WidthMm, Tally.Shares()));
        }
    }
    Data.Summary = ElectronCount(Tally.Count()) + QStringLiteral(" · ")
        + HeadlineVisibility(Tally.Visibility(FringeCount));
    Data.Period = PeriodLine(MeasuredPeriod(), WidthMm);
    Data.Setup = ScreenSetupText(Tally);
    Data.TheoryValues = TheoryValues(Tally, WidthMm);
    Data.Reference = Reference;
    Data.ReferenceName = ReferenceLegend();
    // A kept outline stands for as many electrons as the screen has now, so 20 new electrons
    // are not drowned by 20000 kept ones; on an empty screen, for its own.
    if (!Reference.empty() && ReferenceCount > 0 && Tally.Count() > 0)
        Data.ReferenceScale
            = static_cast<double>(Tally.Count()) / static_cast<double>(ReferenceCount);
    return Data;
}

void TProfileWindow::Redraw()
{
    Plot->SetTheoryName(TheoryName(TheorySetups(Tally)));
    Plot->SetData(CurrentData());
    QString Shown = Title() + QStringLiteral(" — ") + ElectronCount(Tally.Count());
    if (!Plot->SetupLine().isEmpty())
        Shown += QStringLiteral(" — ") + Plot->SetupLine();
    if (Shown != windowTitle())
        setWindowTitle(Shown);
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
        FitOnScreen(*Window);
    }
    ShowToolWindow(*Window);
    Window->raise();
    Window->activateWindow();
    return Window;
}
