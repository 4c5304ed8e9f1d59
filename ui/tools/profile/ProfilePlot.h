// The intensity profile's plot, painted by hand: a summary line, the histogram's bars, the
// theory curve, the axes with their tick labels and a legend. X in millimetres of the detection
// screen (0 … its width), Y in electrons per millimetre, so a bar's height is its count over its
// real width and the narrower bins at the screen's edges stand as high as the theory there. The
// axes and texts that change only with the size or the scale are kept in a picture, so a new
// tally repaints the plot area, the summary line and the legend's values alone.
#pragma once

#include "ProfileData.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

// A tick on the X axis: its value in millimetres and its label.
struct TAxisTick {
    double Value = 0;
    QString Label;
    bool operator==(const TAxisTick&) const = default;
};

class TPacedAnnouncer;

// Its accessible description is the summary line, announced at most once a second.
class TProfilePlot : public QWidget {
    Q_OBJECT

public:
    // Opaque, so the bars need no blending, and dark enough for a projector.
    static constexpr QRgb kHitsColour = 0xff4f7cc4;
    static constexpr QRgb kTheoryColour = 0xffc81e1e;
    static constexpr QRgb kBackgroundColour = 0xffffffff;
    // Dark enough to stand out on the bars as on the white, drawn thin and dashed so the bars
    // and the curve stay in front.
    static constexpr QRgb kReferenceColour = 0xff3c3c3c;

    explicit TProfilePlot(QWidget* Parent);

    void SetData(TProfileData Data);
    // Names the theory curve in the legend.
    void SetTheoryName(const QString& Name);

    const std::vector<TProfileBar>& Bars() const { return Shown.Bars; }
    const std::vector<QPointF>& TheoryCurve() const { return Shown.Theory; }
    const QString& Summary() const { return Shown.Summary; }
    const QString& SetupLine() const { return Shown.Setup; }
    const QString& PeriodLine() const { return Shown.Period; }
    // The summary, the period and the setup's line as one, as a screen reader hears them.
    QString SpokenSummary() const;
    const QString& TheoryValues() const { return Shown.TheoryValues; }
    const QString& TheoryLegend() const { return TheoryName; }
    const std::vector<TProfileBar>& Reference() const { return Shown.Reference; }
    double ReferenceScale() const { return Shown.ReferenceScale; }
    // The reference's name in the legend, empty without one.
    QString ReferenceLegend() const;
    // The area the bars and the curve are drawn in, in this widget's pixels.
    QRect PlotArea() const { return Plot; }
    double ScaleTop() const { return YTop; }
    // The legend's and the axes' text size as last laid out, in pixels.
    int LabelFontPx() const { return LabelFont.pixelSize(); }
    // The X axis's ticks, left to right, as last painted.
    const std::vector<TAxisTick>& XTicks() const { return XTickMarks; }

signals:
    // The spoken summary was announced, at most once a second.
    void SummaryAnnounced();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    // What the picture of the static parts depends on.
    struct TStaticKey {
        QSize Size;
        qreal PixelRatio = 0;
        double YTop = 0;
        double YStep = 0;
        double WidthMm = 0;
        QString TheoryName;
        bool Reference = false;
        bool SetupLine = false;
        bool operator==(const TStaticKey&) const = default;
    };

    // What the picture of the lines under the summary depends on.
    struct TSummaryKey {
        QSize Size;
        qreal PixelRatio = 0;
        QFont Font;
        QString Period;
        QString Setup;
        bool operator==(const TSummaryKey&) const = default;
    };

    TStaticKey CurrentKey() const;
    void LayOut();
    void RenderStatic();
    void FitScale(double Tallest);
    void PaintSummary(QPainter& Painter);
    void PaintSummaryLines(QPainter& Painter, bool Summary) const;
    void PaintTheoryValues(QPainter& Painter) const;
    void PaintReferenceName(QPainter& Painter) const;
    void PaintPlot(QPainter& Painter);
    void RenderCanvas();
    double ToPlotX(double Mm) const;
    double ToPlotY(double PerMm) const;

    TProfileData Shown;
    QString TheoryName;
    double YTop = 0;
    double YStep = 1;

    TPacedAnnouncer* Announcer = nullptr;
    QFont SummaryFont;
    QFont LabelFont;
    QFont TitleFont;
    QRect SummaryArea;
    QRect ValuesArea; // the legend's second line
    QRect ReferenceArea; // its third, with a reference
    QRect Plot;
    std::vector<TAxisTick> XTickMarks;
    QPixmap Static;
    QImage Canvas; // the plot area: grid, bars and curve
    bool CanvasStale = true;
    TStaticKey StaticKey;
    QImage SummaryLines; // the summary's area with the lines under the summary
    TSummaryKey SummaryKey;
};
