// SPDX-License-Identifier: GPL-3.0-or-later
#include "SquarePixels.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Rows device rows of Width pixels from Line on, rows Stride bytes apart: Lead pixels of From[0],
// then Factor of each next pixel of From.
void ScaleRows(
    const QRgb* From, uchar* Line, qsizetype Stride, int Rows, int Lead, int Width, int Factor)
{
    auto* To = reinterpret_cast<QRgb*>(Line);
    // With squares one pixel wide nothing has to be repeated: the row in Bits is the row of the
    // image from From on, so Lead needs no handling of its own.
    if (Factor == 1) {
        for (int Row = 0; Row < Rows; ++Row)
            std::memcpy(Line + Row * Stride, From, static_cast<std::size_t>(Width) * sizeof(QRgb));
        return;
    }
    // A pair cut by the top or bottom edge has Rows == 1 and takes the general path below, since
    // this branch always writes two rows.
    if (Factor == 2 && Rows == 2) {
        // Both rows at once, four pixels at a time where the processor allows, each pixel
        // written twice side by side.
        auto* Below = reinterpret_cast<QRgb*>(Line + Stride);
        // What remains after the cut first square. With Width 11 and Lead 1 that is 10: one pass
        // of the wide loop writes 8 from four image pixels, and the loop after it writes the last
        // 2 from a fifth.
        int Left = Width - Lead;
        // Below is filled before To because the fill of To steps From on to the next pixel.
        std::fill_n(Below, Lead, *From);
        Below += Lead;
        To = std::fill_n(To, Lead, *From++);
#if defined(__SSE2__)
        for (; Left >= 8; Left -= 8, From += 4, To += 8, Below += 8) {
            const __m128i Four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(From));
            // Interleaving the four pixels a b c d with themselves gives a a b b here and c c d d
            // from the high half. The unaligned loads and stores matter, as a part may start at
            // any pixel.
            const __m128i First = _mm_unpacklo_epi32(Four, Four);
            const __m128i Second = _mm_unpackhi_epi32(Four, Four);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(To), First);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(To + 4), Second);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(Below), First);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(Below + 4), Second);
        }
#endif
        for (; Left >= 2; Left -= 2, ++From, To += 2, Below += 2)
            To[0] = To[1] = Below[0] = Below[1] = *From;
        // An odd remainder means the right edge cuts the last square, so just its left column is
        // written.
        if (Left > 0)
            To[0] = Below[0] = *From;
        return;
    }
    To = std::fill_n(To, Lead, *From++);
    int Left = Width - Lead;
    for (; Left >= Factor; Left -= Factor, ++From)
        To = std::fill_n(To, Factor, *From);
    if (Left > 0)
        std::fill_n(To, Left, *From);
    // All rows of a square row are alike, so the finished first one is copied. Line still points
    // at its start, while To has moved on.
    for (int Row = 1; Row < Rows; ++Row)
        std::memcpy(Line + Row * Stride, Line, static_cast<std::size_t>(Width) * sizeof(QRgb));
}

} // namespace

namespace {

// ScaleSquares at a fractional scale: each row of rectangles written once, then copied.
void ScaleRectangles(const QImage& Source, QPoint Corner, TPixelScale Scale, uchar* Bits,
    qsizetype Stride, QPoint BitsOrigin, const QRect& Device)
{
    const qsizetype SourceStride = Source.bytesPerLine();
    const uchar* SourceBits = Source.constBits();
    // SourceOf is the inverse of Start. At 3 / 2, Start gives 0, 1, 3, 4 for pixels 0 to 3, so
    // device pixels 1 and 2 both come from image pixel 1.
    const int FirstColumn = Scale.SourceOf(Device.left() - Corner.x());
    uchar* Line = Bits + (Device.top() - BitsOrigin.y()) * Stride
        + (Device.left() - BitsOrigin.x()) * qsizetype(sizeof(QRgb));
    for (int Y = Device.top(); Y <= Device.bottom();) {
        const int SourceRow = Scale.SourceOf(Y - Corner.y());
        // At least 1, because row Y belongs to SourceRow and so lies before the start of the next
        // one; this is what makes the loop advance.
        const int Rows = std::min(Device.bottom() + 1, Corner.y() + Scale.Start(SourceRow + 1)) - Y;
        const auto* From
            = reinterpret_cast<const QRgb*>(SourceBits + SourceRow * SourceStride) + FirstColumn;
        auto* To = reinterpret_cast<QRgb*>(Line);
        for (int X = Device.left(), Column = FirstColumn; X <= Device.right(); ++Column, ++From) {
            // Counting from X rather than from the column's own start handles a rectangle cut by
            // the left edge. At 3 / 2 with the corner at 0, device pixels 2 to 5 take one pixel of
            // column 1, one of column 2 and two of column 3.
            const int Next = std::min(Device.right() + 1, Corner.x() + Scale.Start(Column + 1));
            To = std::fill_n(To, Next - X, *From);
            X = Next;
        }
        for (int Row = 1; Row < Rows; ++Row)
            std::memcpy(
                Line + Row * Stride, Line, static_cast<std::size_t>(Device.width()) * sizeof(QRgb));
        Line += Rows * Stride;
        Y += Rows;
    }
}

} // namespace

