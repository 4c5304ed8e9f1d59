// The intensity profile: a window beside the main one with the histogram of the hits' X
// positions on the detection screen as a density beside the interference pattern's, the
// electron count and the measured fringe visibility, and the commands that copy and save the
// plot and save its numbers. X in millimetres of the detection screen, heights in electrons per
// millimetre.
#pragma once

#include "ProfilePlot.h"

#include "Experiment.h"
#include "FringePeriod.h"
#include "HitTally.h"
#include "tools/kit/ShownReadouts.h"

#include <QElapsedTimer>
#include <QWidget>

#include <memory>
#include <vector>

class QAction;
class QHBoxLayout;
class QPushButton;
class QTimer;
class TRedrawPacer;
class QVBoxLayout;
struct TProfileSnapshot;

class TProfileWindow : public QWidget {
    Q_OBJECT

public:
    // The plot follows the picture live but at most this often, however many electrons arrive:
    // twice a second reads as live, and each redraw measures the visibility and shapes its texts
    // and the title anew. A change after a pause shows at once; only a stream's redraws wait.
    static constexpr int kMinRedrawIntervalMs = 500;
    // While the stream runs the period (a fit over every column) is measured again at most this
    // often; the redraws between show the last one. Stopped, after a Step, a Clear or a change
    // of the screen's width, it is measured at every redraw, and a period left behind by the
    // stream is measured again this long after it at the latest.
    static constexpr int kPeriodRefreshMs = 1000;
    // As tall as the main window's client area, to stand beside it.
    static constexpr QSize kStartSize { 560, 508 };

    // Belongs to Owner and reads the picture's tally and the experiment's state, and for the
    // saved files the time and flux readouts as Readouts gives them (without one, as the
    // experiment gives them); it never changes the experiment. All of them outlive the window.
    TProfileWindow(QWidget& Owner, const THitTally& Tally, const TExperiment& Experiment,
        TShownReadoutSource Readouts = {});

    // The picture changed: redraw within the interval (changes meanwhile fold into it), or not
    // at all while hidden.
    void ScheduleRedraw();

    // The number of redraws so far, for checking the rate.
    int RedrawCount() const { return Redraws; }
    // The number of times the period was measured so far, for checking the rate.
    int PeriodMeasureCount() const { return PeriodMeasures; }
    // The bins as the plot draws them: edges, counts and the pattern's mean counts.
    const std::vector<TProfileBar>& PlottedBars() const { return Plot->Bars(); }
    // The theory curve as the plot draws it: millimetres, electrons per millimetre.
    const std::vector<QPointF>& PlottedTheory() const { return Plot->TheoryCurve(); }
    // The curve's name in the legend: its formula for the setup behind the hits.
    const QString& TheoryLegend() const { return Plot->TheoryLegend(); }
    // "100 electrons · visibility 0.80 ± 0.12 (theory 0.80) · period 3.45 ± 0.07 mm".
    // With the setups behind the hits where not the standard one alone.
    QString SummaryText() const { return Plot->SpokenSummary(); }
    // "period 3.45 ± 0.07 mm", or empty while none is shown.
    const QString& PeriodText() const { return Plot->PeriodLine(); }
    // The histogram kept as a reference, its bins as kept; empty without one. The plot draws it
    // scaled to the electrons on the screen now.
    const std::vector<TProfileBar>& PlottedReference() const { return Plot->Reference(); }

signals:
    // SummaryText() was announced to assistive tools, at most once a second.
    void SummaryAnnounced();

public slots:
    // The export commands (Ctrl+C, Ctrl+S, Ctrl+Shift+S), on the profile as it stands now.
    void CopyPlotClick();
    void SavePlotClick();
    void SaveDataClick();
    // The same table without what the students are to find: the measured visibility and
    // period, the theory and the setup (the plot's menu).
    void SaveStudentDataClick();
    // Keep as reference (Ctrl+R): the histogram as it stands stays as an outline through Clear
    // and changes of the setup; pressed again, the outline goes.
    void ReferenceClick();

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void CreateRevealCommand(QVBoxLayout& Layout);
    void CreateExportCommands(QVBoxLayout& Layout);
    void RetranslateExportCommands();
    void CreateReferenceCommand(QHBoxLayout& Row);
    void CreateStudentDataCommand();
    void ShowReferenceCommand();
    TProfileSnapshot Snapshot(bool WithPlot);
    // Following the stream the period may be the one measured within the last second.
    void Redraw(bool FollowingStream = false);
    TFringePeriod MeasuredPeriod(bool Fresh);
    bool PeriodCurrent() const;

    const THitTally& Tally;
    const TExperiment& Experiment;
    TShownReadoutSource Readouts;
    TProfilePlot* Plot = nullptr;
    TRedrawPacer* Pacer = nullptr;
    QAction* ReferenceAction = nullptr;
    QPushButton* ReferenceButton = nullptr;
    QPushButton* RevealButton = nullptr; // while Predict first leaves the answers out
    TProfileReference Reference;
    std::unique_ptr<TFringePeriodMeter> PeriodMeter;
    // The period as last measured, the tally's count then, and the time since.
    TFringePeriod Period;
    std::int64_t PeriodCount = -1;
    QElapsedTimer SincePeriod;
    // Brings a period the stream left behind up to the tally.
    QTimer* PeriodTimer = nullptr;
    int Redraws = 0;
    int PeriodMeasures = 0;
};

// Shows Owner's one profile window, making it on first use beside Owner, and brings it to the
// front. Whoever changes the picture calls its ScheduleRedraw.
TProfileWindow* ShowProfileWindow(QWidget& Owner, const THitTally& Tally,
    const TExperiment& Experiment, TShownReadoutSource Readouts);
