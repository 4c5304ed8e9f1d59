// SPDX-License-Identifier: GPL-3.0-or-later
// The program's settings file: an INI file of a few short keys (the language, the sound), read
// and written here only. A file that is missing, unreadable, corrupt or far too large holds
// nothing; one whose lock is held too long, or that cannot be written, keeps nothing this run,
// and the choice made holds for the run all the same.
#pragma once

#include <QString>
#include <QVariant>

class TSettingsFile {
public:
    // The first read tells whether the file is corrupt (Qt reports a format error only to the
    // first reader of a file in a process): make one object per file.
    explicit TSettingsFile(QString Path);

    const QString& Path() const { return File; }
    // The value kept under Key; a null QVariant where there is none.
    QVariant Read(const QString& Key) const;
    // Keeps Value under Key (a null Value removes it). Returns whether it was written.
    bool Write(const QString& Key, const QVariant& Value);

private:
    QString File;
    // The file was there but corrupt when read, and has not been written since.
    bool Corrupt = false;
};
