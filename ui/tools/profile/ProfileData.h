// SPDX-License-Identifier: GPL-3.0-or-later
// What the intensity profile shows, made from the tally without any widget: the bins in
// millimetres of the detection screen, the theory curve, the headline, the period, the legend's
// texts and a kept reference. X in millimetres, heights in electrons per millimetre.
#pragma once

#include "ExperimentSetup.h"
#include "FringePeriod.h"
#include "HitTally.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <vector>

// One bin as drawn: its edges on the detection screen and its counts.
struct TProfileBar {
    double Left = 0; // millimetres from the screen's left edge
    double Right = 0;
    std::int64_t Hits = 0;
    double Theory = 0; // the pattern's mean count in this bin

    // The heights the plot gives them: electrons per millimetre.
    double HitsPerMm() const
    {
        return Right > Left ? static_cast<double>(Hits) / (Right - Left) : 0;
    }
    double TheoryPerMm() const { return Right > Left ? Theory / (Right - Left) : 0; }
};

// What the plot shows.
struct TProfileData {
    std::vector<TProfileBar> Bars;
    // The theory's density, left to right: X in millimetres, Y in electrons per millimetre;
    // drawn straight between the points. Empty for no curve.
    std::vector<QPointF> Theory;
    double WidthMm = 1; // the screen's width: the X axis runs 0 … WidthMm
    QString Summary; // the line above the plot
    // The line under it: the fringe period measured from the hits, empty where none is shown.
    // Its room stays, so the plot does not jump when it comes.
    QString Period;
    // The line under those: the setups behind the hits where not the standard one alone.
    QString Setup;
    QString TheoryValues; // under the legend: what the curve's letters stand for now
    // A histogram kept from an earlier picture, drawn as an outline over the bars and named in
    // the legend; none where empty. Its heights are drawn ReferenceScale times their own, so it
    // stands for as many electrons as the bars.
    std::vector<TProfileBar> Reference;
    QString ReferenceName;
    double ReferenceScale = 1;
};

// A histogram kept as a reference: its bins as kept, the electrons behind it and their setups.
struct TProfileReference {
    std::vector<TProfileBar> Bars;
    std::int64_t Count = 0;
    // The setups behind the kept outline, named in the language in effect when it is drawn.
    std::vector<TSetupShare> Shares;
    TExperimentSetup Current;
};

// The detection screen's width: it keeps the layout's size whatever the window's.
double ProfileScreenWidthMm();
// The setups whose patterns the theory adds up: those behind the hits, or on an empty screen
// the one its next electrons come from.
std::vector<TExperimentSetup> TheorySetups(const THitTally& Tally);
// The curve's name in the legend: its formula for Setups.
QString TheoryName(const std::vector<TExperimentSetup>& Setups);
// The measured visibility as a saved table states it.
QString VisibilityLine(const TVisibility& Measured);
// The reference's name in the legend, for the Now electrons on the screen; empty without one.
QString ReferenceLegend(const TProfileReference& Reference, std::int64_t Now);
// Everything the plot shows of Tally, whose columns 0 … Width span the screen's whole width,
// with the period as measured from them and Reference where one is kept.
TProfileData MakeProfileData(const THitTally& Tally, std::int32_t FringeCount,
    const TFringePeriod& Period, const TProfileReference& Reference);
// What Predict first leaves of Data: the hits and their count alone, no theory or measured
// numbers.
void LeaveOutAnswers(TProfileData& Data, std::int64_t Count);
