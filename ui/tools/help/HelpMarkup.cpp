// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpMarkup.h"

#include "base/Translations.h"

#include <QChar>
#include <QLatin1String>

QString HelpDecimal(double Value, int Decimals)
{
    return LanguageLocale().toString(Value, 'f', Decimals);
}

QString KeepBoldTogether(QString Html)
{
    static const QLatin1String Open("<b>");
    static const QLatin1String Close("</b>");
    for (qsizetype From = Html.indexOf(Open); From >= 0; From = Html.indexOf(Open, From)) {
        const qsizetype Start = From + Open.size();
        const qsizetype End = Html.indexOf(Close, Start);
        if (End < 0)
            break;
        for (qsizetype At = Start; At < End; ++At)
            if (Html[At] == QLatin1Char(' '))
                Html[At] = QChar::Nbsp;
        From = End + Close.size();
    }
    return Html;
}
