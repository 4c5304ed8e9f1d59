// SPDX-License-Identifier: GPL-3.0-or-later
// Where a tool window (the setup panel, the profile, the build-up series, the Help) opens: beside
// the main window where the screen has room for it, on the sides in the order the tool prefers;
// else beside it made smaller, down to the least size the tool is still of use at; else over the
// detection screen's part farthest out on the preferred side, between the readouts above it and
// the buttons below, made as short as that band. It never covers the main window's controls.
// Rectangles are frames in global device-independent pixels, y down.
#pragma once

#include <QRect>
#include <QSize>

#include <initializer_list>

class QWidget;

enum class TSide { Right, Left, Below, Above };

struct TPlacementRoom {
    QRect Main; // the main window's frame
    QRect Screen; // its detection screen: the part of it a tool may cover
    QRect Available; // the screen's area less its panels
};

struct TToolSize {
    QSize Wanted; // the frame at the size the tool asks for
    QSize Least; // the smallest frame it is still of use at beside the main window
};

// Space between the main window's frame and a tool's.
constexpr int kGapToMainWindowPx = 8;

// The tool's frame: its place, and its size where the room made it smaller.
QRect PlacedFrame(
    const TToolSize& Size, const TPlacementRoom& Room, std::initializer_list<TSide> Order);

// Moves Tool, not yet shown, where PlacedFrame puts it beside Main (its place through the
// platform's MainWindowArea), and makes it smaller where that says. Least is the least client
// size; an empty one means the tool's minimum size hint.
void PlaceBesideMainWindow(
    QWidget& Tool, const QWidget& Main, std::initializer_list<TSide> Order, QSize Least = {});
