// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment setup panel: a small window beside the experiment with its four choices (which
// beams reach the screen, the biprism voltage, the source's size and how arrivals are timed).
// Every change is handed on at once; the panel itself changes nothing.
#pragma once

#include "ExperimentSetup.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TSetupPanel : public QDialog {
    Q_OBJECT

public:
    using TChosen = std::function<void(const TExperimentSetup&)>;

    // Belongs to Owner; Chosen gets every setup the user picks, the moment it is picked.
    TSetupPanel(QWidget& Owner, TChosen Chosen);

    // The controls show Setup, without handing it on.
    void ShowSetup(const TExperimentSetup& Setup);
    // The setup the controls show.
    TExperimentSetup Shown() const;

protected:
    void changeEvent(QEvent* Event) override;

private:
    void CreateControls();
    void Retranslate();
    void ControlChanged();

    TChosen Chosen;
    QGroupBox* BeamBox = nullptr;
    QButtonGroup* Beams = nullptr;
    QLabel* VoltageLabel = nullptr;
    QLabel* CoherenceLabel = nullptr;
    QLabel* TimingLabel = nullptr;
    QPushButton* Standard = nullptr;
    QComboBox* Voltage = nullptr;
    QComboBox* Coherence = nullptr;
    QComboBox* Timing = nullptr;
    // While the controls are set from a setup, their changes are not the user's.
    bool Showing = false;
};

// Shows Owner's one setup panel, making it on first use, with Current in its controls, and
// brings it to the front.
TSetupPanel* ShowSetupPanel(
    QWidget& Owner, const TExperimentSetup& Current, TSetupPanel::TChosen Chosen);
