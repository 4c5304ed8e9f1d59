// SPDX-License-Identifier: GPL-3.0-or-later
// What a saved picture says about itself in its PNG text chunks, where a file browser or an
// image viewer shows it. The keys are PNG's own keywords (and ours in their style), which stay
// English; the values are the texts as the window shows them.
#pragma once

#include <QImage>
#include <QString>

#include <optional>

struct TPngTexts {
    QString Electrons; // the count, or a series' counts
    std::optional<QString> Time;
    std::optional<QString> Flux;
    QString Description;
    QString Setup; // none where empty: the standard setup
};

// Image with the program's name and Texts as its text chunks.
QImage WithPngTexts(QImage Image, const TPngTexts& Texts);
