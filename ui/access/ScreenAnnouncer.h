// SPDX-License-Identifier: GPL-3.0-or-later
// Tells assistive tools how many electrons the detection screen shows. The tooltip, which is
// also the screen's accessible description, follows every change of the picture at once; the
// change is announced at most once per quiet period, so a stream of ten ticks a second does not
// flood a screen reader, and the last count is always announced.
#pragma once

#include "PacedAnnouncer.h"

#include <QObject>

#include <cstdint>
#include <functional>

class QWidget;

class TScreenAnnouncer : public QObject {
    Q_OBJECT

public:
    static constexpr int kQuietMs = TPacedAnnouncer::kQuietMs;

    // Count gives the electrons now on Screen.
    TScreenAnnouncer(QWidget* Screen, std::function<std::int64_t()> Count);

public slots:
    void PictureChanged();

private:
    QWidget* Screen;
    std::function<std::int64_t()> Count;
    TPacedAnnouncer* Announcer;
};
