// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenAnnouncer.h"

#include "SpokenReadout.h"

#include <QAccessible>
#include <QWidget>

TScreenAnnouncer::TScreenAnnouncer(QWidget* Screen, std::function<std::int64_t()> Count)
    : QObject(Screen), Screen(Screen), Count(std::move(Count))
{
    Quiet.setSingleShot(true);
    // A coarse timer may fire early; the announcements must stay a full period apart.
    Quiet.setTimerType(Qt::PreciseTimer);
    Quiet.setInterval(kQuietMs);
    connect(&Quiet, &QTimer::timeout, this, &TScreenAnnouncer::QuietPeriodEnded);
    Screen->setToolTip(QString::fromStdString(ScreenCountText(this->Count())));
}

void TScreenAnnouncer::PictureChanged()
{
    const QString Text = QString::fromStdString(ScreenCountText(Count()));
    if (Text == Screen->toolTip())
        return;
    Screen->setToolTip(Text);
    if (Quiet.isActive()) {
        Pending = true;
        return;
    }
    Announce();
}

void TScreenAnnouncer::Announce()
{
    Pending = false;
    Quiet.start();
    QAccessibleEvent Event(Screen, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&Event);
}

void TScreenAnnouncer::QuietPeriodEnded()
{
    if (Pending)
        Announce();
}
