// A browser: no printer is reached through Qt; the PDF is the page's way to paper.
#include "Printing.h"

bool CanPrint()
{
    return false;
}

QString PrintWithDialog(QWidget*, const QString&, const QPageSize&, const TPagePainter&)
{
    return {};
}
