#include "DetectionScreen.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;

// Columns of the dot's box lit in each of its four rows: a disc of diameter 4 without the corners.
constexpr std::array<std::pair<int, int>, 4> kDotRows
    = { { { -1, 0 }, { -2, 1 }, { -2, 1 }, { -1, 0 } } };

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

// A hidden widget gets its resize event only when shown, so drawing checks the size too.
void TDetectionScreen::FitCanvasToSize()
{
    if (Canvas.size() == size())
        return;
    // Keep what was drawn where the old and new areas overlap; new parts show the background.
    QImage Resized(size(), QImage::Format_RGB32);
    Resized.fill(BackgroundColour);
    if (!Canvas.isNull()) {
        QPainter Painter(&Resized);
        Painter.drawImage(0, 0, Canvas);
    }
    Canvas = std::move(Resized);
}

void TDetectionScreen::FillBlack(int Left, int Top, int Right, int Bottom)
{
    FitCanvasToSize();
    const QRect Area = QRect(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1)) & Canvas.rect();
    if (Area.isEmpty())
        return;
    for (int Row = Area.top(); Row <= Area.bottom(); ++Row) {
        auto* Line = reinterpret_cast<QRgb*>(Canvas.scanLine(Row));
        std::fill(Line + Area.left(), Line + Area.right() + 1, kBlack);
    }
    MarkChanged(Area);
}

void TDetectionScreen::DrawDot(int X, int Y)
{
    FitCanvasToSize();
    const int Width = Canvas.width();
    const int Height = Canvas.height();
    const qsizetype Stride = Canvas.bytesPerLine();
    uchar* const Pixels = Canvas.bits();
    for (int Row = 0; Row < 4; ++Row) {
        const int PixelRow = Y - 2 + Row;
        if (PixelRow < 0 || PixelRow >= Height)
            continue;
        const int From = std::max(X + kDotRows[Row].first, 0);
        const int To = std::min(X + kDotRows[Row].second, Width - 1);
        auto* Line = reinterpret_cast<QRgb*>(Pixels + PixelRow * Stride);
        for (int Column = From; Column <= To; ++Column)
            Line[Column] = kWhite;
    }
    MarkChanged(QRect(X - 2, Y - 2, 4, 4));
}

void TDetectionScreen::MarkChanged(const QRect& Area)
{
    Changed |= Area;
}

void TDetectionScreen::Present()
{
    if (Changed.isEmpty())
        return;
    update(Changed & Canvas.rect());
    Changed = QRect();
}

void TDetectionScreen::paintEvent(QPaintEvent* Event)
{
    QPainter Painter(this);
    const QRect Area = Event->rect();
    Painter.drawImage(Area.topLeft(), Canvas, Area);
}
