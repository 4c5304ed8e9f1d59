// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeMap.h"

namespace {

constexpr QRgb kWhite = 0xffffffff;

} // namespace

void TChangeMap::Reset(const QImage& Image, std::uint32_t Stamp)
{
    Columns = Image.width();
    Rows = Image.height();
    PerRow = static_cast<std::size_t>((Columns + kWordPx - 1) / kWordPx);
    Words.assign(PerRow * static_cast<std::size_t>(Rows), 0);
    for (int Y = 0; Y < Rows; ++Y) {
        const auto* Line = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
        TWord* Word = Words.data() + static_cast<std::size_t>(Y) * PerRow;
        for (int X = 0; X < Columns; ++X)
            Word[X / kWordPx] |= TWord(Line[X] == kWhite) << (X % kWordPx);
    }
    Whole = Stamp;
}

void TChangeMap::Blacken(const QRect& Device, std::uint32_t Stamp)
{
    for (int Y = Device.top(); Y <= Device.bottom(); ++Y) {
        TWord* Word = Words.data() + static_cast<std::size_t>(Y) * PerRow;
        for (int Index = Device.left() / kWordPx; Index <= Device.right() / kWordPx; ++Index)
            Word[Index] &= ~Bits(Index * kWordPx, Device.left(), Device.right());
    }
    Whole = std::max(Whole, Stamp);
}
