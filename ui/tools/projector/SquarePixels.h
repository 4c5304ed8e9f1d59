// SPDX-License-Identifier: GPL-3.0-or-later
// The projector view's picture: each pixel of the detection screen's image a square of Factor x
// Factor device pixels, written straight into the image a painter paints on where it can, a
// copy of the squares' pixels costing less than QPainter's way of scaling a part of an image.
// Device pixels; the squares' grid has its top-left corner at Corner.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

class QPainter;

// Writes the device pixels Device of the squares of Image, whose pixel (0, 0) is the square with
// its top-left corner at Corner, into Bits, which holds the device pixel BitsOrigin first and its
// rows Stride bytes apart. Device lies within the squares.
void ScaleSquares(const QImage& Image, QPoint Corner, int Factor, uchar* Bits, qsizetype Stride,
    QPoint BitsOrigin, const QRect& Device);

// Asks the processor to fetch the memory that ScaleSquares over the same Device reads and writes,
// so that the pixels of many small parts far apart come in at once rather than one after another.
void PrefetchSquares(const QImage& Image, QPoint Corner, int Factor, const uchar* Bits,
    qsizetype Stride, QPoint BitsOrigin, const QRect& Device);

// The image that Painter paints on, if it is a plain 32-bit one onto which the device pixels of
// a ratio of Ratio map one to one, shifted by Offset; else none.
QImage* PlainTarget(QPainter& Painter, qreal Ratio, QPoint& Offset);
