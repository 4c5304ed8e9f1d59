#include "ProfilePlot.h"

#include "base/Translations.h"

#include "access/Accessibility.h"
#include "access/PacedAnnouncer.h"
#include "base/DesignFont.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Sizes in pixels at 96 dpi, large enough to read on a projector from the back of a room.
constexpr int kSummaryFontPx = 16;
constexpr int kLabelFontPx = 14;
// On a larger plot (a full-screen profile on a projector) the texts grow with it, so that they
// stay readable from the back row: from the plot's size in the window at its start size, up to
// three times as large.
constexpr QSize kTextsGrowFromPx { 560, 460 };
constexpr double kLargestTextGrowth = 3;
constexpr int kMarginPx = 10;
constexpr int kSummaryPaddingPx = 6;
constexpr int kSmallestSetupFontPx = 10;
constexpr int kTickPx = 5;
constexpr int kAxisPx = 2;
constexpr int kLabelGapPx = 3;
constexpr int kTitleGapPx = 6;
constexpr int kBarGapPx = 1;
constexpr int kTheoryLineWidthPx = 3;
constexpr int kReferenceLineWidthPx = 2;
// The reference outline's dashes: this many pixels drawn, then a gap, shorter than a bin is
// wide, so every bin's top shows.
constexpr int kReferenceDashPx = 3;
constexpr int kReferenceGapPx = 2;
constexpr int kLegendSwatchPx = 14;
constexpr int kLegendLinePx = 26;
constexpr int kLegendGapPx = 24;
constexpr QRgb kAxisColour = 0xff000000;
constexpr QRgb kGridColour = 0xffdcdcdc;

constexpr int kMaxXIntervals = 8;
// A regular tick this close to the screen's edge stands for it (rounding of the steps).
constexpr double kSameTickShare = 1e-9;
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
// never below Smallest.
double NiceStep(double Range, int MaxIntervals, double Smallest)
{
    if (!(Range > 0))
        return 1;
    const double Rough = std::max(Range / MaxIntervals, Smallest);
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

// As many decimals as a step of Step needs: none for 2, one for 0.5, two for 0.05.
int DecimalsFor(double Step)
{
    return std::max(0, static_cast<int>(std::ceil(-std::log10(Step) - 1e-9)));
}

// The regular ticks every nice step from 0 to Width, and the screen's edge after them with one
// more decimal where its label clears the last one's. Fits tells whether a label for the edge
// has room after the last regular tick's.
template <typename FitsFunction>
std::vector<TAxisTick> MillimetreTicks(double Width, FitsFunction&& Fits)
{
    const double Step = NiceStep(Width, kMaxXIntervals, 0);
    const int Decimals = DecimalsFor(Step);
    std::vector<TAxisTick> Ticks;
    for (int I = 0; I * Step <= Width * (1 + kSameTickShare); ++I)
        Ticks.push_back({ I * Step, LanguageLocale().toString(I * Step, 'f', Decimals) });
    const double Last = Ticks.back().Value;
    if (Width - Last > Width * kSameTickShare) {
        TAxisTick Edge { Width, LanguageLocale().toString(Width, 'f', Decimals + 1) };
        if (Fits(Ticks.back(), Edge))
            Ticks.push_back(Edge);
    }
    return Ticks;
}

} // namespace

TProfilePlot::TProfilePlot(QWidget* Parent)
    : QWidget(Parent), SummaryFont(DesignFont(kSummaryFontPx, true)),
      LabelFont(DesignFont(kLabelFontPx, false)), TitleFont(DesignFont(kLabelFontPx, true))
{
    setObjectName(QStringLiteral("ProfilePlot"));
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The summary line is painted; a screen reader hears it as the description. Set before
    // anything makes Qt ask for the plot's accessible interface, which it keeps.
    KeepSpokenDescription(this, QAccessible::Chart);
    Announcer = new TPacedAnnouncer(this);
    connect(Announcer, &TPacedAnnouncer::Told, this, &TProfilePlot::SummaryAnnounced);
    //: The plot as a screen reader names it.
    setAccessibleName(tr("Intensity profile"));
    FitScale(0);
}

// The axes' titles and the legend are drawn again in the new language.
void TProfilePlot::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() != QEvent::LanguageChange)
        return;
    setAccessibleName(tr("Intensity profile"));
    StaticKey = {};
    update();
}

void TProfilePlot::SetTheoryName(const QString& Name)
{
    if (Name == TheoryName)
        return;
    TheoryName = Name;
    update();
}

