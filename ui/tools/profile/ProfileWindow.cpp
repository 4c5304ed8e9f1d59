#include "ProfileWindow.h"

#include "Profile.h"
#include "ProfileExport.h"
#include "ScreenGeometry.h"
#include "base/HandlerErrors.h"
#include "base/PredictFirst.h"
#include "base/ReadoutTexts.h"
#include "base/Translations.h"
#include "platform/PopupMenus.h"
#include "platform/ScreenFit.h"
#include "platform/ToolWindows.h"
#include "tools/export/ProfileSheet.h"
#include "tools/kit/OwnedWindow.h"
#include "tools/kit/Placement.h"
#include "tools/kit/RedrawPacer.h"
#include "tools/kit/WindowCommands.h"
#include "tools/setup/SetupDescription.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The least client size the profile is read at beside the main window, rather than over it.
constexpr QSize kLeastBesideSize { 400, 320 };
constexpr int kButtonMarginPx = 8;

QString Title()
{
    //: The profile window's title.
    return TProfileWindow::tr("Velmora — intensity profile");
}

} // namespace

TProfileWindow::TProfileWindow(QWidget& Owner, const THitTally& Tally,
    const TExperiment& Experiment, TShownReadoutSource Readouts)
    : QWidget(&Owner, Qt::Window), Tally(Tally), Experiment(Experiment),
      Readouts(std::move(Readouts))
{
    setObjectName(QStringLiteral("ProfileWindow"));
    setWindowTitle(Title());
    resize(kStartSize);
    Plot = new TProfilePlot(this);
    connect(Plot, &TProfilePlot::SummaryAnnounced, this, &TProfileWindow::SummaryAnnounced);
    Plot->SetTheoryName(TheoryName(TheorySetups(Tally)));
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(Plot);
    CreateRevealCommand(*Layout);
    CreateExportCommands(*Layout);

    Pacer = new TRedrawPacer(
        kMinRedrawIntervalMs, [this] { Redraw(true); }, this);
    PeriodTimer = new QTimer(this);
    PeriodTimer->setSingleShot(true);
    // Through the pacer, so the redraws keep their interval.
    connect(PeriodTimer, &QTimer::timeout, this, [this] {
        if (!PeriodCurrent())
            ScheduleRedraw();
    });

    auto* Close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(Close, &QShortcut::activated, this, &QWidget::close);
}

// While Predict first leaves the answers out, a button over the others shows them in every
// window; the plot follows the switch at once.
void TProfileWindow::CreateRevealCommand(QVBoxLayout& Layout)
{
    RevealButton = new QPushButton(this);
    RevealButton->setObjectName(QStringLiteral("RevealButton"));
    RevealButton->setAutoDefault(false);
    RevealButton->setVisible(AnswersHidden());
    TPredictFirst& Predict = ProgramPredictFirst();
    connect(RevealButton, &QPushButton::clicked, &Predict, &TPredictFirst::Reveal);
    connect(&Predict, &TPredictFirst::Changed, this, [this] {
        RevealButton->setVisible(AnswersHidden());
        if (isVisible())
            Redraw();
    });
    Layout.addWidget(RevealButton, 0, Qt::AlignHCenter);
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
        auto* Action = AddWindowCommand(
            *this, QLatin1String(Command.Name) + QLatin1String("Action"), Command.Keys);
        connect(Action, &QAction::triggered, this, Command.Click);
        Plot->addAction(Action);

        auto* Button = new QPushButton(this);
        Button->setObjectName(QLatin1String(Command.Name) + QLatin1String("Button"));
        Button->setAutoDefault(false);
        connect(Button, &QPushButton::clicked, Action, &QAction::trigger);
        Row->addWidget(Button);
    }
    CreateStudentDataCommand();
    AddProfileWorksheetCommands(*this, *Plot, [this] { return Snapshot(false); });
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
    //: A button of the profile while "Predict first" hides the theory and the measured numbers:
    //: shows them again, in every window.
    RevealButton->setText(tr("Re&veal the answers"));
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
    auto* Action = AddWindowCommand(*this, QStringLiteral("SaveStudentDataAction"));
    connect(Action, &QAction::triggered, this, &TProfileWindow::SaveStudentDataClick);
    Plot->addAction(Action);
}

