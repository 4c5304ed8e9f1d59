// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowCommands.h"

#include <QAction>
#include <QWidget>

QAction* AddWindowCommand(QWidget& Window, const QString& Name, const QKeySequence& Keys)
{
    auto* Action = new QAction(&Window);
    Action->setObjectName(Name);
    if (!Keys.isEmpty()) {
        Action->setShortcut(Keys);
        Action->setShortcutContext(Qt::WindowShortcut);
    }
    Window.addAction(Action);
    return Action;
}
