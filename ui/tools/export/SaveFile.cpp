#include "SaveFile.h"

#include "base/HandlerErrors.h"
#include "platform/FileSaving.h"
#include "platform/ScreenFit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <utility>

namespace {

// The texts a person reads, in their own translation context.
struct SaveFile {
    Q_DECLARE_TR_FUNCTIONS(SaveFile)
};

// The folder last chosen in each main window's save dialogs in this run; a window's entry goes
// with the window, so a new one starts afresh.
QHash<const QWidget*, QString>& LastFolders()
{
    static QHash<const QWidget*, QString> Folders;
    return Folders;
}

void RememberFolder(QWidget& Main, const QString& Folder)
{
    if (!LastFolders().contains(&Main))
        QObject::connect(&Main, &QObject::destroyed, [Key = &Main] { LastFolders().remove(Key); });
    LastFolders().insert(&Main, Folder);
}

// The top-level window Widget belongs to, through the windows that own it: a profile window's
// main window.
QWidget* MainWindowOf(const QWidget* Widget)
{
    if (!Widget)
        return nullptr;
    QWidget* Window = Widget->window();
    while (Window->parentWidget())
        Window = Window->parentWidget()->window();
    return Window;
}

QString Translated(const char* Text)
{
    return SaveFile::tr(Text);
}

// The files' kinds the dialog can offer, by their suffix.
QString NameFilterFor(const QString& Suffix)
{
    if (Suffix == QLatin1String("csv"))
        return Translated(QT_TRANSLATE_NOOP("SaveFile", "CSV tables (*.csv)"));
    if (Suffix == QLatin1String("pdf"))
        return Translated(QT_TRANSLATE_NOOP("SaveFile", "PDF documents (*.pdf)"));
    return Translated(QT_TRANSLATE_NOOP("SaveFile", "PNG images (*.png)"));
}

// Qt's file dialog reads and, when it closes, writes its history of folders, its last folder
// and its layout in Qt's own settings (QtProject.conf in the user's configuration folder), for
// every later run and every later user of a shared account. Qt 6.4 has no way to turn that
// off; the folder of those settings is moved, once, beneath the program's own file, where no
// folder can be made, so nothing is written or read there. Windows keeps them in the registry,
// which cannot be moved: there Qt still writes them. The program keeps the last folder itself,
// within the run (SaveFolder).
void KeepNoDialogHistory()
{
    static const bool Kept = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
            QCoreApplication::applicationFilePath() + QStringLiteral("/no-settings"));
        return true;
    }();
    Q_UNUSED(Kept);
}

// A dialog built by Qt itself, so it looks and behaves the same on every desktop; it offers
// files of the suggested name's kind.
QString AskWithFileDialog(QWidget* Parent, const QString& Title, const QString& Suggested)
{
    KeepNoDialogHistory();
    const QFileInfo Offered(Suggested);
    QFileDialog Dialog(Parent, Title);
    Dialog.setObjectName(QStringLiteral("SavePictureDialog"));
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    Dialog.setNameFilter(NameFilterFor(Offered.suffix()));
    Dialog.setDefaultSuffix(Offered.suffix());
    Dialog.setDirectory(Offered.absolutePath());
    Dialog.selectFile(Offered.fileName());
    // At a large scale Qt's dialog asks for more room than a laptop's screen has.
    FitOnScreen(Dialog);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return {};
    return Dialog.selectedFiles().constFirst();
}

TSavePathChooser& CurrentChooser()
{
    static TSavePathChooser Chooser = AskWithFileDialog;
    return Chooser;
}

} // namespace

void SaveWithDialog(QWidget* Parent, const TSaveCommand& Command, const TFileWriter& Write)
{
    const QString Path = SavePathFor(Parent, Command.Title,
        QDir(SaveFolder(Parent)).filePath(Command.FileName), CurrentChooser());
    if (Path.isEmpty())
        return;
    if (QWidget* Main = MainWindowOf(Parent))
        RememberFolder(*Main, QFileInfo(Path).absolutePath());
    const QString Reason = Write(Path);
    if (!Reason.isEmpty())
        ShowHandlerError(Parent, Command.Failure.arg(QDir::toNativeSeparators(Path), Reason));
    else
        HandOverSavedFile(Path);
}

QString WriteWholeFile(const QString& Path, const QByteArray& Contents)
{
    // Unbuffered, so every write reaches the file system here and a full disk answers with its
    // own error: a buffered write that fails in the flush at commit would pass unnoticed and
    // leave a cut-off file in place of the whole one.
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return File.errorString();
    for (qsizetype Written = 0; Written < Contents.size();) {
        const qint64 Count = File.write(Contents.constData() + Written, Contents.size() - Written);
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

QString PictureFolder()
{
    const QString Pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !Pictures.isEmpty() && QDir(Pictures).exists() ? Pictures : QDir::homePath();
}

QString SaveFolder(const QWidget* Parent)
{
    const QWidget* Main = MainWindowOf(Parent);
    const QString Last = Main ? LastFolders().value(Main) : QString();
    return !Last.isEmpty() && QDir(Last).exists() ? Last : PictureFolder();
}

TSavePathChooser ReplaceSavePathChooser(TSavePathChooser Chooser)
{
    if (!Chooser)
        Chooser = AskWithFileDialog;
    return std::exchange(CurrentChooser(), std::move(Chooser));
}
