#include "PaperSize.h"

#include <algorithm>
#include <array>

TPaperSize LocalePaperSize(const QLocale& Locale)
{
    // Beside the United States (QLocale's one imperial system of Letter paper) these print on
    // Letter while measuring in metric.
    constexpr std::array kLetterTerritories { QLocale::Canada, QLocale::Mexico, QLocale::Chile,
        QLocale::Colombia, QLocale::Venezuela, QLocale::Philippines, QLocale::PuertoRico,
        QLocale::CostaRica, QLocale::Guatemala, QLocale::Panama, QLocale::DominicanRepublic,
        QLocale::ElSalvador, QLocale::Nicaragua };
    if (Locale.measurementSystem() == QLocale::ImperialUSSystem
        || std::find(kLetterTerritories.begin(), kLetterTerritories.end(), Locale.territory())
            != kLetterTerritories.end())
        return TPaperSize::Letter;
    return TPaperSize::A4;
}

TPaperSize DefaultPaperSize()
{
    return LocalePaperSize(QLocale::system());
}

QPageSize PageSizeOf(TPaperSize Paper)
{
    return QPageSize(Paper == TPaperSize::Letter ? QPageSize::Letter : QPageSize::A4);
}
