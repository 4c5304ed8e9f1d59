// The fonts the layout was designed with. Sizes are character heights in pixels at 96 dpi.
#pragma once

#include <QFont>

// The layout was drawn with "MS Sans Serif", which Linux does not have and Qt cannot use on
// Windows (a bitmap font there); Liberation Sans has the metrics of the Arial family that the
// layout's text widths were measured against.
inline constexpr const char* kDesignFamily = "MS Sans Serif";
inline constexpr const char* kMetricCompatibleFamily = "Liberation Sans";

void InstallDesignFontSubstitute();
QFont DesignFont(int PixelHeight, bool Bold);
