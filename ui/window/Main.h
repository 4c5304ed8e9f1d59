// The main window: the detection screen, the readouts, the command buttons, the flux spin
// button and the one timer. Each handler makes one call on the experiment and shows its result.
// Layout in pixels of the client area, origin top-left, as designed for 96 dpi.
#pragma once

#include "Experiment.h"
#include "ExposureCount.h"
#include "HitTally.h"
#include "tools/kit/ShownReadouts.h"
#include "window/TeacherActions.h"
#include "window/ToolWiring.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class QPushButton;
class TArrivalPacer;
class TBuildUpRecorder;
class TDetectionScreen;
class TElectronSound;
class TFitLabel;
class TSpinButton;
struct TPicture;
class TWindowSizing;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kClientSize { 792, 508 };
    static constexpr QPoint kPlacedAt { 204, 135 };
    static constexpr int kStartIntervalMs = 100;

    // A fixed seed replaces the clock seed, so tests can replay the arrivals.
    explicit TForm1(std::optional<std::uint32_t> Seed = std::nullopt);
    ~TForm1() override;

    const TExperiment& Experiment() const { return Model; }
    // The electrons on the detection screen as it stands.
    const THitTally& Tally() const { return Hits; }
    const TDetectionScreen& Screen() const { return *PaintBox1; }
    // The time and flux readouts as their labels show them.
    TShownReadouts ShownReadouts() const;
    // The same electrons counted pixel by pixel, for the exposure pictures.
    const TExposureCount& ExposureCount() const { return Exposure; }
    // The frame hints of the platform; before the window is first shown, after winId().
    void AskForFixedBorder();

signals:
    // Once per handler that changed the picture: dots painted or the screen blanked.
    void ScreenChanged();
    // The experiment setup changed: the electrons from now on come from the new one.
    void SetupChanged();
    // The time or the flux readout shows a new text.
    void ReadoutChanged();
    // Run or Stop was clicked, which changes the running state that no readout shows.
    void RunOrStopClicked();

public slots:
    void Run_BTNClick();
    void Stop_BTNClick();
    void Clear_BTNClick();
    void Add1BtnClick();
    void StepBtnClick();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void Timer1Timer();

    // The teacher's tools, reached through the screen's context menu and shortcuts.
    void CopyPictureClick();
    void SavePictureClick();
    void SavePrintablePictureClick();
    void ExperimentSetupClick();
    // The setup panel's choice, from the next arrival on; the screen stays as it is.
    void ExperimentSetupChosen(const TExperimentSetup& Setup);
    void IntensityProfileClick();
    void BuildUpSeriesClick();
    void ProjectorViewClick();
    void HelpClick();
    void AboutClick();

protected:
    // Where a tick installs the next interval; tests stand in a timer the system refuses.
    virtual void InstallTimerInterval(QTimer& Timer, int IntervalMs)
    {
        Timer.setInterval(IntervalMs);
    }
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void CreateControls();
    void RetranslateUi();
    void CreateTeacherTools();
    void CreateSpokenTexts();
    QPushButton* CreateButton(const char* Name, const QString& Text, QRect Geometry);
    void FormCreate(std::optional<std::uint32_t> Seed);
    void FormResize();
    // A series blanks the screen as Clear does, runs as Run does and stops as Stop does.
    void StartBuildUpSeries(std::vector<std::int64_t> Counts, TPictureLook Look);
    void TakeSeriesPanel();
    void ShowSeriesProgress();
    // Stop, a blank screen or the last count: the pictures taken so far go to their window.
    void EndBuildUpSeries();
    void PaintDot(const TArrival& Hit);
    // Random timing between ticks: the electrons due by UntilMs past the clock.
    void PaintArrivalsDue(double UntilMs);
    TPicture Picture() const;
    void ShowScreen();

    TExperiment Model;
    THitTally Hits;
    TExposureCount Exposure;
    TTeacherActions Tools;
    QMenu* ScreenMenu = nullptr;
    TElectronSound* Sound = nullptr;
    // Only while a build-up series runs.
    std::unique_ptr<TBuildUpRecorder> Series;

    TDetectionScreen* PaintBox1 = nullptr;
    TFitLabel* Label1 = nullptr;
    TFitLabel* Label2 = nullptr;
    TFitLabel* Label3 = nullptr;
    TSpinButton* SpinButton1 = nullptr;
    QPushButton* Add1Btn = nullptr;
    QPushButton* StepBtn = nullptr;
    QPushButton* Run_BTN = nullptr;
    QPushButton* Stop_BTN = nullptr;
    QPushButton* Clear_BTN = nullptr;
    QTimer* Timer1 = nullptr;
    // Paints random timing's electrons at their moments between Timer1's ticks.
    TArrivalPacer* Pacer = nullptr;
    // The time label shows the clock from the first readout a handler gave it on.
    bool ClockShown = false;
    std::unique_ptr<TWindowSizing> Sizing;
};
