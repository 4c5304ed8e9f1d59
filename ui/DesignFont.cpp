#include "DesignFont.h"

void InstallDesignFontSubstitute()
{
    QFont::insertSubstitution(kDesignFamily, kMetricCompatibleFamily);
}

QFont DesignFont(int PixelHeight, bool Bold)
{
    QFont Font(kDesignFamily);
    Font.setPixelSize(PixelHeight);
    Font.setBold(Bold);
    Font.setStyleHint(QFont::SansSerif);
    return Font;
}
