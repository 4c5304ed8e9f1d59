#include "ProfilePlot.h"

#include "base/DesignFont.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Sizes in pixels at 96 dpi, large enough to read on a projector from the back of a room.
constexpr int kSummaryFontPx = 16;
constexpr int kLabelFontPx = 14;
constexpr int kMarginPx = 10;
constexpr int kSummaryPaddingPx = 6;
constexpr int kTickPx = 5;
constexpr int kAxisPx = 2;
constexpr int kLabelGapPx = 3;
constexpr int kTitleGapPx = 6;
constexpr int kBarGapPx = 1;
constexpr int kTheoryLineWidthPx = 3;
constexpr int kLegendSwatchPx = 14;
constexpr int kLegendLinePx = 26;
constexpr int kLegendGapPx = 24;
constexpr QRgb kAxisColour = 0xff000000;
constexpr QRgb kGridColour = 0xffdcdcdc;

constexpr int kMaxXIntervals = 8;
constexpr int kMaxYIntervals = 5;
// Head room above the tallest bar, so the top of the histogram stays inside the plot; when the
// bars outgrow the scale it makes room for a quarter more, so a growing picture moves the
// scale (and draws the static picture again) a few times a decade, not every second.
constexpr double kHeadRoom = 1.1;
constexpr double kGrowHeadRoom = 1.25;
// The scale shrinks once the tallest bar is below a quarter of it (after a Clear); in between it
// stays.
constexpr double kShrinkBelow = 4;

// The smallest of 1, 2 or 5 times a power of ten that cuts Range into at most MaxIntervals,
// never below one electron or pixel.
double NiceStep(double Range, int MaxIntervals)
{
    const double Rough = std::max(Range / MaxIntervals, 1.0);
    const double Decade = std::pow(10.0, std::floor(std::log10(Rough)));
    for (const double Multiple : { 1.0, 2.0, 5.0 })
        if (Multiple * Decade >= Rough)
            return Multiple * Decade;
    return 10 * Decade;
}

QString CountLabel(double Value)
{
    return QString::number(static_cast<qint64>(std::llround(Value)));
}

} // namespace

TProfilePlot::TProfilePlot(QWidget* Parent)
    : QWidget(Parent), SummaryFont(DesignFont(kSummaryFontPx, true)),
      LabelFont(DesignFont(kLabelFontPx, false)), TitleFont(DesignFont(kLabelFontPx, true))
{
    setObjectName(QStringLiteral("ProfilePlot"));
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Intensity profile"));
    setAccessibleDescription(
        QStringLiteral("Histogram of the electrons' horizontal positions beside the theory"));
    FitScale(0);
}

void TProfilePlot::SetTheoryName(const QString& Name)
{
    TheoryName = Name;
    update();
}

void TProfilePlot::SetData(std::vector<TProfileBar> Bars, std::int32_t Width,
    std::int32_t BinColumns, const QString& Summary)
{
    double Tallest = 0;
    for (const TProfileBar& Bar : Bars)
        Tallest = std::max({ Tallest, static_cast<double>(Bar.Hits), Bar.Theory });
    Shown = std::move(Bars);
    CanvasStale = true;
    ScreenWidth = std::max(Width, 1);
    Columns = BinColumns;
    FitScale(Tallest);
    const bool NewSummary = Summary != SummaryLine;
    SummaryLine = Summary;
    if (!(CurrentKey() == StaticKey)) {
        update();
        return;
    }
    update(Plot);
    if (NewSummary)
        update(SummaryArea);
}

void TProfilePlot::FitScale(double Tallest)
{
    const double Needed = std::max(Tallest, 1.0) * kHeadRoom;
    if (YTop > 0 && Needed <= YTop && Needed * kShrinkBelow >= YTop)
        return;
    const double Room = YTop > 0 && Needed > YTop ? std::max(Tallest, 1.0) * kGrowHeadRoom : Needed;
    YStep = NiceStep(Room, kMaxYIntervals);
    YTop = std::ceil(Room / YStep) * YStep;
}

