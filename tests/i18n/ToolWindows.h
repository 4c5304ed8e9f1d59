// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's windows and dialogs of a main window opened at their default sizes, each checked
// for texts without room, and closed again.
#pragma once

#include "FitChecks.h"
#include "tools/buildup/BuildUpSeries.h"
#include "tools/buildup/BuildUpWindow.h"
#include "tools/help/AboutBox.h"
#include "tools/help/HelpDialog.h"
#include "tools/profile/ProfileWindow.h"

#include <QDialog>
#include <QLayout>
#include <QtTest>

inline QStringList ClippedWhenShown(QWidget* Window)
{
    if (!QTest::qWaitForWindowExposed(Window))
        return { Window->objectName() + QStringLiteral(": never shown") };
    if (Window->layout())
        Window->layout()->activate();
    QCoreApplication::processEvents();
    QStringList Problems = ClippedTexts(*Window);
    // "Velmora — intensity profile — 10 electrons": one kind of dash joins a title's parts.
    for (const char* Other : { " – ", " - " })
        if (Window->windowTitle().contains(QString::fromUtf8(Other)))
            Problems << QStringLiteral("%1: the title %2 joins with %3, not \" — \"")
                            .arg(
                                Window->objectName(), Quoted(Window->windowTitle()), Quoted(Other));
    Window->close();
    return Problems;
}

inline QStringList ToolWindowsClipped(TForm1& Form)
{
    QStringList Problems;
    Problems += ClippedWhenShown(ShowIntensityProfile(Form));
    ShowHelp(&Form);
    Problems += ClippedWhenShown(Find<QDialog>(Form, "HelpDialog"));
    Form.ExperimentSetupClick();
    Problems += ClippedWhenShown(Find<QDialog>(Form, "SetupPanel"));
    ShowAbout(&Form);
    Problems += ClippedWhenShown(Find<QDialog>(Form, "AboutBox"));
    Problems += ClippedWhenShown(
        ShowBuildUpDialog(Form, [](std::vector<std::int64_t>, TPictureLook) {}));
    // The progress line at its longest: seven-digit counts and two-digit minutes.
    const TBuildUpRecorder Series({ 999999, 1000000 });
    Problems += ClippedWhenShown(ShowBuildUpProgress(Form, Form.geometry(),
        [&Series] { return BuildUpProgressText(Series, 0, 999999.0 / (98 * 60)); }));
    CloseBuildUpProgress(Form);
    QImage Screen(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    Screen.fill(Qt::black);
    const QString Time = QString::fromStdString(Form.Experiment().TimeReadout());
    const QString Flux = QString::fromStdString(Form.Experiment().FluxReadout());
    Problems += ClippedWhenShown(ShowBuildUpWindow(
        Form, { { Screen, 10, Time, Flux, {} }, { Screen, 100000, Time, Flux, {} } }));
    return Problems;
}
