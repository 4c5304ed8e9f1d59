// SPDX-License-Identifier: GPL-3.0-or-later
#include "PacedAnnouncer.h"

#include <QAccessible>
#include <QWidget>

TPacedAnnouncer::TPacedAnnouncer(QWidget* Widget)
    : TPacedAnnouncer(Widget, kQuietMs, [Widget] {
          QAccessibleEvent Event(Widget, QAccessible::DescriptionChanged);
          QAccessible::updateAccessibility(&Event);
      })
{
}

TPacedAnnouncer::TPacedAnnouncer(QObject* Owner, int QuietMs, std::function<void()> Tell)
    : QObject(Owner), Tell(std::move(Tell))
{
    Quiet.setSingleShot(true);
    // A coarse timer may fire early; the announcements must stay a full period apart.
    Quiet.setTimerType(Qt::PreciseTimer);
    Quiet.setInterval(QuietMs);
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
    Tell();
    emit Told();
}

void TPacedAnnouncer::QuietPeriodEnded()
{
    if (Pending)
        Announce();
}
