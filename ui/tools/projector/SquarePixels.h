// SPDX-License-Identifier: GPL-3.0-or-later
// The projector view's picture: each pixel of the detection screen's image a square of Factor x
// Factor device pixels, written straight into the image a painter paints on where it can, a
// copy of the squares' pixels costing less than QPainter's way of scaling a part of an image.
// Device pixels; the squares' grid has its top-left corner at Corner.
// At a fractional scale Num / Den the squares are rectangles of the two whole sizes next to it,
// spread evenly: pixel I covers the device pixels floor(I * Num / Den) to
// floor((I + 1) * Num / Den) - 1 along each axis, so every dot keeps full, sharp pixels.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;

// The device pixels per image pixel, Num / Den, the same along both axes; Num >= Den.
struct TPixelScale {
    int Num = 1;
    int Den = 1;

    bool Whole() const { return Num % Den == 0; }
    // The first device pixel of image pixel I (from the grid's corner); Start(N) is the width of
    // N pixels.
    int Start(int I) const { return static_cast<int>(qint64(I) * Num / Den); }
    // The image pixel that device pixel D (from the grid's corner, D >= 0) belongs to.
    int SourceOf(int D) const { return static_cast<int>((qint64(D + 1) * Den - 1) / Num); }
    QSize Of(QSize Image) const { return QSize(Start(Image.width()), Start(Image.height())); }

    friend bool operator==(const TPixelScale&, const TPixelScale&) = default;
};

// Writes the device pixels Device of the squares of Image, whose pixel (0, 0) is the square with
// its top-left corner at Corner, into Bits, which holds the device pixel BitsOrigin first and its
// rows Stride bytes apart. Device lies within the squares.
void ScaleSquares(const QImage& Image, QPoint Corner, TPixelScale Scale, uchar* Bits,
    qsizetype Stride, QPoint BitsOrigin, const QRect& Device);
inline void ScaleSquares(const QImage& Image, QPoint Corner, int Factor, uchar* Bits,
    qsizetype Stride, QPoint BitsOrigin, const QRect& Device)
{
    ScaleSquares(Image, Corner, TPixelScale { Factor, 1 }, Bits, Stride, BitsOrigin, Device);
}

// Asks the processor to fetch the memory that ScaleSquares over the same Device reads and writes,
// so that the pixels of many small parts far apart come in at once rather than one after another.
void PrefetchSquares(const QImage& Image, QPoint Corner, TPixelScale Scale, const uchar* Bits,
    qsizetype Stride, QPoint BitsOrigin, const QRect& Device);

// The image that Painter paints on, if it is a plain 32-bit one onto which the device pixels of
// a ratio of Ratio map one to one, shifted by Offset; else none.
QImage* PlainTarget(QPainter& Painter, qreal Ratio, QPoint& Offset);