void TProfilePlot::SetData(TProfileData Data)
{
    double Tallest = 0;
    for (const TProfileBar& Bar : Data.Bars)
        Tallest = std::max({ Tallest, Bar.HitsPerMm(), Bar.TheoryPerMm() });
    for (const QPointF& Point : Data.Theory)
        Tallest = std::max(Tallest, Point.y());
    for (const TProfileBar& Bar : Data.Reference)
        Tallest = std::max(Tallest, Bar.HitsPerMm() * Data.ReferenceScale);
    if (!(Data.WidthMm > 0))
        Data.WidthMm = 1;
    const bool NewSummary
        = Data.Summary != Shown.Summary || Data.Setup != Shown.Setup || Data.Period != Shown.Period;
    const bool NewValues = Data.TheoryValues != Shown.TheoryValues;
    const bool NewReferenceName = Data.ReferenceName != Shown.ReferenceName;
    Shown = std::move(Data);
    if (NewSummary) {
        SetSpokenDescription(this, SpokenSummary());
        Announcer->DescriptionChanged();
    }
    CanvasStale = true;
    FitScale(Tallest);
    if (!(CurrentKey() == StaticKey)) {
        update();
        return;
    }
    update(Plot);
    if (NewSummary)
        update(SummaryArea);
    if (NewValues)
        update(ValuesArea);
    if (NewReferenceName)
        update(ReferenceArea);
}

void TProfilePlot::FitScale(double Tallest)
{
    const double Needed = std::max(Tallest, 1.0) * kHeadRoom;
    if (YTop > 0 && Needed <= YTop && Needed * kShrinkBelow >= YTop)
        return;
    const double Room = YTop > 0 && Needed > YTop ? std::max(Tallest, 1.0) * kGrowHeadRoom : Needed;
    YStep = NiceStep(Room, kMaxYIntervals, 1);
    YTop = std::ceil(Room / YStep) * YStep;
}

TProfilePlot::TStaticKey TProfilePlot::CurrentKey() const
{
    return { size(), devicePixelRatioF(), YTop, YStep, Shown.WidthMm, TheoryName,
        !ReferenceLegend().isEmpty(), !Shown.Setup.isEmpty() };
}

QString TProfilePlot::SpokenSummary() const
{
    QString Spoken = Shown.Summary;
    for (const QString* Part : { &Shown.Period, &Shown.Setup })
        if (!Part->isEmpty())
            Spoken += QStringLiteral(" · ") + *Part;
    return Spoken;
}

QString TProfilePlot::ReferenceLegend() const
{
    return Shown.Reference.empty() ? QString() : Shown.ReferenceName;
}

double TProfilePlot::ToPlotX(double Mm) const
{
    return Plot.left() + Mm / Shown.WidthMm * Plot.width();
}

double TProfilePlot::ToPlotY(double PerMm) const
{
    return Plot.bottom() + 1 - PerMm / YTop * Plot.height();
}

