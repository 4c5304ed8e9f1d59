#include "Main.h"

#include "ArrivalPacer.h"
#include "ArrowKeys.h"
#include "ScreenGeometry.h"
#include "WindowSizing.h"
#include "access/Accessibility.h"
#include "access/PatternAnnouncer.h"
#include "access/ScreenAnnouncer.h"
#include "base/DesignFont.h"
#include "base/HandlerErrors.h"
#include "base/ProgramNames.h"
#include "base/ReadoutTexts.h"
#include "base/Translations.h"
#include "controls/DetectionScreen.h"
#include "controls/FitLabel.h"
#include "controls/SpinButton.h"
#include "platform/PageLeaving.h"
#include "platform/ScreenFit.h"
#include "platform/WindowFrame.h"
#include "sound/ElectronSound.h"
#include "sound/SoundMenu.h"
#include "tools/buildup/BuildUpSeries.h"
#include "tools/buildup/BuildUpWindow.h"
#include "tools/export/PictureExport.h"
#include "tools/export/PictureWorksheet.h"
#include "tools/help/AboutBox.h"
#include "tools/help/HelpDialog.h"
#include "tools/setup/SetupDescription.h"
#include "tools/setup/SetupPanel.h"
#include "window/LanguageMenu.h"
#include "window/PageMirror.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <stdexcept>

namespace {

constexpr QRect kScreenGeometry { 8, 40, TScreenGeometry::kLayoutWidth,
    TScreenGeometry::kLayoutHeight };
constexpr int kControlFontPx = 19;
constexpr int kFormFontPx = 13;
const QColor kReadoutRed { 255, 0, 0 };

// Every tick sets the time label, but a screen reader hears a name only when it changes.
bool SpeakName(QWidget* Control, const QString& Name)
{
    if (Control->accessibleName() == Name)
        return false;
    Control->setAccessibleName(Name);
    return true;
}

} // namespace

TForm1::TForm1(std::optional<std::uint32_t> Seed)
{
    RecogniseMainWindow(staticMetaObject);
    setObjectName(QStringLiteral("Form1"));
    Sizing = std::make_unique<TWindowSizing>(
        *this, kClientSize, [this] { RunGuarded(this, [this] { FormResize(); }); });

    setWindowTitle(QString::fromLatin1(kProgramTitle));
    setFont(DesignFont(kFormFontPx, false));
    QPalette Colours = palette();
    Colours.setColor(QPalette::Window, Colours.color(QPalette::Button));
    Colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(Colours);
    setAutoFillBackground(true);
    resize(kClientSize);
    move(kPlacedAt);
    // On a screen too small for the window there, the button row would be out of reach.
    KeepOnScreen(*this);

    CreateControls();
    RetranslateUi();
    CreateTeacherTools();
    CreateSpokenTexts();
    connect(
        this, &TForm1::ScreenChanged, this, [this] { TellWhetherScreenHasDots(Hits.Count() > 0); });
    connect(Label2, &TFitLabel::CaptionChanged, this, &TForm1::ReadoutChanged);
    connect(Label3, &TFitLabel::CaptionChanged, this, &TForm1::ReadoutChanged);
    connect(Run_BTN, &QPushButton::clicked, this, &TForm1::RunOrStopClicked);
    connect(Stop_BTN, &QPushButton::clicked, this, &TForm1::RunOrStopClicked);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The simulated clock takes the nominal interval of every tick, so it keeps pace with the
    // wall clock only as far as the ticks do; a coarse timer may run up to 5 % late.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start(kStartIntervalMs);
    Pacer = new TArrivalPacer(
        Model, *Timer1, [this](double UntilMs) { PaintArrivalsDue(UntilMs); }, this);

    FormCreate(Seed);
}

TForm1::~TForm1() = default;

void TForm1::AskForFixedBorder()
{
    Sizing->AskForFixedBorder();
}

QPushButton* TForm1::CreateButton(const char* Name, const QString& Text, QRect Geometry)
{
    auto* Button = new QPushButton(Text, this);
    Button->setObjectName(QLatin1String(Name));
    Button->setGeometry(Geometry);
    Button->setFont(DesignFont(kControlFontPx, true));
    Button->setAutoDefault(false);
    Button->setDefault(false);
    return Button;
}

