// The intensity profile: a window beside the main one with the histogram of the hits' X
// positions on the detection screen, the interference pattern's mean count per bin, the
// electron count and the measured fringe visibility. X in pixels of the detection screen.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include <cstdint>

class QAreaSeries;
class QChart;
class QLabel;
class QLineSeries;
class QTimer;
class QValueAxis;
class TForm1;

class TProfileWindow : public QWidget {
    Q_OBJECT

public:
    // The chart follows the picture live but at most this often, however many electrons arrive.
    static constexpr int kMinRedrawIntervalMs = 100;
    // As tall as the main window's client area, to stand beside it.
    static constexpr QSize kStartSize { 560, 508 };

    // Belongs to Form and reads its tally; it never changes the experiment.
    explicit TProfileWindow(TForm1& Form);

    // The number of redraws so far, for checking the rate.
    int RedrawCount() const { return Redraws; }
    // The histogram's outline: each bin's left and right edge at the height of its count.
    const QLineSeries* HistogramOutline() const { return Outline; }
    // The pattern's mean count of each bin, at the bin's centre.
    const QLineSeries* TheoryCurve() const { return Theory; }
    // "100 electrons · visibility 0.79 ± 0.02 (theory 0.80)".
    QString SummaryText() const;

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void CreateChart();
    void ScheduleRedraw();
    void RedrawWhenDue();
    void Redraw();
    void FitAxes(double Width, double Tallest, std::int32_t BinColumns);

    const TForm1& Form;
    QChart* Chart = nullptr;
    QWidget* ChartView = nullptr;
    QLineSeries* Outline = nullptr;
    QAreaSeries* Histogram = nullptr;
    QLineSeries* Theory = nullptr;
    QValueAxis* XAxis = nullptr;
    QValueAxis* YAxis = nullptr;
    QLabel* Summary = nullptr;
    QTimer* Pending = nullptr;
    QElapsedTimer SinceRedraw;
    int Redraws = 0;
    std::int32_t ShownBinColumns = 0;
};

// Shows Form's one profile window, making it on first use beside Form, and brings it to the front.
TProfileWindow* ShowIntensityProfile(TForm1& Form);