TProfilePlot::TStaticKey TProfilePlot::CurrentKey() const
{
    return { size(), devicePixelRatioF(), YTop, YStep, ScreenWidth, Columns, TheoryName };
}

double TProfilePlot::ToPlotX(double ScreenX) const
{
    return Plot.left() + ScreenX / ScreenWidth * Plot.width();
}

double TProfilePlot::ToPlotY(double Count) const
{
    return Plot.bottom() + 1 - Count / YTop * Plot.height();
}

// From the top: the summary line, the plot with the count scale on its left, the X labels and
// title under it, the legend at the bottom.
void TProfilePlot::LayOut()
{
    const QFontMetrics Summary(SummaryFont);
    const QFontMetrics Label(LabelFont);
    const QFontMetrics Title(TitleFont);
    SummaryArea = QRect(0, 0, width(), Summary.height() + 2 * kSummaryPaddingPx);

    int LabelWidth = 0;
    for (double Value = 0; Value <= YTop; Value += YStep)
        LabelWidth = std::max(LabelWidth, Label.horizontalAdvance(CountLabel(Value)));
    const int Left
        = kMarginPx + Title.height() + kTitleGapPx + LabelWidth + kLabelGapPx + kTickPx + kAxisPx;
    const int Top = SummaryArea.bottom() + 1 + Label.height() / 2 + kLabelGapPx;
    const int Right = width() - kMarginPx - Label.horizontalAdvance(CountLabel(ScreenWidth)) / 2;
    const int LegendTop = height() - kMarginPx - Label.height();
    const int Bottom = LegendTop - kTitleGapPx - Title.height() - Label.height() - kLabelGapPx
        - kTickPx - kAxisPx;
    Plot = QRect(Left, Top, std::max(Right - Left, 1), std::max(Bottom - Top, 1));
}