void TForm1::CreateControls()
{
    PaintBox1 = new TDetectionScreen(this, palette().color(QPalette::Window));
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(kScreenGeometry);

    const QFont Bold = DesignFont(kControlFontPx, true);
    Label1 = new TFitLabel(this, QString(), Bold, Qt::black, { 16, 8 });
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new TFitLabel(this, QString(), Bold, kReadoutRed, { 568, 8 });
    Label2->setObjectName(QStringLiteral("Label2"));
    // FormCreate puts the flux readout in before the window is first shown.
    Label3 = new TFitLabel(this, QStringLiteral("Electron flux ="), Bold, Qt::black, { 8, 464 });
    Label3->setObjectName(QStringLiteral("Label3"));

    SpinButton1 = new TSpinButton(this);
    SpinButton1->setObjectName(QStringLiteral("SpinButton1"));
    SpinButton1->setGeometry(320, 460, TSpinButton::kWidth, TSpinButton::kHeight);
    connect(SpinButton1, &TSpinButton::UpClick, this, &TForm1::SpinButton1UpClick);
    connect(SpinButton1, &TSpinButton::DownClick, this, &TForm1::SpinButton1DownClick);

    // Their texts come from RetranslateUi.
    Add1Btn = CreateButton("Add1Btn", QString(), { 360, 464, 107, 32 });
    StepBtn = CreateButton("StepBtn", QString(), { 472, 464, 75, 32 });
    Run_BTN = CreateButton("Run_BTN", QString(), { 552, 464, 75, 32 });
    Stop_BTN = CreateButton("Stop_BTN", QString(), { 632, 464, 75, 32 });
    Clear_BTN = CreateButton("Clear_BTN", QString(), { 712, 464, 75, 32 });
    connect(Add1Btn, &QPushButton::clicked, this, &TForm1::Add1BtnClick);
    connect(StepBtn, &QPushButton::clicked, this, &TForm1::StepBtnClick);
    connect(Run_BTN, &QPushButton::clicked, this, &TForm1::Run_BTNClick);
    connect(Stop_BTN, &QPushButton::clicked, this, &TForm1::Stop_BTNClick);
    connect(Clear_BTN, &QPushButton::clicked, this, &TForm1::Clear_BTNClick);

    setTabOrder(Run_BTN, Clear_BTN);
    setTabOrder(Clear_BTN, Stop_BTN);
    setTabOrder(Stop_BTN, Add1Btn);
    setTabOrder(Add1Btn, StepBtn);
    Run_BTN->setFocus();
    new TArrowKeys(
        { Run_BTN, Clear_BTN, Stop_BTN, Add1Btn, SpinButton1, StepBtn }, SpinButton1, this);
}

// Every text of the window in the language in effect. The readouts show the experiment as it
// stands: the clock, the flux, the picture and the running state are not touched.
void TForm1::RetranslateUi()
{
    Model.SetReadoutFormats(TranslatedReadoutFormats());
    //: The black area where the electrons arrive, as a screen reader names it.
    PaintBox1->setAccessibleName(tr("Detection screen"));
    //: The label above the detection screen, at its left; it must end before the time label.
    Label1->SetCaption(tr("The area of the image is 1 cm^2"));
    Label2->SetCaption(ClockShown ? FromModel(Model.TimeReadout()) : UnstartedTimeText());
    Label3->SetCaption(FromModel(Model.FluxReadout()));
    //: The arrow button that raises and lowers the flux, as a screen reader names it.
    SpinButton1->setAccessibleName(tr("Electron flux"));

    //: A button 107 pixels wide: sends one electron. Shorten as "el." does.
    Add1Btn->setText(tr("Add 1 el."));
    //: A button 75 pixels wide: one simulated second of electrons at once (a verb or a noun).
    StepBtn->setText(tr("Step"));
    //: A button 75 pixels wide: starts the stream of electrons.
    Run_BTN->setText(tr("Run"));
    //: A button 75 pixels wide: stops the stream of electrons.
    Stop_BTN->setText(tr("Stop"));
    //: A button 75 pixels wide: blanks the detection screen and sets the time to zero.
    Clear_BTN->setText(tr("Clear"));
    Add1Btn->setAccessibleName(tr("Add one electron"));
    Add1Btn->setAccessibleDescription(tr("Sends a single electron to the screen"));
    StepBtn->setAccessibleName(tr("Step one second"));
    StepBtn->setAccessibleDescription(tr("Adds one simulated second of electrons at once"));
    Run_BTN->setAccessibleDescription(tr("Starts the stream of electrons"));
    Stop_BTN->setAccessibleDescription(tr("Stops the stream of electrons"));
    Clear_BTN->setAccessibleDescription(tr("Blanks the screen and sets the time to zero"));
    if (Tools.CopyPicture)
        RetranslateTeacherActions(Tools);
}

