// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExposurePicture.h"

#include "ExposureCount.h"

#include <algorithm>
#include <cmath>
#include <vector>

QImage ExposurePicture(const TExposureCount& Count, QSize Device, qreal Ratio)
{
    QImage Picture(Device, QImage::Format_RGB32);
    Picture.setDevicePixelRatio(Ratio);
    Picture.fill(Qt::black);
    const int Width = Count.Width();
    const int Height = Count.Height();
    if (Width <= 0 || Height <= 0 || Device.isEmpty())
        return Picture;
    const std::vector<std::uint8_t> Levels = ExposureLevels(Count);
    // Each device column's and row's pixel of the count.
    const auto Source = [Ratio](int Device, int Last) {
        return std::min(static_cast<int>(std::floor((Device + 0.5) / Ratio)), Last);
    };
    std::vector<int> Columns(static_cast<std::size_t>(Device.width()));
    for (int X = 0; X < Device.width(); ++X)
        Columns[static_cast<std::size_t>(X)] = Source(X, Width - 1);
    for (int Y = 0; Y < Device.height(); ++Y) {
        const std::uint8_t* Row
            = Levels.data() + static_cast<std::size_t>(Source(Y, Height - 1)) * Width;
        auto* Line = reinterpret_cast<QRgb*>(Picture.scanLine(Y));
        for (int X = 0; X < Device.width(); ++X) {
            const int Level = Row[Columns[static_cast<std::size_t>(X)]];
            Line[X] = qRgb(Level, Level, Level);
        }
    }
    return Picture;
}

QImage PictureOfLook(TPictureLook Look, const QImage& Dots, const TExposureCount& Count)
{
    if (Look == TPictureLook::Dots)
        return Dots;
    QImage Picture = ExposurePicture(Count, Dots.size(), Dots.devicePixelRatio());
    Picture.setDotsPerMeterX(Dots.dotsPerMeterX());
    Picture.setDotsPerMeterY(Dots.dotsPerMeterY());
    return Picture;
}
