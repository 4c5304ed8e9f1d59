// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

namespace {

// The file the program writes holds a few short lines; one far larger is nobody's settings, and
// Qt would read it whole (and rewrite it whole) while the window waits.
constexpr qint64 kLargestSettingsBytes = 64 * 1024;
// Another start of the program holds the file's lock for a moment only. A lock held longer, or
// one that cannot be removed (a folder in its place), means the choice is not kept, as where the
// file cannot be written: Qt's own writing would wait for it without end.
constexpr int kLockWaitMs = 200;

// A file of settings the program may read: there, and small enough to be its own.
bool SmallFile(const QFileInfo& File)
{
    return File.isFile() && File.size() <= kLargestSettingsBytes;
}

// Whether Qt's writing of File will find its lock free: tried for a bounded time, then given back
// at once for Qt to take.
bool LockFree(const QString& File)
{
    QLockFile Lock(File + QStringLiteral(".lock"));
    return Lock.tryLock(kLockWaitMs);
}

} // namespace

TSettingsFile::TSettingsFile(QString Path) : File(std::move(Path))
{
    const QFileInfo Info(File);
    Corrupt = Info.isFile() && !SmallFile(Info);
    if (SmallFile(Info))
        Corrupt = QSettings(File, QSettings::IniFormat).status() == QSettings::FormatError;
}

QVariant TSettingsFile::Read(const QString& Key) const
{
    if (Corrupt || !SmallFile(QFileInfo(File)))
        return {};
    const QSettings Settings(File, QSettings::IniFormat);
    if (Settings.status() != QSettings::NoError)
        return {};
    return Settings.value(Key);
}

// A file that cannot be read as settings (Corrupt, as found when it was first read), or far too
// large to be the program's, holds nothing else of the program's: it is replaced.
bool TSettingsFile::Write(const QString& Key, const QVariant& Value)
{
    // The lock lies beside the file: its folder must be there first (a user's first choice).
    QDir().mkpath(QFileInfo(File).absolutePath());
    if (!LockFree(File))
        return false;
    if (const QFileInfo Info(File); Info.isFile()) {
        const bool Unusable = Corrupt || !SmallFile(Info)
            || QSettings(File, QSettings::IniFormat).status() == QSettings::FormatError;
        if (Unusable && !QFile::remove(File))
            return false;
    }
    QSettings Settings(File, QSettings::IniFormat);
    if (Value.isNull())
        Settings.remove(Key);
    else
        Settings.setValue(Key, Value);
    Settings.sync();
    const bool Written = Settings.status() == QSettings::NoError;
    if (Written)
        Corrupt = false;
    return Written;
}