void TForm1::CreateTeacherTools()
{
    Tools = CreateTeacherActions(this);
    ScreenMenu = InstallScreenMenu(this, PaintBox1, Tools);
    if (TTranslations* Languages = ProgramTranslations()) {
        ScreenMenu->addSeparator();
        ScreenMenu->addMenu(CreateLanguageMenu(ScreenMenu, *Languages));
    }
    // Kept where the language is; a window without the program's translations keeps nothing.
    Sound = new TElectronSound(
        this, ProgramTranslations() ? &ProgramTranslations()->Settings() : nullptr);
    InstallSoundMenu(*ScreenMenu, *Tools.Sound, *Sound);
    connect(Tools.CopyPicture, &QAction::triggered, this, &TForm1::CopyPictureClick);
    connect(Tools.SavePicture, &QAction::triggered, this, &TForm1::SavePictureClick);
    connect(
        Tools.SavePrintablePicture, &QAction::triggered, this, &TForm1::SavePrintablePictureClick);
    ConnectPictureWorksheet(this, Tools, [this] { return Picture(); });
    connect(Tools.ExperimentSetup, &QAction::triggered, this, &TForm1::ExperimentSetupClick);
    connect(Tools.IntensityProfile, &QAction::triggered, this, &TForm1::IntensityProfileClick);
    connect(Tools.BuildUpSeries, &QAction::triggered, this, &TForm1::BuildUpSeriesClick);
    connect(Tools.ProjectorView, &QAction::triggered, this, &TForm1::ProjectorViewClick);
    connect(Tools.Help, &QAction::triggered, this, &TForm1::HelpClick);
    connect(Tools.About, &QAction::triggered, this, &TForm1::AboutClick);
}

// What assistive tools say follows the experiment's state whenever a readout or the picture
// changes; the visible texts stay as they are.
void TForm1::CreateSpokenTexts()
{
    const auto SpeakArea = [this] { SpeakName(Label1, SpokenArea()); };
    const auto SpeakTime
        = [this] { SpeakName(Label2, SpokenTime(Model.CurrentState().ElapsedMs)); };
    const auto SpeakFlux = [this] {
        const auto Flux = Model.CurrentState().Flux;
        if (SpeakName(Label3, SpokenFlux(Flux)))
            ShowSpinValue(SpinButton1, Flux);
    };
    SpeakArea();
    SpeakTime();
    SpeakFlux();
    connect(Label1, &TFitLabel::CaptionChanged, this, SpeakArea);
    connect(Label2, &TFitLabel::CaptionChanged, this, SpeakTime);
    connect(Label3, &TFitLabel::CaptionChanged, this, SpeakFlux);
    auto* Announcer = new TScreenAnnouncer(PaintBox1, [this] { return Hits.Count(); });
    connect(this, &TForm1::ScreenChanged, Announcer, &TScreenAnnouncer::PictureChanged);
    auto* Pattern = new TPatternAnnouncer(
        PaintBox1, Hits, [this] { return Model.CurrentState().FringeCount; });
    connect(this, &TForm1::ScreenChanged, Pattern, &TPatternAnnouncer::PictureChanged);
    MirrorOnPage(
        *this, { { Add1Btn, StepBtn, Run_BTN, Stop_BTN, Clear_BTN }, SpinButton1, Pattern });
}

void TForm1::FormCreate(std::optional<std::uint32_t> Seed)
{
    Label3->SetCaption(FromModel(Seed ? Model.Reset(*Seed) : Model.Reset()));
    PaintBox1->FillBlack(1, 1, PaintBox1->width() - 1, PaintBox1->height() - 1);
    Hits.Reset(PaintBox1->width());
    Exposure.Reset(PaintBox1->width(), PaintBox1->height());
    PaintBox1->Present();
}

