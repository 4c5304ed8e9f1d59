// SPDX-License-Identifier: GPL-3.0-or-later
// The readouts as a screen reader speaks them and a braille display shows them: whole words,
// no caret, slash or padding blanks. Made from the experiment's numbers, never from label text.
#pragma once

#include <cstdint>
#include <string>

// "Time: 5 seconds", "Time: 1 second"; the seconds are those the time readout shows.
std::string SpokenTimeText(double ElapsedMs);
// "Electron flux: 1000 electrons per second per square centimetre".
std::string SpokenFluxText(std::int32_t Flux);
// What the title label says: "The area of the image is 1 square centimetre".
std::string SpokenAreaText();
// "5000 electrons on the screen", "1 electron on the screen".
std::string ScreenCountText(std::int64_t Count);
