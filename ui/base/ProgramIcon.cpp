// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIcon.h"

#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

QIcon ProgramIcon()
{
    // Every size the build rendered into the resource (ui/base/CMakeLists.txt names them). Read
    // as PNG by name: a reader left to find the format itself loads every image format plugin
    // to ask it.
    QIcon Icon;
    QDirIterator Files(QStringLiteral(":/icons"), { QStringLiteral("velmora-*.png") });
    while (Files.hasNext()) {
        QImageReader Reader(Files.next(), "png");
        Reader.setAutoDetectImageFormat(false);
        const QImage Image = Reader.read();
        if (!Image.isNull())
            Icon.addPixmap(QPixmap::fromImage(Image));
    }
    return Icon;
}
