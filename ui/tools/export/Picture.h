// SPDX-License-Identifier: GPL-3.0-or-later
// The detection screen's picture as the commands that take it out of the program see it.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

// The picture as it stands when the command is chosen, with what the window says about it.
struct TPicture {
    QImage Image; // the screen's backing image, in device pixels
    std::int64_t Count = 0; // electrons on it
    QString TimeText; // the time and flux readouts as their labels show them
    QString FluxText;
    QString Setup; // the setups behind its electrons, empty for the standard one alone
};
