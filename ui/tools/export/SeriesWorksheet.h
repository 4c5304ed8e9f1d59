// The build-up series as a worksheet: the series window's Save as PDF (a menu of paper sizes)
// and Print… buttons.
#pragma once

#include "tools/export/PictureExport.h"

#include <vector>

class QDialogButtonBox;
class QWidget;

// Adds both to Buttons (Print… only where the platform prints), for Panels, which outlive them.
void AddSeriesWorksheetButtons(
    QWidget& Window, QDialogButtonBox& Buttons, const std::vector<TPicture>& Panels);