// The axes, their ticks, labels and titles, and the legend: everything that changes only with
// the size, the pixel ratio or the scale.
void TProfilePlot::RenderStatic()
{
    LayOut();
    CanvasStale = true;
    StaticKey = CurrentKey();
    const qreal Ratio = devicePixelRatioF();
    Static = QPixmap(size() * Ratio);
    Static.setDevicePixelRatio(Ratio);
    Static.fill(QColor::fromRgb(kBackgroundColour));

    QPainter Painter(&Static);
    const QFontMetrics Label(LabelFont);
    const QFontMetrics Title(TitleFont);
    const QColor Axis = QColor::fromRgb(kAxisColour);
    Painter.setPen(Axis);
    Painter.fillRect(Plot.left() - kAxisPx, Plot.top(), kAxisPx, Plot.height() + kAxisPx, Axis);
    Painter.fillRect(
        Plot.left() - kAxisPx, Plot.bottom() + 1, Plot.width() + kAxisPx, kAxisPx, Axis);

    Painter.setFont(LabelFont);
    const int YLabelRight = Plot.left() - kAxisPx - kTickPx - kLabelGapPx;
    for (double Value = 0; Value <= YTop; Value += YStep) {
        const int Y = static_cast<int>(std::lround(ToPlotY(Value)));
        Painter.fillRect(Plot.left() - kAxisPx - kTickPx, Y, kTickPx, 1, Axis);
        const QRect Box(0, Y - Label.height() / 2, YLabelRight, Label.height());
        Painter.drawText(Box, Qt::AlignRight | Qt::AlignVCenter, CountLabel(Value));
    }

    const int XTicksTop = Plot.bottom() + 1 + kAxisPx;
    const int XLabelsTop = XTicksTop + kTickPx + kLabelGapPx;
    const double XStep = NiceStep(ScreenWidth, kMaxXIntervals);
    const auto XTick = [&](double ScreenX) {
        const int X = static_cast<int>(std::lround(ToPlotX(ScreenX)));
        Painter.fillRect(X, XTicksTop, 1, kTickPx, Axis);
        const QString Text = CountLabel(ScreenX);
        const int TextWidth = Label.horizontalAdvance(Text);
        Painter.drawText(X - TextWidth / 2, XLabelsTop + Label.ascent(), Text);
        return TextWidth;
    };
    int LastTextWidth = 0;
    double LastTick = 0;
    for (double ScreenX = 0; ScreenX <= ScreenWidth; ScreenX += XStep) {
        LastTextWidth = XTick(ScreenX);
        LastTick = ScreenX;
    }
    // The screen's right edge too, where its label clears the last one.
    const double EndGap = ToPlotX(ScreenWidth) - ToPlotX(LastTick);
    if (EndGap > LastTextWidth + Label.horizontalAdvance(CountLabel(ScreenWidth)) / 2.0 + 4)
        XTick(ScreenWidth);

    Painter.setFont(TitleFont);
    const int XTitleTop = XLabelsTop + Label.height();
    Painter.drawText(QRect(Plot.left(), XTitleTop, Plot.width(), Title.height()), Qt::AlignCenter,
        QStringLiteral("X on the detection screen (pixels)"));
    Painter.save();
    Painter.translate(kMarginPx, Plot.bottom());
    Painter.rotate(-90);
    Painter.drawText(QRect(0, 0, Plot.height(), Title.height()), Qt::AlignCenter,
        QStringLiteral("electrons per %1 pixel columns").arg(Columns));
    Painter.restore();

    // The legend, centred under everything: a bar swatch for the hits, a stretch of the curve.
    Painter.setFont(LabelFont);
    const QString Hits = QStringLiteral("hits");
    const int LegendWidth = kLegendSwatchPx + kLabelGapPx * 2 + Label.horizontalAdvance(Hits)
        + kLegendGapPx + kLegendLinePx + kLabelGapPx * 2 + Label.horizontalAdvance(TheoryName);
    int X = std::max(kMarginPx, (width() - LegendWidth) / 2);
    const int LegendTop = height() - kMarginPx - Label.height();
    const int Middle = LegendTop + Label.height() / 2;
    Painter.fillRect(X, Middle - kLegendSwatchPx / 2, kLegendSwatchPx, kLegendSwatchPx,
        QColor::fromRgb(kHitsColour));
    X += kLegendSwatchPx + kLabelGapPx * 2;
    Painter.drawText(X, LegendTop + Label.ascent(), Hits);
    X += Label.horizontalAdvance(Hits) + kLegendGapPx;
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(
        QPen(QColor::fromRgb(kTheoryColour), kTheoryLineWidthPx, Qt::SolidLine, Qt::FlatCap));
    Painter.drawLine(QPointF(X, Middle + 0.5), QPointF(X + kLegendLinePx, Middle + 0.5));
    Painter.setPen(Axis);
    X += kLegendLinePx + kLabelGapPx * 2;
    Painter.drawText(X, LegendTop + Label.ascent(), TheoryName);
}

void TProfilePlot::paintEvent(QPaintEvent* Event)
{
    if (!(CurrentKey() == StaticKey))
        RenderStatic();
    QPainter Painter(this);
    const QRegion Outside = Event->region() - Plot - SummaryArea;
    if (!Outside.isEmpty()) {
        Painter.setClipRegion(Outside);
        Painter.drawPixmap(0, 0, Static);
        Painter.setClipping(false);
    }
    if (Event->region().intersects(SummaryArea))
        PaintSummary(Painter);
    if (Event->region().intersects(Plot))
        PaintPlot(Painter);
}

void TProfilePlot::PaintSummary(QPainter& Painter) const
{
    Painter.fillRect(SummaryArea, QColor::fromRgb(kBackgroundColour));
    Painter.setPen(QColor::fromRgb(kAxisColour));
    Painter.setFont(SummaryFont);
    Painter.drawText(SummaryArea, Qt::AlignCenter, SummaryLine);
}

void TProfilePlot::PaintPlot(QPainter& Painter)
{
    if (CanvasStale)
        RenderCanvas();
    Painter.drawImage(Plot.topLeft(), Canvas);
}

