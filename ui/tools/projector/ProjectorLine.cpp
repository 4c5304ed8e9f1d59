// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectorLine.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QTextLine>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAlignment = Qt::AlignVCenter | Qt::TextSingleLine;

// Characters that a font draws one by one, side by side, whatever stands next to them: no
// ligature, no joining, no right-to-left reordering.
bool StandsAlone(QChar Character)
{
    return Character.isDigit() || Character.isSpace() || Character == u'.' || Character == u','
        || Character == u':' || Character == u'\'';
}

// Latin text without marks that combine with their neighbours.
bool IsPlainLatin(const QString& Text)
{
    return std::all_of(
        Text.begin(), Text.end(), [](QChar Character) { return Character.unicode() < 0x300; });
}

} // namespace

TProjectorLine::TProjectorLine(const QRect& Band, const QFont& Font, const QString& Left,
    const QString& Right, Qt::LayoutDirection Direction, const TProjectorLine* Before)
    : Where(Band), LeftText(Left), RightText(Right), Asked(Font), Shown(Font)
{
    const int Margin = Band.width() / 50;
    Within = Band.adjusted(Margin, 0, -Margin, 0);
    const QFontMetrics Metrics(Font);
    RightAdvance = Before && Before->Asked == Font && Before->RightText == Right
        ? Before->RightAdvance
        : Metrics.horizontalAdvance(Right);
    // Laid out as drawText lays out a line for a painter of Direction.
    LeftLayout = std::make_shared<QTextLayout>(Left, Font);
    QTextOption Option;
    Option.setTextDirection(Direction);
    LeftLayout->setTextOption(Option);
    // Kept shaped: where each character stands is asked after the layout, and it is drawn.
    LeftLayout->setCacheEnabled(true);
    LeftLayout->beginLayout();
    LeftLayout->createLine();
    LeftLayout->endLayout();

    // Where the laid-out width, rounded up, leaves room for both, they fit; only near the room
    // is the left text measured as drawText measures it, so that it shrinks exactly as ever.
    const int TextPx = Font.pixelSize();
    const int Room = Band.width() - 3 * Margin;
    const QTextLine Laid = LeftLayout->lineAt(0);
    const int LeftBound
        = static_cast<int>(std::ceil(std::max(Laid.naturalTextWidth(), Laid.horizontalAdvance())))
        + 1;
    int Needed = LeftBound + RightAdvance;
    if (Needed > Room)
        Needed = Metrics.horizontalAdvance(Left) + RightAdvance;
    if (Needed > Room && Room > 0)
        Shown.setPixelSize(std::max(kMinTextPx, TextPx * Room / Needed));

    // At the full size the texts stand at least a margin apart; each one's glyphs stay within
    // Slack of its advance.
    Slack = std::max(2, TextPx / kSlackDivisor);
    Partial = Shown == Asked && Direction == Qt::LeftToRight && 2 * Slack < Margin;
    if (!Partial) {
        LeftInk = Band;
        RightInk = Band;
        return;
    }
    LeftInk = QRect(QPoint(Within.left() - Slack, Band.top()),
        QPoint(Within.left() + LeftBound + Slack, Band.bottom()));
    RightInk = QRect(QPoint(Within.right() + 1 - RightAdvance - Slack, Band.top()),
        QPoint(Within.right() + Slack, Band.bottom()));
}

qreal TProjectorLine::LeftX(int Position) const
{
    return LeftLayout->lineAt(0).cursorToX(Position);
}

// Where only the left text changed, and only in characters that stand alone (a count going up),
// from the first character that differs to the first of the common tail, if the tail stays
// where it stood.
QRect TProjectorLine::ChangedArea(const TProjectorLine& Now) const
{
    const bool LeftChanged = Now.LeftText != LeftText;
    const bool RightChanged = Now.RightText != RightText;
    if (!LeftChanged && !RightChanged && Now.Where == Where)
        return QRect();
    if (!Partial || !Now.Partial || Now.Where != Where || Now.Shown != Shown
        || (LeftChanged && RightChanged))
        return Now.Where;
    if (RightChanged)
        return RightInk | Now.RightInk;
    if (!IsPlainLatin(LeftText) || !IsPlainLatin(Now.LeftText))
        return LeftInk | Now.LeftInk;

    const QString& A = LeftText;
    const QString& B = Now.LeftText;
    const auto Shorter = std::min(A.size(), B.size());
    qsizetype Head = 0;
    while (Head < Shorter && A[Head] == B[Head])
        ++Head;
    qsizetype Tail = 0;
    while (Tail < Shorter - Head && A[A.size() - 1 - Tail] == B[B.size() - 1 - Tail])
        ++Tail;
    // The characters that differ and one on either side must stand alone.
    const auto Alone = [](const QString& Text, qsizetype From, qsizetype To) {
        for (qsizetype I = std::max<qsizetype>(0, From - 1); I < std::min(Text.size(), To + 1); ++I)
            if (!StandsAlone(Text[I]))
                return false;
        return true;
    };
    if (!Alone(A, Head, A.size() - Tail) || !Alone(B, Head, B.size() - Tail))
        return LeftInk | Now.LeftInk;

    const int HeadAt = static_cast<int>(Head);
    const qreal Start = std::min(LeftX(HeadAt), Now.LeftX(HeadAt));
    const qreal TailBefore = LeftX(static_cast<int>(A.size() - Tail));
    const qreal TailNow = Now.LeftX(static_cast<int>(B.size() - Tail));
    const qreal End = TailBefore == TailNow
        ? TailNow
        : std::max(LeftX(static_cast<int>(A.size())), Now.LeftX(static_cast<int>(B.size())));
    return QRect(QPoint(Within.left() + static_cast<int>(std::floor(Start)) - Slack, Where.top()),
        QPoint(Within.left() + static_cast<int>(std::ceil(End)) + Slack, Where.bottom()));
}

void TProjectorLine::Draw(QPainter& Painter, const QRegion& Region, const QColor& LeftColour,
    const QColor& RightColour) const
{
    const bool DrawLeft = Region.intersects(LeftInk);
    const bool DrawRight = Region.intersects(RightInk);
    if (!DrawLeft && !DrawRight)
        return;
    Painter.setFont(Shown);
    if (DrawLeft) {
        Painter.setPen(LeftColour);
        // Through the layout already made, where drawText would draw it: centred on the
        // height of the font's ascent and descent.
        if (Partial) {
            const QTextLine Line = LeftLayout->lineAt(0);
            const qreal Height = Line.ascent() + Line.descent();
            LeftLayout->draw(
                &Painter, QPointF(Within.x(), Within.y() + (Within.height() - Height) / 2));
        } else {
            Painter.drawText(Within, Qt::AlignLeft | kAlignment, LeftText);
        }
    }
    if (DrawRight) {
        Painter.setPen(RightColour);
        Painter.drawText(Within, Qt::AlignRight | kAlignment, RightText);
    }
}
