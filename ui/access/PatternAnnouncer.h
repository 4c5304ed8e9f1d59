// SPDX-License-Identifier: GPL-3.0-or-later
// Tells assistive tools what pattern the detection screen shows, in the stages of
// PatternStage.h: the description of the screen's part "Pattern" follows the picture, measured
// at most every kMeasureMs while someone listens, and a new stage is announced at most once per
// kQuietMs (the last one always), so a listener hears the pattern grow without being flooded.
// Announced carries each announcement, for a page's live region in the browser.
#pragma once

#include "FringePeriod.h"
#include "HitTally.h"
#include "PacedAnnouncer.h"
#include "PatternStage.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

class TPatternAnnouncer : public QObject {
    Q_OBJECT

public:
    // The slowest a change of stage is heard after it happened is kMeasureMs + kQuietMs.
    static constexpr int kQuietMs = 3000;
    // A measurement costs about half a millisecond (bench/ModelBench.cpp, PatternStage…).
    static constexpr int kMeasureMs = 500;

    // Tally holds the hits on Screen; SetupFringeCount gives the setup's fringe count now, to
    // measure the visibility at where the screen shows no period. Belongs to Screen.
    TPatternAnnouncer(
        QWidget* Screen, const THitTally& Tally, std::function<std::int32_t()> SetupFringeCount);
    ~TPatternAnnouncer() override;

    // The words as they stand, and as last announced.
    QString Description() const { return Said; }
    QString LastAnnounced() const { return Heard; }
    // A change of the picture waits to be measured.
    bool MeasurementDue() const { return Due.isActive(); }

public slots:
    void PictureChanged();

signals:
    // A new description went out to assistive tools: the web build's hook for the page's live
    // region, connected there (it has no accessibility bridge of its own to hear it).
    void Announced(const QString& Description);

private:
    bool Listened() const;
    void Measure();
    void Describe(const QString& Text);
    void Tell();

    QWidget* Screen;
    const THitTally& Tally;
    std::function<std::int32_t()> SetupFringeCount;
    std::unique_ptr<TFringePeriodMeter> Meter;
    TPatternStager Stager;
    TPacedAnnouncer* Announcer;
    QTimer Due;
    QElapsedTimer SinceMeasured;
    QString Said;
    QString Heard;
};