// From the top: the summary line, the period's, the plot with the density scale on its left, the X
// labels and title under it, the legend's two lines at the bottom, and a third for a reference.
void TProfilePlot::LayOut()
{
    const double Growth = std::clamp(std::min(width() / double(kTextsGrowFromPx.width()),
                                         height() / double(kTextsGrowFromPx.height())),
        1.0, kLargestTextGrowth);
    const auto Grown = [Growth](int Px) { return static_cast<int>(std::floor(Px * Growth)); };
    SummaryFont.setPixelSize(Grown(kSummaryFontPx));
    LabelFont.setPixelSize(Grown(kLabelFontPx));
    TitleFont.setPixelSize(Grown(kLabelFontPx));
    const QFontMetrics Summary(SummaryFont);
    const QFontMetrics Label(LabelFont);
    const QFontMetrics Title(TitleFont);
    const int SummaryLines = Shown.Setup.isEmpty() ? 2 : 3;
    SummaryArea = QRect(0, 0, width(), SummaryLines * Summary.height() + 2 * kSummaryPaddingPx);

    int LabelWidth = 0;
    for (double Value = 0; Value <= YTop; Value += YStep)
        LabelWidth = std::max(LabelWidth, Label.horizontalAdvance(CountLabel(Value)));
    const int Left
        = kMarginPx + Title.height() + kTitleGapPx + LabelWidth + kLabelGapPx + kTickPx + kAxisPx;
    const int Top = SummaryArea.bottom() + 1 + Label.height() / 2 + kLabelGapPx;
    const int Right
        = width() - kMarginPx - Label.horizontalAdvance(QString::number(Shown.WidthMm, 'f', 2)) / 2;
    const int LegendLines = ReferenceLegend().isEmpty() ? 2 : 3;
    const int LegendTop = height() - kMarginPx - LegendLines * Label.height();
    ValuesArea = QRect(0, LegendTop + Label.height(), width(), Label.height());
    ReferenceArea
        = LegendLines > 2 ? QRect(0, ValuesArea.bottom() + 1, width(), Label.height()) : QRect();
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
    // The edge's label where it clears the last regular one, half of each either side.
    const auto Fits = [&](const TAxisTick& Last, const TAxisTick& Edge) {
        const double Gap = ToPlotX(Edge.Value) - ToPlotX(Last.Value);
        return Gap
            > (Label.horizontalAdvance(Last.Label) + Label.horizontalAdvance(Edge.Label)) / 2.0
            + kLabelGapPx * 2;
    };
    XTickMarks = MillimetreTicks(Shown.WidthMm, Fits);
    for (const TAxisTick& Tick : XTickMarks) {
        const int X = static_cast<int>(std::lround(ToPlotX(Tick.Value)));
        Painter.fillRect(X, XTicksTop, 1, kTickPx, Axis);
        const int TextWidth = Label.horizontalAdvance(Tick.Label);
        Painter.drawText(X - TextWidth / 2, XLabelsTop + Label.ascent(), Tick.Label);
    }

    Painter.setFont(TitleFont);
    const int XTitleTop = XLabelsTop + Label.height();
    //: The horizontal axis's title: the position across the detection screen in millimetres.
    Painter.drawText(QRect(Plot.left(), XTitleTop, Plot.width(), Title.height()), Qt::AlignCenter,
        tr("X on the detection screen (mm)"));
    Painter.save();
    Painter.translate(kMarginPx, Plot.bottom());
    Painter.rotate(-90);
    //: The vertical axis's title: the bars' heights, electrons per millimetre of the screen.
    Painter.drawText(
        QRect(0, 0, Plot.height(), Title.height()), Qt::AlignCenter, tr("electrons per mm"));
    Painter.restore();

    // The legend, centred under everything: a bar swatch for the hits, a stretch of the curve;
    // the values of the curve's letters go on the line below, painted with the data.
    Painter.setFont(LabelFont);
    //: The legend's name for the bars: the electrons counted (detector hits).
    const QString Hits = tr("hits");
    // A plot without a curve (a students' worksheet) names the hits alone.
    const bool Curve = !TheoryName.isEmpty();
    const int LegendWidth = kLegendSwatchPx + kLabelGapPx * 2 + Label.horizontalAdvance(Hits)
        + (Curve ? kLegendGapPx + kLegendLinePx + kLabelGapPx * 2
                    + Label.horizontalAdvance(TheoryName)
                 : 0);
    int X = std::max(kMarginPx, (width() - LegendWidth) / 2);
    const int LegendTop = ValuesArea.top() - Label.height();
    const int Middle = LegendTop + Label.height() / 2;
    Painter.fillRect(X, Middle - kLegendSwatchPx / 2, kLegendSwatchPx, kLegendSwatchPx,
        QColor::fromRgb(kHitsColour));
    X += kLegendSwatchPx + kLabelGapPx * 2;
    Painter.drawText(X, LegendTop + Label.ascent(), Hits);
    X += Label.horizontalAdvance(Hits) + kLegendGapPx;
    if (!Curve)
        return;
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(
        QPen(QColor::fromRgb(kTheoryColour), kTheoryLineWidthPx, Qt::SolidLine, Qt::FlatCap));
    Painter.drawLine(QPointF(X, Middle + 0.5), QPointF(X + kLegendLinePx, Middle + 0.5));
    Painter.setPen(Axis);
    X += kLegendLinePx + kLabelGapPx * 2;
    Painter.drawText(X, LegendTop + Label.ascent(), TheoryName);

    // The reference's dashed stretch and its name, on the line under the curve's values, are
    // painted with the data: the name says the count it is scaled to.
}

void TProfilePlot::paintEvent(QPaintEvent* Event)
{
    if (!(CurrentKey() == StaticKey))
        RenderStatic();
    QPainter Painter(this);
    const QRegion Outside = Event->region() - Plot - SummaryArea - ValuesArea - ReferenceArea;
    if (!Outside.isEmpty()) {
        Painter.setClipRegion(Outside);
        Painter.drawPixmap(0, 0, Static);
        Painter.setClipping(false);
    }
    if (Event->region().intersects(SummaryArea))
        PaintSummary(Painter);
    if (Event->region().intersects(ValuesArea))
        PaintTheoryValues(Painter);
    if (!ReferenceArea.isEmpty() && Event->region().intersects(ReferenceArea))
        PaintReferenceName(Painter);
    if (Event->region().intersects(Plot))
        PaintPlot(Painter);
}

