// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and its intensity profile window, both shown, as the profile's tests start.
#pragma once

#include "GuiTestSupport.h"
#include "tools/profile/ProfilePlot.h"
#include "tools/profile/ProfileWindow.h"

#include <QAction>
#include <QtTest>

struct TProfiledForm : TQuietForm {
    TProfiledForm()
    {
        Form.show();
        if (!QTest::qWaitForWindowExposed(&Form))
            qFatal("the main window was never exposed");
        Window = ShowIntensityProfile(Form);
        if (!QTest::qWaitForWindowExposed(Window))
            qFatal("the profile window was never exposed");
    }

    TProfilePlot& Plot() const { return *Find<TProfilePlot>(*Window, "ProfilePlot"); }
    void Trigger(const char* Action) const { Find<QAction>(*Window, Action)->trigger(); }

    TProfileWindow* Window = nullptr;
};
