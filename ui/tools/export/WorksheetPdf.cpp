#include "WorksheetPdf.h"

#include "WorksheetPages.h"
#include "base/HandlerErrors.h"
#include "base/ProgramNames.h"
#include "base/Version.h"
#include "tools/buildup/BuildUpSeries.h"
#include "tools/export/SaveFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QPdfWriter>

namespace {

// The texts a person reads, in their own translation context.
struct WorksheetPdf {
    Q_DECLARE_TR_FUNCTIONS(WorksheetPdf)
};

QString PlainText(QString Text)
{
    return Text.remove(QLatin1Char('&')).remove(QStringLiteral("…"));
}

} // namespace

QString WritePdf(
    const QString& Path, TPaperSize Paper, const QString& Title, const TPagePainter& Paint)
{
    QByteArray Pdf;
    {
        QBuffer Pages(&Pdf);
        Pages.open(QIODevice::WriteOnly);
        QPdfWriter Writer(&Pages);
        Writer.setPageSize(PageSizeOf(Paper));
        Writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        Writer.setTitle(Title);
        Writer.setCreator(QStringLiteral("%1 %2").arg(
            QLatin1String(kProgramTitle), QLatin1String(kProgramVersion)));
        // The writer's document is complete once the painter ends, within Paint.
        const QString Reason = Paint(Writer);
        if (!Reason.isEmpty())
            return Reason;
    }
    return WriteWholeFile(Path, Pdf);
}

TPagePainter PicturePages(const TPicture& Picture)
{
    return [Picture](QPagedPaintDevice& Device) {
        return PaintPictureGrid(
            Device, { Picture }, 1, 1, QString(), WorksheetFooter(QDate::currentDate()));
    };
}

TPagePainter SeriesPages(const std::vector<TPicture>& Panels)
{
    return [Panels](QPagedPaintDevice& Device) {
        return PaintPictureGrid(Device, Panels, TWorksheetGeometry::kSeriesColumns,
            TWorksheetGeometry::kSeriesRows,
            QCoreApplication::translate("TBuildUpDialog", "Build-up series"),
            WorksheetFooter(QDate::currentDate()));
    };
}

void SavePdf(QWidget* Parent, const QString& FileName, TPaperSize Paper, const TPagePainter& Paint)
{
    const QString Title = PlainText(SaveAsPdfText());
    SaveWithDialog(Parent,
        { Title, FileName,
            //: An error box's text: %1 is the file's path, %2 the system's reason.
            WorksheetPdf::tr("Could not save the PDF as %1: %2") },
        [&](const QString& Path) { return WritePdf(Path, Paper, Title, Paint); });
}

void PrintPages(QWidget* Parent, const TPagePainter& Paint)
{
    const QString Reason
        = PrintWithDialog(Parent, PlainText(PrintText()), PageSizeOf(DefaultPaperSize()), Paint);
    if (!Reason.isEmpty()) {
        //: An error box's text: %1 is the reason printing failed.
        ShowHandlerError(Parent, WorksheetPdf::tr("Could not print: %1").arg(Reason));
    }
}

QString SaveAsPdfText()
{
    //: Menu item and button: a submenu of paper sizes follows.
    return WorksheetPdf::tr("Save as P&DF");
}

QString PrintText()
{
    //: Menu item and button: prints through the system's print dialog.
    return WorksheetPdf::tr("P&rint…");
}

QString PdfFileName(const QString& PngName)
{
    return QFileInfo(PngName).completeBaseName() + QStringLiteral(".pdf");
}