// The summary changes at every redraw; the lines under it (the period, the setups) seldom, so
// they are drawn once over the area's white into a picture that each paint copies, and only the
// summary's text is laid out anew. The lines share one colour, so the order they are drawn in
// does not change a pixel.
void TProfilePlot::PaintSummary(QPainter& Painter)
{
    const qreal Ratio = devicePixelRatioF();
    const TSummaryKey Key { SummaryArea.size(), Ratio, SummaryFont, Shown.Period, Shown.Setup };
    if (!(Key == SummaryKey) || SummaryLines.isNull()) {
        SummaryKey = Key;
        SummaryLines = QImage((QSizeF(SummaryArea.size()) * Ratio).toSize(), QImage::Format_RGB32);
        SummaryLines.setDevicePixelRatio(Ratio);
        SummaryLines.fill(QColor::fromRgb(kBackgroundColour));
        QPainter Lines(&SummaryLines);
        Lines.translate(-SummaryArea.topLeft());
        PaintSummaryLines(Lines, false);
    }
    Painter.drawImage(SummaryArea.topLeft(), SummaryLines);
    PaintSummaryLines(Painter, true);
}

// The summary's line alone, or the lines under it.
void TProfilePlot::PaintSummaryLines(QPainter& Painter, bool Summary) const
{
    Painter.setPen(QColor::fromRgb(kAxisColour));
    const QRect Inner = SummaryArea.adjusted(0, kSummaryPaddingPx, 0, -kSummaryPaddingPx);
    const int Lines = Shown.Setup.isEmpty() ? 2 : 3;
    const int LineHeight = Inner.height() / Lines;
    const auto Line = [&](int Index) {
        return QRect(Inner.left(), Inner.top() + Index * LineHeight, Inner.width(), LineHeight);
    };
    if (Summary) {
        Painter.setFont(SummaryFont);
        Painter.drawText(Line(0), Qt::AlignCenter, Shown.Summary);
        return;
    }
    // The lines under the summary, smaller where they would not fit.
    const int Room = Inner.width() - 2 * kMarginPx;
    const auto Fitted = [&](const QString& Text, bool Bold) {
        QFont Font = SummaryFont;
        Font.setBold(Bold);
        while (Font.pixelSize() > kSmallestSetupFontPx
            && QFontMetrics(Font).horizontalAdvance(Text) > Room)
            Font.setPixelSize(Font.pixelSize() - 1);
        return Font;
    };
    Painter.setFont(Fitted(Shown.Period, true));
    Painter.drawText(Line(1), Qt::AlignCenter, Shown.Period);
    // A screen of several setups names them all.
    if (!Shown.Setup.isEmpty()) {
        Painter.setFont(Fitted(Shown.Setup, false));
        Painter.drawText(Line(2), Qt::AlignCenter, Shown.Setup);
    }
}

void TProfilePlot::PaintTheoryValues(QPainter& Painter) const
{
    Painter.fillRect(ValuesArea, QColor::fromRgb(kBackgroundColour));
    Painter.setPen(QColor::fromRgb(kAxisColour));
    Painter.setFont(LabelFont);
    Painter.drawText(ValuesArea, Qt::AlignCenter, Shown.TheoryValues);
}

// The reference's dashed stretch of line and its name.
void TProfilePlot::PaintReferenceName(QPainter& Painter) const
{
    Painter.fillRect(ReferenceArea, QColor::fromRgb(kBackgroundColour));
    const QString Reference = ReferenceLegend();
    if (Reference.isEmpty())
        return;
    const QFontMetrics Label(LabelFont);
    const int Middle = ReferenceArea.top() + Label.height() / 2;
    int X = std::max(kMarginPx,
        (width() - kLegendLinePx - kLabelGapPx * 2 - Label.horizontalAdvance(Reference)) / 2);
    for (int Dash = 0; Dash < kLegendLinePx; Dash += kReferenceDashPx + kReferenceGapPx)
        Painter.fillRect(X + Dash, Middle - kReferenceLineWidthPx / 2,
            std::min(kReferenceDashPx, kLegendLinePx - Dash), kReferenceLineWidthPx,
            QColor::fromRgb(kReferenceColour));
    X += kLegendLinePx + kLabelGapPx * 2;
    Painter.setPen(QColor::fromRgb(kAxisColour));
    Painter.setFont(LabelFont);
    Painter.drawText(X, ReferenceArea.top() + Label.ascent(), Reference);
}

void TProfilePlot::PaintPlot(QPainter& Painter)
{
    if (CanvasStale)
        RenderCanvas();
    Painter.drawImage(Plot.topLeft(), Canvas);
}

