// SPDX-License-Identifier: GPL-3.0-or-later
// One text band of the projector view: a text at its left end and one at its right, vertically
// centred, made smaller where the two would meet. It knows which stretch of the band a change
// of its texts repaints, so that a count going up by a few digits repaints those digits only.
// Logical pixels of the view.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;
class QRegion;

class TProjectorLine {
public:
    // The smallest text, in pixels, however narrow the band.
    static constexpr int kMinTextPx = 8;

    TProjectorLine() = default;
    // Left and Right on Band in Font, as large as Font where both fit with a margin between,
    // drawn by painters of Direction. Before, a line on the same band, lends what it measured of
    // a text the two share.
    TProjectorLine(const QRect& Band, const QFont& Font, const QString& Left, const QString& Right,
        Qt::LayoutDirection Direction, const TProjectorLine* Before = nullptr);

    const QRect& Band() const { return Where; }
    // The band less its margins: the texts stand at its two ends.
    const QRect& Inner() const { return Within; }
    // The font the two are drawn in.
    const QFont& Font() const { return Shown; }
    const QString& Left() const { return LeftText; }
    const QString& Right() const { return RightText; }

    // The part of the band that must be painted anew to show Now instead of this line.
    QRect ChangedArea(const TProjectorLine& Now) const;
    // The texts whose glyphs may fall in Region, each in its colour; the painter keeps them
    // within Region.
    void Draw(QPainter& Painter, const QRegion& Region, const QColor& LeftColour,
        const QColor& RightColour) const;

private:
    // Glyphs reach at most a sixth of the text's height beyond their advances.
    static constexpr int kSlackDivisor = 6;

    qreal LeftX(int Position) const;

    QRect Where;
    QRect Within;
    QString LeftText;
    QString RightText;
    QFont Asked;
    QFont Shown; // the font both texts are drawn in
    int RightAdvance = 0; // in Asked
    // At the size asked, left to right, with margins wide enough to tell the texts apart, a
    // change may repaint a part of the band; otherwise the whole.
    bool Partial = false;
    int Slack = 0;
    QRect LeftInk; // where each text's glyphs may fall
    QRect RightInk;
    // The left text laid out as drawn, for where each of its characters stands.
    std::shared_ptr<QTextLayout> LeftLayout;
};
