// SPDX-License-Identifier: GPL-3.0-or-later
#include "PngTexts.h"

#include "base/ProgramNames.h"

QImage WithPngTexts(QImage Image, const TPngTexts& Texts)
{
    Image.setText(QStringLiteral("Software"), QLatin1String(kProgramTitle));
    Image.setText(QStringLiteral("Electrons"), Texts.Electrons);
    if (Texts.Time)
        Image.setText(QStringLiteral("Time"), *Texts.Time);
    if (Texts.Flux)
        Image.setText(QStringLiteral("Electron flux"), *Texts.Flux);
    Image.setText(QStringLiteral("Description"), Texts.Description);
    if (!Texts.Setup.isEmpty())
        Image.setText(QStringLiteral("Experiment setup"), Texts.Setup);
    return Image;
}
