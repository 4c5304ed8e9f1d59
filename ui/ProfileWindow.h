// The intensity profile: a window beside the main one with the histogram of the hits' X
// positions on the detection screen, the interference pattern's mean count per bin, the
// electron count and the measured fringe visibility. X in pixels of the detection screen.
#pragma once

#include "ProfilePlot.h"

#include <QElapsedTimer>
#include <QWidget>

#include <vector>

class QTimer;
class TForm1;

class TProfileWindow : public QWidget {
    Q_OBJECT

public:
    // The plot follows the picture live but at most this often, however many electrons arrive.
    static constexpr int kMinRedrawIntervalMs = 100;
    // As tall as the main window's client area, to stand beside it.
    static constexpr QSize kStartSize { 560, 508 };

    // Belongs to Form and reads its tally; it never changes the experiment.
    explicit TProfileWindow(TForm1& Form);

    // The number of redraws so far, for checking the rate.
    int RedrawCount() const { return Redraws; }
    // The bins as the plot draws them: edges, counts and the pattern's mean counts.
    const std::vector<TProfileBar>& PlottedBars() const { return Plot->Bars(); }
    // "100 electrons · visibility 0.79 ± 0.02 (theory 0.80)".
    QString SummaryText() const { return Plot->Summary(); }

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void ScheduleRedraw();
    void RedrawWhenDue();
    void Redraw();

    const TForm1& Form;
    TProfilePlot* Plot = nullptr;
    QTimer* Pending = nullptr;
    QElapsedTimer SinceRedraw;
    int Redraws = 0;
};

// Shows Form's one profile window, making it on first use beside Form, and brings it to the front.
TProfileWindow* ShowIntensityProfile(TForm1& Form);
