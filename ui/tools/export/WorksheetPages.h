// Worksheets for paper: the detection screen's pictures in a grid, each framed with its scale
// bar and caption, and the intensity profile with its table, every page with a footer naming
// the program, its version and the date. Painted with QPainter onto any paged device (a PDF, a
// printer) in millimetres from the paper's top-left corner, y down, whatever its resolution.
#pragma once

#include "tools/export/PictureExport.h"

#include <QDate>
#include <QImage>
#include <QString>

#include <vector>

class QPagedPaintDevice;

struct TWorksheetGeometry {
    // Around the page, and between the pictures of a grid.
    static constexpr double kMarginMm = 15;
    static constexpr double kGapMm = 8;
    // Each picture's frame: a line this wide just outside its pixels, on all four sides.
    static constexpr double kFrameMm = 0.35;
    // The captions' capital letters and figures are at least this tall, read from a desk.
    static constexpr double kCaptionCapMm = 3.2;
    // The scale bar stands for this much of the detection screen, drawn this thick.
    static constexpr double kScaleBarScreenMm = 2;
    static constexpr double kScaleBarThicknessMm = 0.8;
    // A build-up series: this many pictures across and down a page.
    static constexpr int kSeriesColumns = 2;
    static constexpr int kSeriesRows = 3;
};

// "Velmora 1.0.0 · 2 January 2027": the line at each page's foot.
QString WorksheetFooter(const QDate& Date);

// The pictures inverted (black dots on white, as the printable picture), Columns × Rows to a
// page, under Heading (none where empty). Each is framed, with a scale bar in millimetres of
// the screen beneath and its caption lines: "N = 3000", the time, the flux, the setup. Returns
// the reason of a failure, or an empty string.
QString PaintPictureGrid(QPagedPaintDevice& Device, const std::vector<TPicture>& Pictures,
    int Columns, int Rows, const QString& Heading, const QString& Footer);

// The profile's page: the CSV's first comment line as the heading, the plot at the page's
// width, the other comment lines, then the CSV's table (continued on further pages, its header
// repeated). Returns the reason of a failure, or an empty string.
QString PaintProfilePages(
    QPagedPaintDevice& Device, const QImage& Plot, const QString& Csv, const QString& Footer);
