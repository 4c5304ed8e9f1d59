// A browser: the page's velmoraScreenHasDots(), where the page has one, hears of each change
// between an empty screen and one with dots.
#include "PageLeaving.h"

#include <emscripten.h>

#include <optional>

void TellWhetherScreenHasDots(bool HasDots)
{
    static std::optional<bool> Told;
    if (Told == HasDots)
        return;
    Told = HasDots;
    // clang-format off
    EM_ASM({
        if (typeof window !== "undefined" && typeof window.velmoraScreenHasDots === "function")
            window.velmoraScreenHasDots($0 !== 0);
    }, HasDots ? 1 : 0);
    // clang-format on
}
