// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's size against the window system's: the frame hints, and the decisions of the
// size keeper once the window manager's configures have settled.
#pragma once

#include "platform/SizeKeeper.h"

#include <QSize>

#include <functional>
#include <memory>
#include <optional>

class QTimer;
class QWidget;
class TWindowFrame;

class TWindowSizing {
public:
    // Long enough for a window manager's configure and state change to arrive together, short
    // enough that a maximise blanks at once to the eye.
    static constexpr int kSettleMs = 150;
    // How much of the screen's available area a frame may leave free and still fill it.
    static constexpr int kFillSlackPx = 64;

    // Keeps Window at ClientSize; Blank is called when it enters or leaves the maximised state.
    // Its settling timer is Window's child "SizeSettle", which the tests wait on.
    TWindowSizing(QWidget& Window, QSize ClientSize, std::function<void()> Blank);
    ~TWindowSizing();

    // The frame hints of the platform; before the window is first shown, after winId().
    void AskForFixedBorder();
    // What the window's events report.
    void Resized(bool Spontaneous);
    void StateChanged();
    void Shown();

private:
    // Decides on the size the window system shows, or on the size the program itself set.
    void Settled(std::optional<QSize> RecordedSize = std::nullopt);
    void EnteredOrLeftMaximised();

    QWidget& Window;
    std::function<void()> Blank;
    std::unique_ptr<TWindowFrame> Frame;
    TSizeKeeper Sizes;
    // Restarted by every configure: decisions wait until the window manager is done.
    QTimer* Settle = nullptr;
    bool FrameChecked = false;
};
