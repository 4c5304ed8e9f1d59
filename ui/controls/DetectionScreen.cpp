#include "DetectionScreen.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr double kDotRadius = 2.0; // logical pixels: the disc inscribed in a 4 x 4 box

int ToDevice(int Logical, qreal Ratio)
{
    return qRound(Logical * Ratio);
}

} // namespace

TDetectionScreen::TDetectionScreen(QWidget* Parent, const QColor& Background)
    : QWidget(Parent), BackgroundColour(Background)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
}

void TDetectionScreen::resizeEvent(QResizeEvent*)
{
    FitCanvasToSize();
}

// The image holds device pixels, so dots stay sharp on screens scaled above 96 dpi. A hidden
// widget gets its resize event only when shown, so drawing checks the size too.
void TDetectionScreen::FitCanvasToSize()
{
    const qreal Ratio = devicePixelRatioF();
    const QSize DeviceSize(ToDevice(width(), Ratio), ToDevice(height(), Ratio));
    if (Canvas.size() == DeviceSize && Canvas.devicePixelRatio() == Ratio)
        return;
    // Keep what was drawn where the old and new areas overlap; new parts show the background.
    QImage Resized(DeviceSize, QImage::Format_RGB32);
    Resized.setDevicePixelRatio(Ratio);
    Resized.fill(BackgroundColour);
    if (!Canvas.isNull()) {
        QPainter Painter(&Resized);
        Painter.drawImage(QPointF(0, 0), Canvas);
    }
    Canvas = std::move(Resized);
    CanvasLogicalSize = size();
    PrepareDotShape(Ratio);
    // All of it is new to whoever follows it.
    if (Followers > 0)
        Map.Reset(Canvas, Presents + 1);
}

void TDetectionScreen::FillBlack(int Left, int Top, int Right, int Bottom)
{
    FitCanvasToSize();
    const qreal Ratio = Canvas.devicePixelRatio();
    const QRect Device = QRect(QPoint(ToDevice(Left, Ratio), ToDevice(Top, Ratio)),
                             QPoint(ToDevice(Right, Ratio) - 1, ToDevice(Bottom, Ratio) - 1))
        & Canvas.rect();
    if (Device.isEmpty())
        return;
    for (int Row = Device.top(); Row <= Device.bottom(); ++Row) {
        auto* Line = reinterpret_cast<QRgb*>(Canvas.scanLine(Row));
        std::fill(Line + Device.left(), Line + Device.right() + 1, kBlack);
    }
    if (Followers > 0)
        Map.Blacken(Device, Presents + 1);
    MarkChanged(QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1)));
}

// The columns [From, To] lit in one device row of a disc centred at CentreX, the row's pixel
// centres lying Dy below the disc's centre; From > To when the row misses the disc.
std::pair<int, int> TDetectionScreen::DotSpan(double CentreX, double Dy, double Radius)
{
    if (Dy * Dy >= Radius * Radius)
        return { 1, 0 };
    const double Half = std::sqrt(Radius * Radius - Dy * Dy);
    return { static_cast<int>(std::ceil(CentreX - Half - 0.5)),
        static_cast<int>(std::floor(CentreX + Half - 0.5)) };
}

// On a whole-number scale every dot has the same shape, so its rows are worked out once.
void TDetectionScreen::PrepareDotShape(qreal Ratio)
{
    WholeScale = Ratio == std::floor(Ratio) ? static_cast<int>(Ratio) : 0;
    DotShape.clear();
    const int Reach = 2 * WholeScale;
    for (int Row = -Reach; Row < Reach; ++Row)
        DotShape.push_back(DotSpan(0, Row + 0.5, kDotRadius * WholeScale));
}

// Lights every device pixel whose centre lies inside the disc; at 96 dpi that is the 4 x 4 box
// of columns X-2 … X+1 and rows Y-2 … Y+1 without its four corners.
void TDetectionScreen::DrawDot(int X, int Y)
{
    if (CanvasLogicalSize != size())
        FitCanvasToSize();
    const int Width = Canvas.width();
    const int Height = Canvas.height();
    const qsizetype Stride = Canvas.bytesPerLine();
    uchar* const Pixels = Canvas.bits();
    const auto Light = [&](int Row, std::pair<int, int> Span) {
        if (Row < 0 || Row >= Height)
            return;
        auto* Line = reinterpret_cast<QRgb*>(Pixels + Row * Stride);
        const int From = std::max(0, Span.first);
        const int To = std::min(Width - 1, Span.second);
        for (int Column = From; Column <= To; ++Column)
            Line[Column] = kWhite;
        if (Followers > 0 && From <= To)
            Map.Whiten(Row, From, To);
    };

    if (WholeScale > 0) {
        const int CentreX = X * WholeScale;
        const int FirstRow = Y * WholeScale - 2 * WholeScale;
        for (std::size_t Row = 0; Row < DotShape.size(); ++Row)
            Light(FirstRow + static_cast<int>(Row),
                { CentreX + DotShape[Row].first, CentreX + DotShape[Row].second });
    } else {
        const double Ratio = Canvas.devicePixelRatio();
        const double CentreY = Y * Ratio;
        const double Radius = kDotRadius * Ratio;
        const int LastRow = static_cast<int>(std::ceil(CentreY + Radius));
        for (int Row = static_cast<int>(std::floor(CentreY - Radius)); Row <= LastRow; ++Row)
            Light(Row, DotSpan(X * Ratio, Row + 0.5 - CentreY, Radius));
    }
    // One logical pixel of margin covers device pixels that round outwards.
    MarkChanged(QRect(X - 3, Y - 3, 6, 6));
}

void TDetectionScreen::MarkChanged(const QRect& Area)
{
    Changed |= Area;
}

void TDetectionScreen::FollowChanges() const
{
    if (Followers++ == 0)
        Map.Reset(Canvas, Presents);
}

void TDetectionScreen::StopFollowingChanges() const
{
    Followers = std::max(0, Followers - 1);
}

void TDetectionScreen::Present()
{
    if (Changed.isEmpty())
        return;
    const QRect Area = Changed & rect();
    Changed = QRect();
    ++Presents;
    update(Area);
    emit Presented(Area);
}

void TDetectionScreen::paintEvent(QPaintEvent*)
{
    // The window may have moved to a screen of another scale since the last paint.
    FitCanvasToSize();
    // The painter is clipped to the area to repaint; the image maps 1:1 onto device pixels.
    QPainter Painter(this);
    Painter.drawImage(QPointF(0, 0), Canvas);
}
