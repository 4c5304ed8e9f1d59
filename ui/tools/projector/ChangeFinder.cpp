// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeFinder.h"

#include <algorithm>
#include <bit>

namespace {

std::size_t WordsOf(const TChangeMap& Map)
{
    return Map.WordsPerRow() * static_cast<std::size_t>(Map.Height());
}

// The stretches of set bits in Bits, joined across gaps of up to Gap pixels, each to Take.
template <class TTake>
void Stretches(const std::vector<TChangeMap::TWord>& Bits, std::size_t FirstWord,
    std::size_t LastWord, int Gap, const TTake& Take)
{
    int RunStart = -1;
    int RunEnd = -1; // the pixel after the run's last changed one
    for (std::size_t Word = FirstWord; Word <= LastWord; ++Word) {
        // Stretch by stretch of set bits: a dot's row is one.
        for (TChangeMap::TWord Left = Bits[Word]; Left != 0;) {
            const int First = std::countr_zero(Left);
            const int Length = std::countr_one(Left >> First);
            const int X = static_cast<int>(Word) * TChangeMap::kWordPx + First;
            if (RunStart >= 0 && X - RunEnd > Gap) {
                Take(RunStart, RunEnd - 1);
                RunStart = -1;
            }
            if (RunStart < 0)
                RunStart = X;
            RunEnd = X + Length;
            const int Done = First + Length;
            Left = Done == TChangeMap::kWordPx ? 0 : Left >> Done << Done;
        }
    }
    if (RunStart >= 0)
        Take(RunStart, RunEnd - 1);
}

} // namespace

void TChangeFinder::Restart(const TChangeMap& Map, std::uint32_t Presents)
{
    ShownWhite.assign(Map.Row(0), Map.Row(0) + WordsOf(Map));
    SeenPresents = Presents;
}

void TChangeFinder::Forget()
{
    ShownWhite = {};
}

const TFoundChanges& TChangeFinder::Take(
    const TChangeMap& Map, std::uint32_t Presents, const QRect& Area)
{
    Found.Written.clear();
    Found.Handed.clear();
    Found.Whole = Map.LastWholeChange() > SeenPresents || ShownWhite.size() != WordsOf(Map);
    if (Found.Whole) {
        Restart(Map, Presents);
        return Found;
    }

    const auto Run = [](int Left, int Right, int Top, int Bottom) {
        return QRect(QPoint(Left, Top), QPoint(Right, Bottom));
    };
    const QRect Within = Area & QRect(0, 0, Map.Width(), Map.Height());
    const auto FirstWord = static_cast<std::size_t>(Within.left() / TChangeMap::kWordPx);
    const auto LastWord = static_cast<std::size_t>(Within.right() / TChangeMap::kWordPx);
    for (int RegionTop = Within.top() / kRegionRows * kRegionRows; RegionTop <= Within.bottom();
         RegionTop += kRegionRows) {
        const int RegionBottom = std::min(RegionTop + kRegionRows, Map.Height()) - 1;
        RegionBand.assign(Map.WordsPerRow(), 0);
        for (int Top = std::max(RegionTop, Within.top() / kTilePx * kTilePx);
             Top <= std::min(RegionBottom, Within.bottom()); Top += kTilePx) {
            const int Bottom = std::min(Top + kTilePx, Map.Height()) - 1;
            // The pixels of the band that turned white, and the map as shown from now on.
            Band.assign(Map.WordsPerRow(), 0);
            for (int Row = Top; Row <= Bottom; ++Row) {
                const TChangeMap::TWord* Now = Map.Row(Row);
                TChangeMap::TWord* Was
                    = ShownWhite.data() + static_cast<std::size_t>(Row) * Map.WordsPerRow();
                for (std::size_t Word = FirstWord; Word <= LastWord; ++Word) {
                    Band[Word] |= Now[Word] ^ Was[Word];
                    Was[Word] = Now[Word];
                }
            }
            for (std::size_t Word = FirstWord; Word <= LastWord; ++Word)
                RegionBand[Word] |= Band[Word];
            Stretches(Band, FirstWord, LastWord, kJoinedGapPx, [&](int Left, int Right) {
                Found.Written.push_back(Run(Left, Right, Top, Bottom));
            });
        }
        Stretches(RegionBand, FirstWord, LastWord, kRegionGapPx, [&](int Left, int Right) {
            Found.Handed.push_back(Run(Left, Right, RegionTop, RegionBottom));
        });
    }
    SeenPresents = Presents;
    return Found;
}
