// The intensity profile's plot, painted by hand: a summary line, the histogram's bars, the
// theory curve, the axes with their tick labels and a legend. X in pixels of the detection screen
// (0 … Width), Y in electrons per bin. The axes and texts that change only with the size or the
// scale are kept in a picture, so a new tally repaints the plot area and the summary line alone.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

// One bin as drawn: its edges on the detection screen and its heights.
struct TProfileBar {
    double Left = 0; // pixels of the detection screen
    double Right = 0;
    std::int64_t Hits = 0;
    double Theory = 0; // the pattern's mean count in this bin
};

class TProfilePlot : public QWidget {
    Q_OBJECT

public:
    // Opaque, so the bars need no blending, and dark enough for a projector.
    static constexpr QRgb kHitsColour = 0xff4f7cc4;
    static constexpr QRgb kTheoryColour = 0xffc81e1e;
    static constexpr QRgb kBackgroundColour = 0xffffffff;

    explicit TProfilePlot(QWidget* Parent);

    // Shows Bars on a screen Width pixels wide, each bin BinColumns pixel columns, under Summary.
    void SetData(std::vector<TProfileBar> Bars, std::int32_t Width, std::int32_t BinColumns,
        const QString& Summary);
    // Names the theory curve in the legend.
    void SetTheoryName(const QString& Name);

    const std::vector<TProfileBar>& Bars() const { return Shown; }
    const QString& Summary() const { return SummaryLine; }
    // The area the bars and the curve are drawn in, in this widget's pixels.
    QRect PlotArea() const { return Plot; }
    double ScaleTop() const { return YTop; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    // What the picture of the static parts depends on.
    struct TStaticKey {
        QSize Size;
        qreal PixelRatio = 0;
        double YTop = 0;
        double YStep = 0;
        std::int32_t Width = 0;
        std::int32_t BinColumns = 0;
        QString TheoryName;
        bool operator==(const TStaticKey&) const = default;
    };

    TStaticKey CurrentKey() const;
    void LayOut();
    void RenderStatic();
    void FitScale(double Tallest);
    void PaintSummary(QPainter& Painter) const;
    void PaintPlot(QPainter& Painter);
    void RenderCanvas();
    double ToPlotX(double ScreenX) const;
    double ToPlotY(double Count) const;

    std::vector<TProfileBar> Shown;
    std::int32_t ScreenWidth = 1;
    std::int32_t Columns = 1;
    QString SummaryLine;
    QString TheoryName;
    double YTop = 0;
    double YStep = 1;

    QFont SummaryFont;
    QFont LabelFont;
    QFont TitleFont;
    QRect SummaryArea;
    QRect Plot;
    QPixmap Static;
    QImage Canvas; // the plot area: grid, bars and curve
    bool CanvasStale = true;
    TStaticKey StaticKey;
};