// Source is read as QRgb, so it has to hold 32 bits per pixel.
void ScaleSquares(const QImage& Source, QPoint Corner, TPixelScale Scale, uchar* Bits,
    qsizetype Stride, QPoint BitsOrigin, const QRect& Device)
{
    if (!Scale.Whole()) {
        ScaleRectangles(Source, Corner, Scale, Bits, Stride, BitsOrigin, Device);
        return;
    }
    // Whole() also accepts a denominator other than 1: 2048 / 1024 gives the factor 2.
    const int Factor = Scale.Num / Scale.Den;
    const qsizetype SourceStride = Source.bytesPerLine();
    const uchar* SourceBits = Source.constBits();
    // The division rounds towards zero, so it finds the right column only while Device starts at
    // or after Corner. With the corner at 10, a factor of 3 and a left edge at 14, this is column
    // 1, whose square ends before 16, leaving a Lead of 2.
    const int FirstColumn = (Device.left() - Corner.x()) / Factor;
    // The device pixels of the first square, which the left edge may cut.
    const int Lead
        = std::min(Device.width(), Corner.x() + (FirstColumn + 1) * Factor - Device.left());
    uchar* Line = Bits + (Device.top() - BitsOrigin.y()) * Stride
        + (Device.left() - BitsOrigin.x()) * qsizetype(sizeof(QRgb));
    for (int Y = Device.top(); Y <= Device.bottom();) {
        // After the first pass Y stands on the top edge of a square. With the corner at 0, a
        // factor of 4 and a top edge at 6, the first pass writes 2 rows of image row 1 and later
        // ones 4, until the bottom edge cuts.
        const int SourceRow = (Y - Corner.y()) / Factor;
        // The device rows of this row of squares, which the top and bottom edges may cut.
        const int Rows = std::min(Device.bottom() + 1, Corner.y() + (SourceRow + 1) * Factor) - Y;
        const auto* From
            = reinterpret_cast<const QRgb*>(SourceBits + SourceRow * SourceStride) + FirstColumn;
        ScaleRows(From, Line, Stride, Rows, Lead, Device.width(), Factor);
        Line += Rows * Stride;
        Y += Rows;
    }
}

void PrefetchSquares(const QImage& Source, QPoint Corner, TPixelScale Scale, const uchar* Bits,
    qsizetype Stride, QPoint BitsOrigin, const QRect& Device)
{
#if defined(__GNUC__)
    const uchar* SourceBits = Source.constBits();
    const qsizetype SourceStride = Source.bytesPerLine();
    const qsizetype FirstColumn = Scale.SourceOf(Device.left() - Corner.x());
    const qsizetype LastColumn = Scale.SourceOf(Device.right() - Corner.x());
    for (int Row = Scale.SourceOf(Device.top() - Corner.y());
         Row <= Scale.SourceOf(Device.bottom() - Corner.y()); ++Row) {
        const uchar* Line = SourceBits + Row * SourceStride;
        // Just the two ends of each row are asked for, which brings in a narrow part whole but not
        // the middle of a wide one. These are hints and change no pixel.
        __builtin_prefetch(Line + FirstColumn * qsizetype(sizeof(QRgb)));
        __builtin_prefetch(Line + LastColumn * qsizetype(sizeof(QRgb)));
    }
    const qsizetype Left = (Device.left() - BitsOrigin.x()) * qsizetype(sizeof(QRgb));
    const qsizetype Right = (Device.right() - BitsOrigin.x()) * qsizetype(sizeof(QRgb));
    for (int Y = Device.top(); Y <= Device.bottom(); ++Y) {
        const uchar* Line = Bits + (Y - BitsOrigin.y()) * Stride;
        // The second argument 1 announces a write, unlike the reads of the image above.
        __builtin_prefetch(Line + Left, 1);
        __builtin_prefetch(Line + Right, 1);
    }
#else
    (void)Source, (void)Corner, (void)Scale, (void)Bits, (void)Stride, (void)BitsOrigin,
        (void)Device;
#endif
}

// Offset is set only when an image is returned. The image remains the paint device's own, so the
// caller must not delete it.
QImage* PlainTarget(QPainter& Painter, qreal Ratio, QPoint& Offset)
{
    QPaintDevice* Device = Painter.paintEngine() ? Painter.paintEngine()->paintDevice() : nullptr;
    if (!Device || Device->devType() != QInternal::Image || Ratio != std::floor(Ratio))
        return nullptr;
    // The cast relies on the devType() check above.
    auto* Image = static_cast<QImage*>(Device);
    // Shared, it would be copied on the first write, and the copy painted in vain.
    if (!Image->isDetached())
        return nullptr;
    const QImage::Format Format = Image->format();
    // In these three formats an opaque pixel has the same 32 bits, so QRgb values can be copied in
    // without conversion.
    if (Format != QImage::Format_RGB32 && Format != QImage::Format_ARGB32
        && Format != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    // The scale has to equal Ratio, with no rotation or shear and a shift by whole pixels;
    // otherwise a device pixel would not land on exactly one pixel of the image.
    const QTransform Transform = Painter.deviceTransform();
    if (Transform.type() > QTransform::TxScale || Transform.m11() != Ratio
        || Transform.m22() != Ratio || Transform.dx() != std::floor(Transform.dx())
        || Transform.dy() != std::floor(Transform.dy()))
        return nullptr;
    // With a shift of (10, 6), device pixel (0, 0) of the view is pixel (10, 6) of the image.
    Offset = QPoint(static_cast<int>(Transform.dx()), static_cast<int>(Transform.dy()));
    return Image;
}
