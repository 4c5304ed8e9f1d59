// Worksheets out of the program: the picture and the build-up series saved as a PDF or printed
// (WorksheetPages). Every save goes through the save dialog and the writing the pictures use:
// the whole file or none, and the reason of a failure in the handler error box.
#pragma once

#include "PaperSize.h"
#include "platform/Printing.h"
#include "tools/export/PictureExport.h"

#include <QString>

#include <vector>

class QWidget;

// The pages Paint makes, on Paper without margins of the device's own, as a PDF written whole
// at Path (WriteWholeFile). Returns the reason of a failure, or an empty string.
QString WritePdf(
    const QString& Path, TPaperSize Paper, const QString& Title, const TPagePainter& Paint);

// The worksheets' pages, footed with today's date: one picture at the page's width, and a
// series in a grid of TWorksheetGeometry::kSeriesColumns × kSeriesRows to a page.
TPagePainter PicturePages(const TPicture& Picture);
TPagePainter SeriesPages(const std::vector<TPicture>& Panels);

// Asks where to save and writes the PDF ("velmora-5000-electrons.pdf").
void SavePdf(QWidget* Parent, const QString& FileName, TPaperSize Paper, const TPagePainter& Paint);
// Asks with the print dialog, the locale's paper preset; a failure's reason in the error box.
void PrintPages(QWidget* Parent, const TPagePainter& Paint);

// The commands' texts, shared by the screen's menu and the series window.
QString SaveAsPdfText(); // "Save as P&DF"
QString PrintText(); // "P&rint…"
// "velmora-5000-electrons.pdf" for a file named "velmora-5000-electrons.png".
QString PdfFileName(const QString& PngName);
