// SPDX-License-Identifier: GPL-3.0-or-later
// Redraws that follow a stream of changes at most once an interval: changes arriving while a
// redraw is due fold into it, so a stream of ticks costs one redraw per interval.
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QTimer;

class TRedrawPacer : public QObject {
    Q_OBJECT

public:
    // Redraw is called when a scheduled redraw is due, never sooner than MinIntervalMs after the
    // last one; it is to call Redrawn().
    TRedrawPacer(int MinIntervalMs, std::function<void()> Redraw, QObject* Parent);

    // A change: a redraw within the interval, unless one is due already.
    void Schedule();
    // The redraw due is dropped (the window was hidden, or redrew by itself).
    void Cancel();
    // A redraw was done now, scheduled or not: the interval counts from here.
    void Redrawn();
    bool Due() const;

private:
    qint64 SinceRedrawMs() const;
    void RedrawWhenDue();

    const int MinIntervalMs;
    std::function<void()> Redraw;
    QTimer* Timer = nullptr;
    QElapsedTimer SinceRedraw;
};
