// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolWiring.h"

#include "Main.h"
#include "PageMirror.h"
#include "base/PredictFirst.h"
#include "base/ReadoutTexts.h"
#include "tools/profile/ProfilePlot.h"
#include "tools/profile/ProfileWindow.h"
#include "tools/projector/ProjectorView.h"
#include "tools/setup/SetupDescription.h"

#include <memory>

TProfileWindow* ShowIntensityProfile(TForm1& Form)
{
    TProfileWindow* Window = ShowProfileWindow(
        Form, Form.Tally(), Form.Experiment(), [&Form] { return Form.ShownReadouts(); });
    QObject::connect(&Form, &TForm1::ScreenChanged, Window, &TProfileWindow::ScheduleRedraw,
        Qt::UniqueConnection);
    // An empty screen's title names the setup its next electrons come from.
    QObject::connect(&Form, &TForm1::SetupChanged, Window, &TProfileWindow::ScheduleRedraw,
        Qt::UniqueConnection);
    // Stopped, the period is measured on the hits as they stand.
    QObject::connect(&Form, &TForm1::RunOrStopClicked, Window, &TProfileWindow::ScheduleRedraw,
        Qt::UniqueConnection);
    MirrorProfileOnPage(Form, *Window);
    return Window;
}

// The view reads the picture and the readouts as the main window shows them, and its keys click
// the buttons' handlers; it changes nothing by itself.
TProjectorView* ShowProjectorView(TForm1& Form)
{
    TProjectorView* View = ShowProjectorWindow(Form, Form.Screen(), &Form.ExposureCount(), [&Form] {
        QString Count = ElectronCount(Form.Tally().Count());
        if (const QString Setup = ScreenSetupText(Form.Tally()); !Setup.isEmpty())
            Count += QStringLiteral(" · ") + Setup;
        const TShownReadouts Shown = Form.ShownReadouts();
        return TProjectorReadouts { Count, Shown.Time, Shown.Flux,
            Form.Experiment().CurrentState().Running };
    });
    // The profile's panel as the profile window shows it, without a reference.
    auto Meter = std::make_shared<std::unique_ptr<TFringePeriodMeter>>();
    View->SetProfileSource([&Form, Meter](TProfilePlot& Plot) {
        const THitTally& Tally = Form.Tally();
        if (!*Meter || (*Meter)->Width() != Tally.Width())
            *Meter = std::make_unique<TFringePeriodMeter>(Tally.Width());
        const bool Hidden = AnswersHidden();
        Plot.SetTheoryName(Hidden ? QString() : TheoryName(TheorySetups(Tally)));
        TProfileData Data = MakeProfileData(Tally, Form.Experiment().CurrentState().FringeCount,
            (*Meter)->Measure(Tally.Columns()), TProfileReference {});
        if (Hidden)
            LeaveOutAnswers(Data, Tally.Count());
        Plot.SetData(std::move(Data));
    });
    // Predict first leaves the panel's answers out as it does the profile window's.
    QObject::connect(&ProgramPredictFirst(), &TPredictFirst::Changed, View,
        &TProjectorView::ScheduleRedraw, Qt::UniqueConnection);
    const auto Follow = [View, &Form](auto Signal) {
        QObject::connect(
            &Form, Signal, View, &TProjectorView::ScheduleRedraw, Qt::UniqueConnection);
    };
    Follow(&TForm1::ScreenChanged);
    Follow(&TForm1::SetupChanged);
    Follow(&TForm1::ReadoutChanged);
    // Only Run and Stop change the running state, which no picture or readout shows.
    Follow(&TForm1::RunOrStopClicked);

    const auto Command = [View, &Form](auto Signal, void (TForm1::*Handler)()) {
        QObject::connect(View, Signal, &Form, Handler, Qt::UniqueConnection);
    };
    Command(&TProjectorView::RunRequested, &TForm1::Run_BTNClick);
    Command(&TProjectorView::StopRequested, &TForm1::Stop_BTNClick);
    Command(&TProjectorView::StepRequested, &TForm1::StepBtnClick);
    Command(&TProjectorView::AddOneRequested, &TForm1::Add1BtnClick);
    Command(&TProjectorView::FluxUpRequested, &TForm1::SpinButton1UpClick);
    Command(&TProjectorView::FluxDownRequested, &TForm1::SpinButton1DownClick);
    Command(&TProjectorView::ClearRequested, &TForm1::Clear_BTNClick);
    Command(&TProjectorView::HelpRequested, &TForm1::HelpClick);
    return View;
}
