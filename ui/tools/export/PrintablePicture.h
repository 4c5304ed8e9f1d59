// The detection screen made ready for paper: the same picture inverted, so the dots print black
// on white instead of a page of toner, with one caption line beneath it.
// Images in device pixels; the caption strip's height follows the image's device pixel ratio.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

// "5000 electrons · Time = 5 s · Electron flux = 1000 el./s/cm^2 · screen 1 cm²", from the
// readouts as the window shows them; the blanks that pad their number fields become one. A
// setup other than the standard one follows: "… · screen 1 cm² · which-way marked".
QString PrintCaption(std::int64_t Count, const QString& TimeText, const QString& FluxText,
    const QString& Setup = QString());

// Picture's pixels as they are, then a white strip with Caption in black, centred; the strip holds
// nothing but white without a caption.
QImage CaptionedPicture(const QImage& Picture, const QString& Caption);
// Every pixel of Screen inverted, then the same caption strip.
QImage PrintablePicture(const QImage& Screen, const QString& Caption);