void TForm1::FormResize()
{
    EndBuildUpSeries();
    PaintBox1->FillBlack(1, 1, PaintBox1->width(), PaintBox1->height());
    Hits.Reset(PaintBox1->width());
    Exposure.Reset(PaintBox1->width(), PaintBox1->height());
    ShowScreen();
}

void TForm1::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    Sizing->Resized(Event->spontaneous());
}

void TForm1::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        RetranslateUi();
    else if (Event->type() == QEvent::WindowStateChange)
        Sizing->StateChanged();
}

void TForm1::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    Sizing->Shown();
}

void TForm1::Run_BTNClick()
{
    RunGuarded(this, [this] {
        Model.Run();
        // A timer the system refused on a tick stays stopped until the user runs again.
        if (!Timer1->isActive())
            Timer1->start(Timer1->interval());
    });
}

void TForm1::Stop_BTNClick()
{
    RunGuarded(this, [this] {
        Model.Stop();
        Sound->StreamStopped();
        EndBuildUpSeries();
    });
}

void TForm1::Clear_BTNClick()
{
    RunGuarded(this, [this] {
        Label2->SetCaption(FromModel(Model.Clear()));
        ClockShown = true;
        FormResize();
    });
}

// The tally sees exactly the dots the screen gets, so it always describes the picture.
void TForm1::PaintDot(const TArrival& Hit)
{
    PaintBox1->DrawDot(Hit.X, Hit.Y);
    Hits.Add(Hit);
    Exposure.Add(Hit);
    Sound->DotPainted();
    if (Series && Series->Due(Hits.Count())) [[unlikely]]
        TakeSeriesPanel();
}

void TForm1::PaintArrivalsDue(double UntilMs)
{
    RunGuarded(this, [this, UntilMs] {
        if (Model.ArriveUntil(UntilMs, PaintBox1->width(), PaintBox1->height(),
                [this](const TArrival& Hit) { PaintDot(Hit); })
            > 0)
            ShowScreen();
    });
}

void TForm1::ShowScreen()
{
    PaintBox1->Present();
    emit ScreenChanged();
}

void TForm1::Add1BtnClick()
{
    RunGuarded(this, [this] {
        PaintDot(Model.AddOne(PaintBox1->width(), PaintBox1->height()));
        ShowScreen();
    });
}

void TForm1::StepBtnClick()
{
    RunGuarded(this, [this] {
        const auto TimeText = Model.Step(PaintBox1->width(), PaintBox1->height(),
            [this](const TArrival& Hit) { PaintDot(Hit); });
        ShowScreen();
        Label2->SetCaption(FromModel(TimeText));
        ClockShown = true;
    });
}

void TForm1::SpinButton1UpClick()
{
    RunGuarded(this, [this] { Label3->SetCaption(FromModel(Model.FluxUp())); });
}

void TForm1::SpinButton1DownClick()
{
    RunGuarded(this, [this] { Label3->SetCaption(FromModel(Model.FluxDown())); });
}

void TForm1::Timer1Timer()
{
    RunGuarded(this, [this] {
        // A click waiting when the tick comes (Stop, Clear, Step, a flux change) goes first.
        QCoreApplication::processEvents();
        const auto Report = Model.Tick(Timer1->interval(), PaintBox1->width(), PaintBox1->height(),
            [this](const TArrival& Hit) { PaintDot(Hit); });
        if (!Report)
            return;
        Label2->SetCaption(FromModel(Report->TimeText));
        ClockShown = true;
        // Setting an interval restarts the period even when the value is unchanged.
        if (Timer1->interval() != Report->Plan.IntervalMs) {
            const bool WasActive = Timer1->isActive();
            InstallTimerInterval(*Timer1, Report->Plan.IntervalMs);
            if (WasActive && !Timer1->isActive())
                //: An error box's text when the system refuses the timer a tick asks for.
                throw std::runtime_error(
                    tr("Not enough timers available").toLocal8Bit().toStdString());
        }
        Pacer->TickDone();
        ShowScreen();
    });
}

// The picture as it stands when the command is chosen; the stream goes on meanwhile.
TPicture TForm1::Picture() const
{
    const TShownReadouts Shown = ShownReadouts();
    return { PictureOfLook(ChosenPictureLook(Tools), PaintBox1->Image(), Exposure), Hits.Count(),
        Shown.Time, Shown.Flux, ScreenSetupText(Hits) };
}

