// SPDX-License-Identifier: GPL-3.0-or-later
// Tells assistive tools that a widget's description changed, at a pace a listener can follow:
// at once when the last announcement is a quiet period ago, else when that period is over. A
// stream of changes is announced at most once per period, and the last change always is.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

class TPacedAnnouncer : public QObject {
    Q_OBJECT

public:
    static constexpr int kQuietMs = 1000;

    // Belongs to Widget, and tells of its description changes.
    explicit TPacedAnnouncer(QWidget* Widget);
    // Belongs to Owner; Tell announces, at most once per QuietMs.
    TPacedAnnouncer(QObject* Owner, int QuietMs, std::function<void()> Tell);

    // Widget's description is new.
    void DescriptionChanged();

signals:
    // Right after each announcement, for whoever says it elsewhere too (a page's live region).
    void Told();

private:
    void Announce();
    void QuietPeriodEnded();

    std::function<void()> Tell;
    QTimer Quiet;
    bool Pending = false;
};
