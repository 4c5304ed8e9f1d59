// SPDX-License-Identifier: GPL-3.0-or-later
#include "RedrawPacer.h"

#include <QTimer>

#include <algorithm>

TRedrawPacer::TRedrawPacer(int MinIntervalMs, std::function<void()> Redraw, QObject* Parent)
    : QObject(Parent), MinIntervalMs(MinIntervalMs), Redraw(std::move(Redraw))
{
    Timer = new QTimer(this);
    Timer->setSingleShot(true);
    Timer->setTimerType(Qt::PreciseTimer);
    connect(Timer, &QTimer::timeout, this, &TRedrawPacer::RedrawWhenDue);
}

qint64 TRedrawPacer::SinceRedrawMs() const
{
    return SinceRedraw.isValid() ? SinceRedraw.elapsed() : MinIntervalMs;
}

void TRedrawPacer::Schedule()
{
    if (Timer->isActive())
        return;
    Timer->start(static_cast<int>(std::max<qint64>(0, MinIntervalMs - SinceRedrawMs())));
}

void TRedrawPacer::Cancel()
{
    Timer->stop();
}

void TRedrawPacer::Redrawn()
{
    SinceRedraw.start();
}

bool TRedrawPacer::Due() const
{
    return Timer->isActive();
}

// A timer may fire a little early; the interval between redraws is kept by the clock.
void TRedrawPacer::RedrawWhenDue()
{
    const qint64 Since = SinceRedrawMs();
    if (Since < MinIntervalMs) {
        Timer->start(static_cast<int>(MinIntervalMs - Since));
        return;
    }
    Redraw();
}