// The grid, the bars, the curve and the reference over a blank plot area, written straight into the
// image's rows: through QPainter a wide curve alone costs milliseconds (the stroker and the
// anti-aliasing rasteriser), at every redraw. Device pixels; row 0 is the plot's top.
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
    const auto ToX = [&](double Mm) { return Mm / Shown.WidthMm * Width; };
    const auto ToY = [&](double PerMm) { return Height - PerMm / YTop * Height; };

    for (int Y = 0; Y < Height; ++Y)
        Span(Y, 0, Width, kBackgroundColour);
    for (double Value = YStep; Value <= YTop; Value += YStep)
        Span(static_cast<int>(std::lround(ToY(Value))), 0, Width, kGridColour);

    const int Gap = static_cast<int>(std::lround(kBarGapPx * Ratio));
    for (const TProfileBar& Bar : Shown.Bars) {
        if (Bar.Hits <= 0)
            continue;
        const auto Left = static_cast<int>(std::lround(ToX(Bar.Left)));
        auto Right = static_cast<int>(std::lround(ToX(Bar.Right)));
        if (Right - Left > 3 * Gap)
            Right -= Gap;
        const auto Top = static_cast<int>(std::lround(ToY(Bar.HitsPerMm())));
        for (int Y = std::max(Top, 0); Y < Height; ++Y)
            Span(Y, Left, Right, kHitsColour);
    }

    // The curve through its points, as a band kTheoryLineWidthPx thick: in each column the rows
    // between its heights at the column's two edges, widened by half the thickness.
    const std::vector<QPointF>& Curve = Shown.Theory;
    if (Curve.size() >= 2) {
        const double Half = kTheoryLineWidthPx * Ratio / 2;
        std::size_t Segment = 0;
        const auto PointX = [&](std::size_t I) { return ToX(Curve[I].x()); };
        const auto CurveY = [&](double X) {
            while (Segment + 2 < Curve.size() && PointX(Segment + 1) < X)
                ++Segment;
            const double X0 = PointX(Segment);
            const double X1 = PointX(Segment + 1);
            const double T = X1 > X0 ? std::clamp((X - X0) / (X1 - X0), 0.0, 1.0) : 0.0;
            return ToY(Curve[Segment].y() + T * (Curve[Segment + 1].y() - Curve[Segment].y()));
        };
        const int First = std::max(static_cast<int>(std::floor(PointX(0))), 0);
        const int Last = std::min(static_cast<int>(std::ceil(PointX(Curve.size() - 1))), Width);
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

    // The reference as a dashed outline over the bars and the curve (scaled to the screen's
    // count it runs along the curve, which shows between its dashes): each bin's top, and steps
    // between the bins that join them, down to the axis at the screen's two edges.
    if (!Shown.Reference.empty()) {
        const int Thick = std::max(1, static_cast<int>(std::lround(kReferenceLineWidthPx * Ratio)));
        const int Dash = std::max(1, static_cast<int>(std::lround(kReferenceDashPx * Ratio)));
        const int DashGap = std::max(1, static_cast<int>(std::lround(kReferenceGapPx * Ratio)));
        const auto Drawn = [Dash, DashGap](int Along) { return Along % (Dash + DashGap) < Dash; };
        const auto Across = [&](int Y, int Left, int Right) {
            for (int Line = Y - Thick / 2; Line < Y - Thick / 2 + Thick; ++Line)
                for (int X = std::max(Left, 0); X < std::min(Right, Width); ++X)
                    if (Line >= 0 && Line < Height && Drawn(X))
                        Row(Line)[X] = kReferenceColour;
        };
        const auto Upright = [&](int X, int From, int To) {
            for (int Y = std::max(std::min(From, To), 0);
                 Y <= std::min(std::max(From, To), Height - 1); ++Y)
                if (Drawn(Y))
                    Span(Y, X - Thick / 2, X - Thick / 2 + Thick, kReferenceColour);
        };
        int Previous = Height;
        for (const TProfileBar& Bar : Shown.Reference) {
            const auto Left = static_cast<int>(std::lround(ToX(Bar.Left)));
            const auto Right = static_cast<int>(std::lround(ToX(Bar.Right)));
            const auto Top
                = static_cast<int>(std::lround(ToY(Bar.HitsPerMm() * Shown.ReferenceScale)));
            Upright(Left, Previous, Top);
            Across(Top, Left, Right);
            Previous = Top;
        }
        Upright(static_cast<int>(std::lround(ToX(Shown.Reference.back().Right))), Previous, Height);
    }
}
