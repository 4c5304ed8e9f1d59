// SPDX-License-Identifier: GPL-3.0-or-later
// What the projector view must show anew of the detection screen since it last looked, found
// from the screen's map of white pixels without any widget: the pixels that turned white, in
// stretches of bands, or the whole picture where the screen changed in a way the map does not
// tell. Pixels of the screen's image, origin top-left, Y downwards.
#pragma once

#include "controls/ChangeMap.h"

#include <QRect>

#include <cstdint>
#include <vector>

// What changed over an area since the last look.
struct TFoundChanges {
    // The screen changed as a whole (a fill, a new size): everything is to be shown anew, and
    // the lists are empty.
    bool Whole = false;
    // The pixels that turned white, in bands of kTilePx rows: in each band the stretches of
    // columns where one did, joined across gaps of up to kJoinedGapPx. What is written anew.
    std::vector<QRect> Written;
    // The same in fewer, larger rectangles (bands of kRegionRows, gaps of kRegionGapPx): what
    // the window system is handed; their other pixels stand as shown before.
    std::vector<QRect> Handed;
};

class TChangeFinder {
public:
    static constexpr int kTilePx = 4;
    static constexpr int kJoinedGapPx = 4;
    static constexpr int kRegionRows = 16;
    static constexpr int kRegionGapPx = 32;
    static_assert(kRegionRows % kTilePx == 0);

    // The map as it stands is what is shown, as of the screen's Present numbered Presents.
    void Restart(const TChangeMap& Map, std::uint32_t Presents);
    // Nothing is shown any more; the memory goes.
    void Forget();
    // What changed over Area since the last look, the screen now at Presents; what it finds is
    // shown from then on. Valid until the next call.
    const TFoundChanges& Take(const TChangeMap& Map, std::uint32_t Presents, const QRect& Area);

private:
    std::vector<TChangeMap::TWord> ShownWhite; // the map as shown
    std::uint32_t SeenPresents = 0;
    std::vector<TChangeMap::TWord> Band; // the pixels of a band that turned white
    std::vector<TChangeMap::TWord> RegionBand; // the same over a band of kRegionRows
    TFoundChanges Found;
};