// The grid, the bars and the curve over a blank plot area, written straight into the image's
// rows: through QPainter a wide curve alone costs milliseconds (the stroker and the
// anti-aliasing rasteriser), ten times a second. Device pixels; row 0 is the plot's top.
void TProfilePlot::RenderCanvas()
{
    CanvasStale = false;
    const qreal Ratio = devicePixelRatioF();
    const QSize Size = (QSizeF(Plot.size()) * Ratio).toSize();
    if (Canvas.size() != Size)
        Canvas = QImage(Size, QImage::Format_RGB32);
    Canvas.setDevicePixelRatio(Ratio);
    const int Width = Canvas.width();
    const int Height = Canvas.height();
    if (Width <= 0 || Height <= 0)
        return;
    // One detach for the whole image; scanLine() would check for one at every row.
    uchar* const Pixels = Canvas.bits();
    const qsizetype RowBytes = Canvas.bytesPerLine();
    const auto Row = [&](int Y) { return reinterpret_cast<QRgb*>(Pixels + Y * RowBytes); };
    const auto Span = [&](int Y, int Left, int Right, QRgb Colour) { // columns Left … Right − 1
        Left = std::clamp(Left, 0, Width);
        Right = std::clamp(Right, 0, Width);
        if (Y >= 0 && Y < Height && Left < Right)
            std::fill(Row(Y) + Left, Row(Y) + Right, Colour);
    };
    const auto ToX = [&](double ScreenX) { return ScreenX / ScreenWidth * Width; };
    const auto ToY = [&](double Count) { return Height - Count / YTop * Height; };

    for (int Y = 0; Y < Height; ++Y)
        Span(Y, 0, Width, kBackgroundColour);
    for (double Value = YStep; Value <= YTop; Value += YStep)
        Span(static_cast<int>(std::lround(ToY(Value))), 0, Width, kGridColour);

    const int Gap = static_cast<int>(std::lround(kBarGapPx * Ratio));
    for (const TProfileBar& Bar : Shown) {
        if (Bar.Hits <= 0)
            continue;
        const auto Left = static_cast<int>(std::lround(ToX(Bar.Left)));
        auto Right = static_cast<int>(std::lround(ToX(Bar.Right)));
        if (Right - Left > 3 * Gap)
            Right -= Gap;
        const auto Top = static_cast<int>(std::lround(ToY(static_cast<double>(Bar.Hits))));
        for (int Y = std::max(Top, 0); Y < Height; ++Y)
            Span(Y, Left, Right, kHitsColour);
    }

    // The curve through the bins' centres, as a band kTheoryLineWidthPx thick: in each column
    // the rows between its heights at the column's two edges, widened by half the thickness.
    bool AnyTheory = false;
    for (const TProfileBar& Bar : Shown)
        AnyTheory = AnyTheory || Bar.Theory > 0;
    if (!AnyTheory || Shown.size() < 2)
        return;
    const double Half = kTheoryLineWidthPx * Ratio / 2;
    std::size_t Segment = 0;
    const auto CentreX = [&](std::size_t I) { return ToX((Shown[I].Left + Shown[I].Right) / 2); };
    const auto CurveY = [&](double X) {
        while (Segment + 2 < Shown.size() && CentreX(Segment + 1) < X)
            ++Segment;
        const double X0 = CentreX(Segment);
        const double X1 = CentreX(Segment + 1);
        const double T = std::clamp((X - X0) / (X1 - X0), 0.0, 1.0);
        return ToY(Shown[Segment].Theory + T * (Shown[Segment + 1].Theory - Shown[Segment].Theory));
    };
    const int First = std::max(static_cast<int>(std::floor(CentreX(0))), 0);
    const int Last = std::min(static_cast<int>(std::ceil(CentreX(Shown.size() - 1))), Width);
    double Previous = CurveY(First);
    for (int X = First; X < Last; ++X) {
        const double Next = CurveY(X + 1);
        const auto Top = static_cast<int>(std::lround(std::min(Previous, Next) - Half));
        const auto Bottom = static_cast<int>(std::lround(std::max(Previous, Next) + Half));
        for (int Y = std::max(Top, 0); Y < std::min(Bottom, Height); ++Y)
            Row(Y)[X] = kTheoryColour;
        Previous = Next;
    }
}
