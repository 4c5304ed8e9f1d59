// SPDX-License-Identifier: GPL-3.0-or-later
// Second keys for the commands on keys that a Chromebook's keyboard lacks: F1 (Help), F11 (the
// projector view, and out of it) and the Menu key (the screen's menu). Each works beside its
// first key, in every window that takes the first.
#pragma once

#include <Qt>

namespace SecondKeys {

constexpr QKeyCombination kHelp = Qt::CTRL | Qt::SHIFT | Qt::Key_H;
constexpr QKeyCombination kProjectorView = Qt::CTRL | Qt::SHIFT | Qt::Key_F;
constexpr QKeyCombination kScreenMenu = Qt::CTRL | Qt::SHIFT | Qt::Key_Return;

} // namespace SecondKeys
