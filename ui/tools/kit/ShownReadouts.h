// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's time and flux readouts as its labels show them, which the tools repeat in
// what they show and save; the window hands them out through a callback.
#pragma once

#include <QString>

#include <functional>

struct TShownReadouts {
    QString Time;
    QString Flux;
};

using TShownReadoutSource = std::function<TShownReadouts()>;
