// SPDX-License-Identifier: GPL-3.0-or-later
#include "Placement.h"

#include "controls/DetectionScreen.h"
#include "platform/ToolWindows.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

// The room on Side of the main window, within the available area.
QRect RoomOn(TSide Side, const TPlacementRoom& Room)
{
    const QRect& Main = Room.Main;
    const QRect& Area = Room.Available;
    switch (Side) {
    case TSide::Right:
        return QRect(QPoint(Main.right() + 1 + kGapToMainWindowPx, Area.top()), Area.bottomRight());
    case TSide::Left:
        return QRect(Area.topLeft(), QPoint(Main.left() - 1 - kGapToMainWindowPx, Area.bottom()));
    case TSide::Below:
        return QRect(
            QPoint(Area.left(), Main.bottom() + 1 + kGapToMainWindowPx), Area.bottomRight());
    case TSide::Above:
        return QRect(Area.topLeft(), QPoint(Area.right(), Main.top() - 1 - kGapToMainWindowPx));
    }
    return {};
}

// Start along one axis of a length placed as near Aligned as Room allows.
int Clamped(int Aligned, int Length, int RoomStart, int RoomLength)
{
    return std::clamp(Aligned, RoomStart, std::max(RoomStart, RoomStart + RoomLength - Length));
}

// Size in Side's room, next to the main window, aligned with its top (beside) or left (below,
// above); none where Size does not fit.
std::optional<QRect> BesideOn(TSide Side, QSize Size, const TPlacementRoom& Room)
{
    const QRect Free = RoomOn(Side, Room);
    if (Size.width() > Free.width() || Size.height() > Free.height())
        return std::nullopt;
    const QRect& Main = Room.Main;
    switch (Side) {
    case TSide::Right:
        return QRect(
            { Free.left(), Clamped(Main.top(), Size.height(), Free.top(), Free.height()) }, Size);
    case TSide::Left:
        return QRect({ Free.right() + 1 - Size.width(),
                         Clamped(Main.top(), Size.height(), Free.top(), Free.height()) },
            Size);
    case TSide::Below:
        return QRect(
            { Clamped(Main.left(), Size.width(), Free.left(), Free.width()), Free.top() }, Size);
    case TSide::Above:
        return QRect({ Clamped(Main.left(), Size.width(), Free.left(), Free.width()),
                         Free.bottom() + 1 - Size.height() },
            Size);
    }
    return std::nullopt;
}

bool Horizontal(TSide Side)
{
    return Side == TSide::Right || Side == TSide::Left;
}

} // namespace

QRect PlacedFrame(
    const TToolSize& Size, const TPlacementRoom& Room, std::initializer_list<TSide> Order)
{
    for (const TSide Side : Order)
        if (const auto Placed = BesideOn(Side, Size.Wanted, Room))
            return *Placed;
    for (const TSide Side : Order) {
        const QSize Smaller = Size.Wanted.boundedTo(RoomOn(Side, Room).size());
        if (Smaller.width() >= Size.Least.width() && Smaller.height() >= Size.Least.height())
            if (const auto Placed = BesideOn(Side, Smaller, Room))
                return *Placed;
    }
    // Over the detection screen, as short as the band between the controls above and below it
    // and reaching in from the available area's edge on the preferred side only as far as it
    // must. The band runs across the whole available area: beside the main window nothing of it
    // is covered.
    const QRect Area = Room.Available;
    const int BandTop = std::max(Room.Screen.top(), Area.top());
    const int BandBottom = std::min(Room.Screen.bottom(), Area.bottom());
    const QSize Size2
        = Size.Wanted.boundedTo({ Area.width(), std::max(1, BandBottom + 1 - BandTop) });
    auto FirstHorizontal = std::find_if(Order.begin(), Order.end(), Horizontal);
    TSide Side = FirstHorizontal != Order.end()                                ? *FirstHorizontal
        : (Area.right() - Room.Main.right() >= Room.Main.left() - Area.left()) ? TSide::Right
                                                                               : TSide::Left;
    const int Left = Side == TSide::Right
        ? std::min(Room.Main.right() + 1 + kGapToMainWindowPx, Area.right() + 1 - Size2.width())
        : std::max(Room.Main.left() - kGapToMainWindowPx - Size2.width(), Area.left());
    return QRect({ Left, BandTop }, Size2);
}

void PlaceBesideMainWindow(
    QWidget& Tool, const QWidget& Main, std::initializer_list<TSide> Order, QSize Least)
{
    // The size the layout makes it at its show, in the language in effect: a window made
    // larger there keeps the place of its client area, not of its frame (X11).
    if (QLayout* Layout = Tool.layout())
        Layout->activate();
    TPlacementRoom Room;
    Room.Main = MainWindowArea(Main);
    Room.Available = Main.screen() ? Main.screen()->availableGeometry() : Room.Main;
    Room.Screen = Room.Main;
    if (const auto* Screen = Main.findChild<const TDetectionScreen*>())
        Room.Screen = QRect(Screen->mapToGlobal(QPoint(0, 0)), Screen->size()) & Room.Main;
    // A tool not yet shown has no frame yet: the window manager frames it as it framed the
    // main window.
    const QRect Client = Main.geometry();
    const QSize Margins = Room.Main.size() - Client.size();
    const QSize LeastClient = Least.isEmpty() ? Tool.minimumSizeHint() : Least;
    const TToolSize Size { Tool.size() + Margins, LeastClient.boundedTo(Tool.size()) + Margins };
    const QRect Frame = PlacedFrame(Size, Room, Order);
    const QSize ClientSize = Frame.size() - Margins;
    if (ClientSize != Tool.size())
        Tool.resize(ClientSize.expandedTo(Tool.minimumSize()));
    Tool.move(Frame.topLeft());
}
