// A browser: the file is written into the page's memory (emscripten's file system), then the
// browser downloads it; what the browser does with it (ask where, or put it in Downloads) is
// the browser's setting.
#include "FileSaving.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

QString SavePathFor(QWidget*, const QString&, const QString& Suggested, const TSavePathAsker&)
{
    const QString Folder = QDir::temp().filePath(QStringLiteral("velmora-downloads"));
    QDir().mkpath(Folder);
    return QDir(Folder).filePath(QFileInfo(Suggested).fileName());
}

void HandOverSavedFile(const QString& Path)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        return;
    const QByteArray Contents = File.readAll();
    File.close();
    File.remove();
    QFileDialog::saveFileContent(Contents, QFileInfo(Path).fileName());
}
