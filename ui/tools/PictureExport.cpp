#include "PictureExport.h"

#include "PrintablePicture.h"
#include "base/ReadoutTexts.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageWriter>

namespace {

// The keys are PNG's own keywords (and ours in their style), which stay English; the values are
// the texts as the window shows them.
QImage WithTexts(QImage Image, const TPicture& Picture)
{
    Image.setText(QStringLiteral("Software"), QStringLiteral("Velmora"));
    Image.setText(QStringLiteral("Electrons"), QString::number(Picture.Count));
    Image.setText(QStringLiteral("Time"), Picture.TimeText);
    Image.setText(QStringLiteral("Electron flux"), Picture.FluxText);
    Image.setText(QStringLiteral("Description"),
        PrintCaption(Picture.Count, Picture.TimeText, Picture.FluxText, Picture.Setup));
    if (!Picture.Setup.isEmpty())
        Image.setText(QStringLiteral("Experiment setup"), Picture.Setup);
    return Image;
}

} // namespace

void SaveImage(QWidget* Parent, const QString& Title, const QImage& Image, const QString& Name)
{
    SaveWithDialog(Parent,
        { Title, Name,
            //: An error box's text: %1 is the file's path, %2 the system's reason.
            QCoreApplication::translate("PictureExport", "Could not save the picture as %1: %2") },
        [&Image](const QString& Path) { return WritePng(Image, Path); });
}

void CopyPicture(const TPicture& Picture)
{
    QGuiApplication::clipboard()->setImage(Picture.Image);
}

QString WritePng(const QImage& Image, const QString& Path)
{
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
    SaveImage(Parent, QCoreApplication::translate("PictureExport", "Save picture"),
        WithTexts(Picture.Image, Picture), PictureFileName(Picture.Count, false));
}

void SavePrintablePicture(QWidget* Parent, const TPicture& Picture)
{
    const QImage Page = PrintablePicture(Picture.Image,
        PrintCaption(Picture.Count, Picture.TimeText, Picture.FluxText, Picture.Setup));
    SaveImage(Parent, QCoreApplication::translate("PictureExport", "Save picture for printing"),
        WithTexts(Page, Picture), PictureFileName(Picture.Count, true));
}

QString PictureFileName(std::int64_t Count, bool ForPrinting)
{
    QString Name = QStringLiteral("velmora-")
        + ElectronCount(Count).replace(QLatin1Char(' '), QLatin1Char('-'));
    if (ForPrinting)
        Name += QStringLiteral("-print");
    return Name + QStringLiteral(".png");
}