TShownReadouts TForm1::ShownReadouts() const
{
    return { Label2->text(), Label3->text() };
}

void TForm1::CopyPictureClick()
{
    RunGuarded(this, [this] { CopyPicture(Picture()); });
}

void TForm1::SavePictureClick()
{
    RunGuarded(this, [this] { SavePicture(this, Picture()); });
}

void TForm1::SavePrintablePictureClick()
{
    RunGuarded(this, [this] { SavePrintablePicture(this, Picture()); });
}

void TForm1::ExperimentSetupClick()
{
    RunGuarded(this, [this] {
        ShowSetupPanel(*this, Model.Setup(),
            [this](const TExperimentSetup& Setup) { ExperimentSetupChosen(Setup); });
    });
}

// The tally counts the next hits as the setup's the experiment took, so the two never differ.
void TForm1::ExperimentSetupChosen(const TExperimentSetup& Setup)
{
    RunGuarded(this, [this, &Setup] {
        Model.SetSetup(Setup);
        Hits.UseSetup(Model.Setup());
        emit SetupChanged();
    });
}

void TForm1::IntensityProfileClick()
{
    RunGuarded(this, [this] { ShowIntensityProfile(*this); });
}

void TForm1::BuildUpSeriesClick()
{
    RunGuarded(this, [this] {
        ShowBuildUpDialog(*this, [this](std::vector<std::int64_t> Counts, TPictureLook Look) {
            StartBuildUpSeries(std::move(Counts), Look);
        });
    });
}

void TForm1::StartBuildUpSeries(std::vector<std::int64_t> Counts, TPictureLook Look)
{
    auto Start = [this, Counts = std::move(Counts), Look]() mutable {
        RunGuarded(this, [this, &Counts, Look] {
            // Ends a series still running, with the pictures it has.
            Clear_BTNClick();
            Series = std::make_unique<TBuildUpRecorder>(std::move(Counts), Look);
            // The last count's Stop ends a regular tick too, in the middle if it falls there.
            Model.SetStopsAtOnce(true);
            Run_BTNClick();
            ShowSeriesProgress();
        });
    };
    RunGuarded(this, [this, &Start] {
        if (Hits.Count() > 0)
            ConfirmClearingForSeries(this, Hits.Count(), Start);
        else
            Start();
    });
}

// Inside the tick that brings the electron, with the dots after it still to come: the picture
// holds exactly the count's electrons. The image is shared until the next dot is drawn.
void TForm1::TakeSeriesPanel()
{
    Series->Take({ PictureOfLook(Series->Look(), PaintBox1->Image(), Exposure), Hits.Count(),
        FromModel(Model.TimeReadout()), FromModel(Model.FluxReadout()), ScreenSetupText(Hits) });
    if (Series->Complete())
        Stop_BTNClick();
}

// The picture due, its count and the time left at the flux now, as the screen changes.
void TForm1::ShowSeriesProgress()
{
    TBuildUpProgress* Progress = ShowBuildUpProgress(
        *this, QRect(PaintBox1->mapToGlobal(QPoint(0, 0)), PaintBox1->size()), [this] {
            return Series ? BuildUpProgressText(*Series, Hits.Count(),
                       Model.CurrentState().Flux * Model.Setup().DetectedShare())
                          : QString();
        });
    connect(this, &TForm1::ScreenChanged, Progress, &TBuildUpProgress::Refresh);
}

// The window opens once the handler that ended the series is done, not between its dots.
void TForm1::EndBuildUpSeries()
{
    if (!Series)
        return;
    std::vector<TPicture> Panels = Series->Taken();
    Series.reset();
    Model.SetStopsAtOnce(false);
    CloseBuildUpProgress(*this);
    if (Panels.empty())
        return;
    QMetaObject::invokeMethod(
        this,
        [this, Panels = std::move(Panels)] {
            RunGuarded(this, [this, &Panels] { ShowBuildUpWindow(*this, Panels); });
        },
        Qt::QueuedConnection);
}

void TForm1::ProjectorViewClick()
{
    RunGuarded(this, [this] { ShowProjectorView(*this); });
}

void TForm1::HelpClick()
{
    RunGuarded(this, [this] { ShowHelp(this); });
}

void TForm1::AboutClick()
{
    RunGuarded(this, [this] { ShowAbout(this); });
}
