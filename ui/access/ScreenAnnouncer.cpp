// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenAnnouncer.h"

#include "SpokenReadout.h"

#include <QWidget>

TScreenAnnouncer::TScreenAnnouncer(QWidget* Screen, std::function<std::int64_t()> Count)
    : QObject(Screen), Screen(Screen), Count(std::move(Count)),
      Announcer(new TPacedAnnouncer(Screen))
{
    Screen->setToolTip(QString::fromStdString(ScreenCountText(this->Count())));
}

void TScreenAnnouncer::PictureChanged()
{
    const QString Text = QString::fromStdString(ScreenCountText(Count()));
    if (Text == Screen->toolTip())
        return;
    Screen->setToolTip(Text);
    Announcer->DescriptionChanged();
}