// An action and a button as the export commands are, whose text says what pressing it does.
void TProfileWindow::CreateReferenceCommand(QHBoxLayout& Row)
{
    ReferenceAction = AddWindowCommand(
        *this, QStringLiteral("ReferenceAction"), QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(ReferenceAction, &QAction::triggered, this, &TProfileWindow::ReferenceClick);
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
    const bool Kept = !Reference.Bars.empty();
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
        if (Reference.Bars.empty()) {
            // The histogram as the screen stands now, not as last drawn.
            Redraw();
            Reference = { Plot->Bars(), Tally.Count(), Tally.Shares(), Tally.CurrentSetup() };
        } else {
            Reference = {};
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
    // While the answers are left out, the table leaves them out too.
    RunGuarded(this, [this] {
        SaveProfileData(this, Snapshot(false),
            AnswersHidden() ? TProfileTableContent::ForStudents : TProfileTableContent::Full);
    });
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
    Profile.WidthMm = ProfileScreenWidthMm();
    Profile.Count = Tally.Count();
    Profile.Summary = SummaryText();
    Profile.Setup = Plot->SetupLine();
    if (!AnswersHidden())
        Profile.Visibility
            = VisibilityLine(Tally.Visibility(Experiment.CurrentState().FringeCount));
    Profile.Period = Plot->PeriodLine();
    const TShownReadouts Shown = Readouts ? Readouts()
                                          : TShownReadouts { FromModel(Experiment.TimeReadout()),
                                                FromModel(Experiment.FluxReadout()) };
    Profile.TimeText = Shown.Time;
    Profile.FluxText = Shown.Flux;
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
    Pacer->Cancel();
    PeriodTimer->stop();
}

// Nothing at all while the window is closed or minimised.
void TProfileWindow::ScheduleRedraw()
{
    if (!isVisible() || isMinimized())
        return;
    Pacer->Schedule();
}

bool TProfileWindow::PeriodCurrent() const
{
    return PeriodMeter && PeriodMeter->Width() == Tally.Width() && PeriodCount == Tally.Count();
}

// The meter is made for the tally's width on first use, and again if the width changes. While
// the stream runs, a period measured within the last kPeriodRefreshMs stands for the hits
// since, and the timer measures it again when that time is up.
TFringePeriod TProfileWindow::MeasuredPeriod(bool Fresh)
{
    if (PeriodCurrent())
        return Period;
    const bool Streaming = Experiment.CurrentState().Running;
    const bool Recent = PeriodCount >= 0 && PeriodCount <= Tally.Count() && SincePeriod.isValid()
        && SincePeriod.elapsed() < kPeriodRefreshMs;
    if (!Fresh && Streaming && Recent && PeriodMeter && PeriodMeter->Width() == Tally.Width()) {
        if (!PeriodTimer->isActive())
            PeriodTimer->start(static_cast<int>(kPeriodRefreshMs - SincePeriod.elapsed()));
        return Period;
    }
    if (!PeriodMeter || PeriodMeter->Width() != Tally.Width())
        PeriodMeter = std::make_unique<TFringePeriodMeter>(Tally.Width());
    Period = PeriodMeter->Measure(Tally.Columns());
    PeriodCount = Tally.Count();
    SincePeriod.start();
    PeriodTimer->stop();
    ++PeriodMeasures;
    return Period;
}

// A paced redraw follows the stream; any other (shown again, a command, a new language) is
// the screen as it stands.
void TProfileWindow::Redraw(bool FollowingStream)
{
    const bool Hidden = AnswersHidden();
    Plot->SetTheoryName(Hidden ? QString() : TheoryName(TheorySetups(Tally)));
    TProfileData Data = MakeProfileData(
        Tally, Experiment.CurrentState().FringeCount, MeasuredPeriod(!FollowingStream), Reference);
    if (Hidden)
        LeaveOutAnswers(Data, Tally.Count());
    Plot->SetData(std::move(Data));
    QString Shown = Title() + QStringLiteral(" — ") + ElectronCount(Tally.Count());
    if (!Plot->SetupLine().isEmpty())
        Shown += QStringLiteral(" — ") + Plot->SetupLine();
    if (Shown != windowTitle())
        setWindowTitle(Shown);
    ++Redraws;
    Pacer->Redrawn();
}

TProfileWindow* ShowProfileWindow(QWidget& Owner, const THitTally& Tally,
    const TExperiment& Experiment, TShownReadoutSource Readouts)
{
    auto* Window = OwnedWindow<TProfileWindow>(Owner, [&] {
        auto* Made = new TProfileWindow(Owner, Tally, Experiment, std::move(Readouts));
        PlaceBesideMainWindow(*Made, Owner, { TSide::Right, TSide::Left }, kLeastBesideSize);
        FitOnScreen(*Made);
        return Made;
    });
    ShowInFront(*Window);
    return Window;
}
