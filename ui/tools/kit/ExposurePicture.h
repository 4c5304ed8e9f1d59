// SPDX-License-Identifier: GPL-3.0-or-later
// The exposure picture: the detection screen as a film or a counting detector shows it, each
// pixel as bright as the hits on it make it (TExposureCount, TExposureCurve), where the main
// window's white dots show each electron on its own. Which of the two a picture is, for the
// tools that offer both. Images in device pixels, as the screen keeps them.
#pragma once

#include <QImage>
#include <QSize>

class TExposureCount;

enum class TPictureLook {
    Dots, // the screen's own image, a white dot for each electron
    Exposure, // a grey level for each pixel from its count
};

// Count's picture at the size of the screen's image, Device pixels at the pixel ratio Ratio: each
// of Count's pixels a square of Ratio × Ratio device pixels (the nearest where Ratio is not
// whole), grey from black to white, in the screen's 32-bit format.
QImage ExposurePicture(const TExposureCount& Count, QSize Device, qreal Ratio);

// The picture Look asks for: Dots, the screen's image as it is, or its exposure at the same size.
QImage PictureOfLook(TPictureLook Look, const QImage& Dots, const TExposureCount& Count);
