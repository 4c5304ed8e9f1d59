// The desktop: Qt's own print dialog, and the pages painted onto the printer it chose.
#include "Printing.h"

#include "platform/ScreenFit.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The texts a person reads, in their own translation context.
struct Printing {
    Q_DECLARE_TR_FUNCTIONS(Printing)
};

} // namespace

bool CanPrint()
{
    return true;
}

QString PrintWithDialog(
    QWidget* Parent, const QString& Title, const QPageSize& Paper, const TPagePainter& Paint)
{
    QPrinter Printer(QPrinter::HighResolution);
    // The pages keep their own margins, measured from the paper's edge.
    Printer.setFullPage(true);
    Printer.setPageSize(Paper);
    Printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    Printer.setDocName(Title);
    QPrintDialog Dialog(&Printer, Parent);
    Dialog.setObjectName(QStringLiteral("PrintDialog"));
    Dialog.setWindowTitle(Title);
    FitOnScreen(Dialog);
    if (Dialog.exec() != QDialog::Accepted)
        return {};
    const QString Reason = Paint(Printer);
    if (Reason.isEmpty() && Printer.printerState() == QPrinter::Error)
        return Printing::tr("the printer reported an error");
    return Reason;
}
