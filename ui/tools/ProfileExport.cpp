#include "ProfileExport.h"

#include "PictureExport.h"
#include "PngTexts.h"
#include "SaveFile.h"
#include "base/ReadoutTexts.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {

QString Translated(const char* Text)
{
    return QCoreApplication::translate("ProfileExport", Text);
}

// Fixed decimals, so a column lines up; QString::number never uses the locale's comma.
QString Decimal(double Value, int Decimals)
{
    return QString::number(Value, 'f', Decimals);
}

} // namespace

void CopyProfilePlot(const TProfileSnapshot& Profile)
{
    QGuiApplication::clipboard()->setImage(Profile.Plot);
}

void SaveProfilePlot(QWidget* Parent, const TProfileSnapshot& Profile)
{
    const QImage Image = WithPngTexts(Profile.Plot,
        { QString::number(Profile.Count), Profile.TimeText, Profile.FluxText, Profile.Summary,
            Profile.Setup });
    SaveWithDialog(Parent,
        { Translated(QT_TRANSLATE_NOOP("ProfileExport", "Save plot")),
            ProfileFileName(Profile.Count, QStringLiteral("png")),
            Translated(QT_TRANSLATE_NOOP("ProfileExport", "Could not save the plot as %1: %2")) },
        [&Image](const QString& Path) { return WritePng(Image, Path); });
}

void SaveProfileData(QWidget* Parent, const TProfileSnapshot& Profile)
{
    const QByteArray Csv = ProfileCsv(Profile).toUtf8();
    SaveWithDialog(Parent,
        { Translated(QT_TRANSLATE_NOOP("ProfileExport", "Save data")),
            ProfileFileName(Profile.Count, QStringLiteral("csv")),
            Translated(QT_TRANSLATE_NOOP("ProfileExport", "Could not save the data as %1: %2")) },
        [&Csv](const QString& Path) { return WriteWholeFile(Path, Csv); });
}

// Its comment lines hold no commas, so a spreadsheet keeps each in one cell: a language's
// decimal comma becomes the point the table's numbers have, any other comma a semicolon.
QString ProfileCsv(const TProfileSnapshot& Profile)
{
    QString Csv;
    const auto Comment = [&Csv](QString Line) {
        static const QRegularExpression DecimalComma(QStringLiteral("(\\d),(\\d)"));
        Line.replace(DecimalComma, QStringLiteral("\\1.\\2")).replace(',', ';');
        Csv += QStringLiteral("# ") + Line + '\n';
    };
    Comment(Translated(QT_TRANSLATE_NOOP("ProfileExport", "Velmora intensity profile")));
    Comment(Translated(QT_TRANSLATE_NOOP("ProfileExport", "electrons: %1")).arg(Profile.Count));
    Comment(Profile.Visibility);
    if (!Profile.Setup.isEmpty()) {
        //: A comment line of the saved table naming the experiment setup behind its counts.
        Comment(Translated(QT_TRANSLATE_NOOP("ProfileExport", "setup: %1")).arg(Profile.Setup));
    }
    Comment(Profile.TimeText);
    Comment(Profile.FluxText);
    Comment(
        Translated(QT_TRANSLATE_NOOP("ProfileExport",
                       "the screen is %1 mm wide; X from its left edge; the bins are whole pixel "
                       "columns"))
            .arg(Decimal(Profile.WidthMm, 4)));
    Comment(Translated(QT_TRANSLATE_NOOP("ProfileExport",
        "theory: the interference pattern's mean count in the bin for this many "
        "electrons")));
    Csv += QStringLiteral("bin_centre_mm,bin_width_mm,count,theory\n");
    for (const TProfileBar& Bar : Profile.Bars) {
        Csv += Decimal((Bar.Left + Bar.Right) / 2, 4) + ',' + Decimal(Bar.Right - Bar.Left, 4) + ','
            + QString::number(Bar.Hits) + ',' + Decimal(Bar.Theory, 3) + '\n';
    }
    return Csv;
}

QString ProfileFileName(std::int64_t Count, const QString& Suffix)
{
    return QStringLiteral("velmora-profile-")
        + ElectronCount(Count).replace(QLatin1Char(' '), QLatin1Char('-')) + '.' + Suffix;
}
