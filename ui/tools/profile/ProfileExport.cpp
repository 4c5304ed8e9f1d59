#include "ProfileExport.h"

#include "base/ReadoutTexts.h"
#include "tools/export/PictureExport.h"
#include "tools/export/PngTexts.h"
#include "tools/export/SaveFile.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cmath>

namespace {

// The texts a person reads, in their own translation context.
struct ProfileExport {
    Q_DECLARE_TR_FUNCTIONS(ProfileExport)
};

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
        { ProfileExport::tr("Save plot"), ProfileFileName(Profile.Count, QStringLiteral("png")),
            ProfileExport::tr("Could not save the plot as %1: %2") },
        [&Image](const QString& Path) { return WritePng(Image, Path); });
}

void SaveProfileData(QWidget* Parent, const TProfileSnapshot& Profile, TProfileTableContent Content)
{
    const QByteArray Csv = ProfileCsv(Profile, Content).toUtf8();
    SaveWithDialog(Parent,
        { Content == TProfileTableContent::Full
                ? ProfileExport::tr("Save data")
                //: The save dialog's caption for the table without the answers.
                : ProfileExport::tr("Save data for students"),
            ProfileFileName(Profile.Count, QStringLiteral("csv")),
            ProfileExport::tr("Could not save the data as %1: %2") },
        [&Csv](const QString& Path) { return WriteWholeFile(Path, Csv); });
}

// Its comment lines hold no commas, so a spreadsheet keeps each in one cell: a language's
// decimal comma becomes the point the table's numbers have, any other comma a semicolon.
QString ProfileCsv(const TProfileSnapshot& Profile, TProfileTableContent Content)
{
    const bool Full = Content == TProfileTableContent::Full;
    QString Csv;
    const auto Comment = [&Csv](QString Line) {
        static const QRegularExpression DecimalComma(QStringLiteral("(\\d),(\\d)"));
        Line.replace(DecimalComma, QStringLiteral("\\1.\\2")).replace(',', ';');
        Csv += QStringLiteral("# ") + Line + '\n';
    };
    Comment(ProfileExport::tr("Velmora intensity profile"));
    Comment(ProfileExport::tr("electrons: %1").arg(Profile.Count));
    if (Full)
        Comment(Profile.Visibility);
    if (Full && !Profile.Period.isEmpty())
        Comment(Profile.Period);
    if (Full && !Profile.Setup.isEmpty()) {
        //: A comment line of the saved table naming the experiment setup behind its counts.
        Comment(ProfileExport::tr("setup: %1").arg(Profile.Setup));
    }
    Comment(Profile.TimeText);
    Comment(Profile.FluxText);
    Comment(ProfileExport::tr(
        "the screen is %1 mm wide; X from its left edge; the bins are whole pixel "
        "columns")
                .arg(Decimal(Profile.WidthMm, 4)));
    if (Full) {
        Comment(ProfileExport::tr(
            "theory: the interference pattern's mean count in the bin for this many "
            "electrons"));
    }
    //: A comment line of the saved table on its last two columns.
    Comment(ProfileExport::tr(
        "electrons_per_mm: the count over the bin's width; its error: the count's square root "
        "over the width"));
    Csv += Full ? QStringLiteral("bin_centre_mm,bin_width_mm,count,theory")
                : QStringLiteral("bin_centre_mm,bin_width_mm,count");
    Csv += QStringLiteral(",electrons_per_mm,electrons_per_mm_error\n");
    for (const TProfileBar& Bar : Profile.Bars) {
        const double Width = Bar.Right - Bar.Left;
        const auto Hits = static_cast<double>(Bar.Hits);
        Csv += Decimal((Bar.Left + Bar.Right) / 2, 4) + ',' + Decimal(Width, 4) + ','
            + QString::number(Bar.Hits);
        if (Full)
            Csv += ',' + Decimal(Bar.Theory, 3);
        Csv += ',' + Decimal(Width > 0 ? Hits / Width : 0, 3) + ','
            + Decimal(Width > 0 ? std::sqrt(Hits) / Width : 0, 3) + '\n';
    }
    return Csv;
}

QString ProfileFileName(std::int64_t Count, const QString& Suffix)
{
    return QStringLiteral("velmora-profile-")
        + ElectronCount(Count).replace(QLatin1Char(' '), QLatin1Char('-')) + '.' + Suffix;
}
