// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIcon.h"

#include <QDirIterator>
#include <QIcon>

QIcon ProgramIcon()
{
    // Every size the build rendered into the resource (ui/CMakeLists.txt names them).
    QIcon Icon;
    QDirIterator Files(QStringLiteral(":/icons"), { QStringLiteral("velmora-*.png") });
    while (Files.hasNext())
        Icon.addFile(Files.next());
    return Icon;
}
