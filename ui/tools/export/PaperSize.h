// The two paper sizes a worksheet is made for: A4 where the locale measures in metric, Letter in
// the Americas' Letter countries, the other one always on offer.
#pragma once

#include <QLocale>
#include <QPageSize>

enum class TPaperSize {
    A4,
    Letter,
};

// The paper Locale's country prints on.
TPaperSize LocalePaperSize(const QLocale& Locale);
// The size the system's locale prints on, first in the menus.
TPaperSize DefaultPaperSize();
QPageSize PageSizeOf(TPaperSize Paper);
