// SPDX-License-Identifier: GPL-3.0-or-later
// What a view that follows the detection screen needs to know of its changes: the image in
// squares of kTilePx device pixels, each holding the number of the last Present that showed a
// change of it, and a bit per pixel, set where the image is white, so that drawing a dot tells
// whether it changed the image without reading the image: a read of a pixel just drawn waits for
// memory, a write does not.
// Device pixels of the screen's image, origin top-left, Y downwards.
#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <vector>

class TChangeMap {
public:
    static constexpr int kTilePx = 8;

    // Image as it stands, each square last changed in the Present numbered Stamp.
    void Reset(const QImage& Image, std::uint32_t Stamp);
    // Pixels From … To of Row become white; whether one of them was not.
    bool Whiten(int Row, int From, int To)
    {
        std::uint64_t* Word = WordsOf(Row);
        std::uint64_t Fresh = 0;
        for (int Index = From / kWordPx; Index <= To / kWordPx; ++Index) {
            const std::uint64_t Mask = Bits(Index * kWordPx, From, To);
            Fresh |= Mask & ~Word[Index];
            Word[Index] |= Mask;
        }
        return Fresh != 0;
    }
    // The pixels of Device are no longer white.
    void Unwhiten(const QRect& Device);
    // The squares under the pixels Left … Right of rows Top … Bottom, which lie in the image,
    // changed in the Present numbered Stamp; a smaller Stamp changes nothing.
    void Stamp(int Left, int Top, int Right, int Bottom, std::uint32_t Stamp)
    {
        for (int Row = Top / kTilePx; Row <= Bottom / kTilePx; ++Row) {
            std::uint32_t* Line = Stamps.data() + static_cast<std::size_t>(Row) * Columns;
            for (int Column = Left / kTilePx; Column <= Right / kTilePx; ++Column)
                Line[Column] = std::max(Line[Column], Stamp);
        }
    }
    bool ChangedSince(int Column, int Row, std::uint32_t Count) const
    {
        return Stamps[static_cast<std::size_t>(Row) * Columns + static_cast<std::size_t>(Column)]
            > Count;
    }

private:
    static constexpr int kWordPx = 64;

    // The bits of pixels From … To that lie in the word whose first pixel is First.
    static std::uint64_t Bits(int First, int From, int To)
    {
        const int Low = std::max(From, First) - First;
        const int High = std::min(To, First + kWordPx - 1) - First;
        const std::uint64_t UpToHigh
            = High == kWordPx - 1 ? ~std::uint64_t(0) : (std::uint64_t(1) << (High + 1)) - 1;
        return UpToHigh & ~((std::uint64_t(1) << Low) - 1);
    }
    std::uint64_t* WordsOf(int Row) { return White.data() + static_cast<std::size_t>(Row) * Words; }

    std::size_t Columns = 0; // squares in a row
    std::vector<std::uint32_t> Stamps; // row by row
    std::size_t Words = 0; // 64-pixel words in a row
    std::vector<std::uint64_t> White; // row by row, bit X % 64 of word X / 64 for pixel X
};
