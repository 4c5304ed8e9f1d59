/*
 * Turns a TPicture into a PNG file or a clipboard image. Both save commands build their image,
 * attach the readouts through WithTexts and hand it to SaveImage, which gives SaveWithDialog a
 * callback that runs WritePng on a path. The printable save differs in first drawing a captioned
 * page.
 */
#include "PictureExport.h"

#include "PngTexts.h"
#include "PrintablePicture.h"
#include "base/ReadoutTexts.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageWriter>

#include <utility>

namespace {

// The texts a person reads, in their own translation context.
struct PictureExport {
    Q_DECLARE_TR_FUNCTIONS(PictureExport)
};

// Image may be the screen itself or a page made from it; the texts come from Picture either way.
QImage WithTexts(QImage Image, const TPicture& Picture)
{
    return WithPngTexts(std::move(Image),
        { QString::number(Picture.Count), Picture.TimeText, Picture.FluxText,
            PrintCaption(Picture.Count, Picture.TimeText, Picture.FluxText, Picture.Setup),
            Picture.Setup });
}

} // namespace

void SaveImage(QWidget* Parent, const QString& Title, const QImage& Image, const QString& Name)
{
    SaveWithDialog(Parent,
        { Title, Name,
            //: An error box's text: %1 is the file's path, %2 the system's reason.
            PictureExport::tr("Could not save the picture as %1: %2") },
        [&Image](const QString& Path) { return WritePng(Image, Path); });
}

void CopyPicture(const TPicture& Picture)
{
    // The bare image is copied, without the texts a saved PNG gets.
    QGuiApplication::clipboard()->setImage(Picture.Image);
}

QString WritePng(const QImage& Image, const QString& Path)
{
    // Encoding goes to memory first, so an encoder error returns its reason before WriteWholeFile
    // is called for Path.
    QByteArray Png;
    QBuffer Encoded(&Png);
    Encoded.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Encoded, "png");
    if (!Writer.write(Image))
        return Writer.errorString();
    return WriteWholeFile(Path, Png);
}

void SavePicture(QWidget* Parent, const TPicture& Picture)
{
    SaveImage(Parent, PictureExport::tr("Save picture"), WithTexts(Picture.Image, Picture),
        PictureFileName(Picture.Count, false));
}

void SavePrintablePicture(QWidget* Parent, const TPicture& Picture)
{
    // The caption drawn here has the same arguments as the one WithTexts embeds, so the two agree.
    const QImage Page = PrintablePicture(Picture.Image,
        PrintCaption(Picture.Count, Picture.TimeText, Picture.FluxText, Picture.Setup));
    SaveImage(Parent, PictureExport::tr("Save picture for printing"), WithTexts(Page, Picture),
        PictureFileName(Picture.Count, true));
}

QString PictureFileName(std::int64_t Count, bool ForPrinting)
{
    // Blanks in the count's text become hyphens.
    QString Name = QStringLiteral("velmora-")
        + ElectronCount(Count).replace(QLatin1Char(' '), QLatin1Char('-'));
    if (ForPrinting)
        Name += QStringLiteral("-print");
    return Name + QStringLiteral(".png");
}
