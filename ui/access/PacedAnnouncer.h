// SPDX-License-Identifier: GPL-3.0-or-later
// Tells assistive tools that a widget's description changed, at a pace a listener can follow:
// at once when the last announcement is a quiet period ago, else when that period is over. A
// stream of changes is announced at most once per period, and the last change always is.
#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

class TPacedAnnouncer : public QObject {
    Q_OBJECT

public:
    static constexpr int kQuietMs = 1000;

    // Belongs to Widget.
    explicit TPacedAnnouncer(QWidget* Widget);

    // Widget's description is new.
    void DescriptionChanged();

private:
    void Announce();
    void QuietPeriodEnded();

    QWidget* Widget;
    QTimer Quiet;
    bool Pending = false;
};
