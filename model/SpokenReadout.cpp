// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenReadout.h"

#include "HitTally.h"
#include "Readout.h"

namespace {

// Exactly 1 takes the singular; 0 and every other count take the plural, so 0 gives "0 seconds".
std::string Counted(std::int64_t Count, const char* One, const char* Many)
{
    return std::to_string(Count) + ' ' + (Count == 1 ? One : Many);
}

} // namespace

std::string SpokenTimeText(double ElapsedMs)
{
    return "Time: " + Counted(ShownSeconds(ElapsedMs), "second", "seconds");
}

std::string SpokenFluxText(std::int32_t Flux)
{
    // Flux widens to the 64-bit count; a flux of 1 reads "1 electron per second per square
    // centimetre".
    return "Electron flux: " + Counted(Flux, "electron", "electrons")
        + " per second per square centimetre";
}

std::string SpokenAreaText()
{
    return "The area of the image is 1 square centimetre";
}

std::string ScreenCountText(std::int64_t Count)
{
    return ElectronCountText(Count) + " on the screen";
}
