// SPDX-License-Identifier: GPL-3.0-or-later
// What a view that follows the detection screen needs to tell what changed: a bit per pixel, set
// where the image is white, and the number of the last Present that changed the image in a way
// the bits do not tell (a fill, a new size). Between two such changes the image changes only by
// dots, pixels turning white, so the bits that turned on since a view last looked are exactly
// the pixels it must show anew. Drawing a dot writes its bits, never reads the image: a read of
// a pixel just drawn waits for memory, a write does not.
// Device pixels of the screen's image, origin top-left, Y downwards.
#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <vector>

class TChangeMap {
public:
    using TWord = std::uint64_t;
    static constexpr int kWordPx = 64; // pixel X is bit X % 64 of word X / 64 of its row

    // Image as it stands, changed as a whole in the Present numbered Stamp.
    void Reset(const QImage& Image, std::uint32_t Stamp);
    // Pixels From … To of Row, which lie in the image, turned white.
    void Whiten(int Row, int From, int To)
    {
        TWord* Word = Words.data() + static_cast<std::size_t>(Row) * PerRow;
        for (int Index = From / kWordPx; Index <= To / kWordPx; ++Index)
            Word[Index] |= Bits(Index * kWordPx, From, To);
    }
    // The pixels of Device, which lies in the image, turned black in the Present numbered Stamp.
    void Blacken(const QRect& Device, std::uint32_t Stamp);

    std::uint32_t LastWholeChange() const { return Whole; }
    int Width() const { return Columns; }
    int Height() const { return Rows; }
    std::size_t WordsPerRow() const { return PerRow; }
    const TWord* Row(int Row) const
    {
        return Words.data() + static_cast<std::size_t>(Row) * PerRow;
    }

private:
    // The bits of pixels From … To that lie in the word whose first pixel is First.
    static TWord Bits(int First, int From, int To)
    {
        const int Low = std::max(From, First) - First;
        const int High = std::min(To, First + kWordPx - 1) - First;
        const TWord UpToHigh = High == kWordPx - 1 ? ~TWord(0) : (TWord(1) << (High + 1)) - 1;
        return UpToHigh & ~((TWord(1) << Low) - 1);
    }

    int Columns = 0;
    int Rows = 0;
    std::size_t PerRow = 0;
    std::vector<TWord> Words; // row by row
    std::uint32_t Whole = 0;
};
