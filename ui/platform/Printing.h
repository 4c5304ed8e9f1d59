// Printing on paper, which differs by platform. On the desktop Qt's print dialog chooses the
// printer and its paper and the pages are painted onto it. A page in a browser reaches no
// printer through Qt (Qt's print support has no backend there): its way to paper is a saved
// PDF, so it offers no Print command (PrintingDesktop.cpp, PrintingWeb.cpp).
#pragma once

#include <QPageSize>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

// Paints every page onto Device, whose page size is set and whose margins are none; returns the
// reason of a failure, or an empty string.
using TPagePainter = std::function<QString(QPagedPaintDevice& Device)>;

// Whether this platform can print at all: where not, the Print commands are left out.
bool CanPrint();
// Asks with the print dialog, captioned Title, its paper preset to Paper, then prints. Returns
// the reason of a failure, or an empty string once printed or cancelled.
QString PrintWithDialog(
    QWidget* Parent, const QString& Title, const QPageSize& Paper, const TPagePainter& Paint);
