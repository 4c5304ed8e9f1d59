#include "PictureExport.h"

#include "HitTally.h"
#include "PrintablePicture.h"
#include "base/HandlerErrors.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace {

// A dialog built by Qt itself, so it looks and behaves the same on every desktop.
QString AskWithFileDialog(QWidget* Parent, const QString& Title, const QString& Suggested)
{
    QFileDialog Dialog(Parent, Title);
    Dialog.setObjectName(QStringLiteral("SavePictureDialog"));
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    Dialog.setNameFilter(QStringLiteral("PNG images (*.png)"));
    Dialog.setDefaultSuffix(QStringLiteral("png"));
    Dialog.setDirectory(QFileInfo(Suggested).absolutePath());
    Dialog.selectFile(QFileInfo(Suggested).fileName());
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return {};
    return Dialog.selectedFiles().constFirst();
}

TSavePathChooser& CurrentChooser()
{
    static TSavePathChooser Chooser = AskWithFileDialog;
    return Chooser;
}

QImage WithTexts(QImage Image, const TPicture& Picture)
{
    Image.setText(QStringLiteral("Software"), QStringLiteral("Velmora"));
    Image.setText(QStringLiteral("Electrons"), QString::number(Picture.Count));
    Image.setText(QStringLiteral("Time"), Picture.TimeText);
    Image.setText(QStringLiteral("Electron flux"), Picture.FluxText);
    Image.setText(QStringLiteral("Description"),
        PrintCaption(Picture.Count, Picture.TimeText, Picture.FluxText));
    return Image;
}

// Through a temporary file that replaces Path only once all of it is written, so a failure
// leaves no partial file. Returns the reason of a failure, or an empty string.
QString WritePng(const QImage& Image, const QString& Path)
{
    QByteArray Png;
    QBuffer Encoded(&Png);
    Encoded.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Encoded, "png");
    if (!Writer.write(Image))
        return Writer.errorString();

    // Unbuffered, so every write reaches the file system here and a full disk answers with its
    // own error: a buffered write that fails in the flush at commit would pass unnoticed and
    // leave a cut-off picture in place of the whole one.
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return File.errorString();
    for (qsizetype Written = 0; Written < Png.size();) {
        const qint64 Count = File.write(Png.constData() + Written, Png.size() - Written);
        if (Count <= 0) {
            const QString Reason = File.errorString();
            File.cancelWriting();
            return Reason;
        }
        Written += Count;
    }
    if (!File.commit())
        return File.errorString();
    return {};
}

} // namespace

void SaveImage(QWidget* Parent, const QString& Title, const QImage& Image, const QString& Name)
{
    const QString Path = CurrentChooser()(Parent, Title, QDir(PictureFolder()).filePath(Name));
    if (Path.isEmpty())
        return;
    const QString Reason = WritePng(Image, Path);
    if (!Reason.isEmpty())
        ShowHandlerError(Parent,
            QStringLiteral("Could not save the picture as %1: %2")
                .arg(QDir::toNativeSeparators(Path), Reason));
}

void CopyPicture(const TPicture& Picture)
{
    QGuiApplication::clipboard()->setImage(Picture.Image);
}

void SavePicture(QWidget* Parent, const TPicture& Picture)
{
    SaveImage(Parent, QStringLiteral("Save picture"), WithTexts(Picture.Image, Picture),
        PictureFileName(Picture.Count, false));
}

void SavePrintablePicture(QWidget* Parent, const TPicture& Picture)
{
    const QImage Page = PrintablePicture(
        Picture.Image, PrintCaption(Picture.Count, Picture.TimeText, Picture.FluxText));
    SaveImage(Parent, QStringLiteral("Save picture for printing"), WithTexts(Page, Picture),
        PictureFileName(Picture.Count, true));
}

QString PictureFolder()
{
    const QString Pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !Pictures.isEmpty() && QDir(Pictures).exists() ? Pictures : QDir::homePath();
}

QString PictureFileName(std::int64_t Count, bool ForPrinting)
{
    QString Name = QStringLiteral("velmora-")
        + QString::fromStdString(ElectronCountText(Count))
              .replace(QLatin1Char(' '), QLatin1Char('-'));
    if (ForPrinting)
        Name += QStringLiteral("-print");
    return Name + QStringLiteral(".png");
}

TSavePathChooser ReplaceSavePathChooser(TSavePathChooser Chooser)
{
    if (!Chooser)
        Chooser = AskWithFileDialog;
    return std::exchange(CurrentChooser(), std::move(Chooser));
}
