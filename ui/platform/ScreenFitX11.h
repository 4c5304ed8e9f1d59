// SPDX-License-Identifier: GPL-3.0-or-later
// X11: the frame's margins as the window manager states them in _NET_FRAME_EXTENTS. Qt reckons
// its frame geometry from the frame's windows, which a manager may still be changing when it
// last tells the client area's place (openbox adds the bottom handle after the first
// configures), so the fit takes the manager's own word and hears when it changes.
// Margins in device-independent pixels.
#pragma once

#include <QMargins>

#include <functional>
#include <optional>

class QObject;
class QWidget;

// Nothing where the manager has not said (yet), or sets no extents.
std::optional<QMargins> X11FrameMargins(const QWidget& Window);
// Changed runs whenever the manager sets Window's extents anew, for as long as Owner lives.
void WatchX11FrameMargins(const QWidget& Window, QObject& Owner, std::function<void()> Changed);
