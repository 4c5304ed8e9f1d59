// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeMap.h"

#include <algorithm>

namespace {

constexpr QRgb kWhite = 0xffffffff;

} // namespace

void TChangeMap::Reset(const QImage& Image, std::uint32_t Stamp)
{
    Columns = static_cast<std::size_t>((Image.width() + kTilePx - 1) / kTilePx);
    const auto Rows = static_cast<std::size_t>((Image.height() + kTilePx - 1) / kTilePx);
    Stamps.assign(Columns * Rows, Stamp);
    Words = static_cast<std::size_t>((Image.width() + kWordPx - 1) / kWordPx);
    White.assign(Words * static_cast<std::size_t>(Image.height()), 0);
    for (int Row = 0; Row < Image.height(); ++Row) {
        const auto* Line = reinterpret_cast<const QRgb*>(Image.constScanLine(Row));
        std::uint64_t* Word = WordsOf(Row);
        for (int X = 0; X < Image.width(); ++X)
            Word[X / kWordPx] |= std::uint64_t(Line[X] == kWhite) << (X % kWordPx);
    }
}

void TChangeMap::Unwhiten(const QRect& Device)
{
    for (int Row = Device.top(); Row <= Device.bottom(); ++Row) {
        std::uint64_t* Word = WordsOf(Row);
        for (int Index = Device.left() / kWordPx; Index <= Device.right() / kWordPx; ++Index)
            Word[Index] &= ~Bits(Index * kWordPx, Device.left(), Device.right());
    }
}
