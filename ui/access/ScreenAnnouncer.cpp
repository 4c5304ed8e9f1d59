// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenAnnouncer.h"

#include "base/ReadoutTexts.h"
#include "base/Translations.h"

#include <QWidget>

TScreenAnnouncer::TScreenAnnouncer(QWidget* Screen, std::function<std::int64_t()> Count)
    : QObject(Screen), Screen(Screen), Count(std::move(Count)),
      Announcer(new TPacedAnnouncer(Screen))
{
    // Set directly rather than through PictureChanged, so the first count is not announced. The
    // member is named through this because the parameter has been moved from.
    Screen->setToolTip(ScreenCount(this->Count()));
    // The count said anew in the new language.
    RetranslateOnLanguageChange(Screen, [this] { PictureChanged(); });
}

void TScreenAnnouncer::PictureChanged()
{
    const QString Text = ScreenCount(Count());
    if (Text == Screen->toolTip())
        return;
    // The tooltip changes first, so a listener reads the new count.
    Screen->setToolTip(Text);
    Announcer->DescriptionChanged();
}
