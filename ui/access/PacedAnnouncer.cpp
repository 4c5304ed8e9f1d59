// SPDX-License-Identifier: GPL-3.0-or-later
#include "PacedAnnouncer.h"

#include <QAccessible>
#include <QWidget>

TPacedAnnouncer::TPacedAnnouncer(QWidget* Widget) : QObject(Widget), Widget(Widget)
{
    Quiet.setSingleShot(true);
    // A coarse timer may fire early; the announcements must stay a full period apart.
    Quiet.setTimerType(Qt::PreciseTimer);
    Quiet.setInterval(kQuietMs);
    connect(&Quiet, &QTimer::timeout, this, &TPacedAnnouncer::QuietPeriodEnded);
}

void TPacedAnnouncer::DescriptionChanged()
{
    if (Quiet.isActive()) {
        Pending = true;
        return;
    }
    Announce();
}

void TPacedAnnouncer::Announce()
{
    Pending = false;
    Quiet.start();
    QAccessibleEvent Event(Widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&Event);
}

void TPacedAnnouncer::QuietPeriodEnded()
{
    if (Pending)
        Announce();
}
