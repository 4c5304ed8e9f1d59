// The desktop: menus open at once, and Qt's own actions menu serves.
#include "PopupMenus.h"

#include <QMenu>

void OpenPopupMenu(QMenu& Menu, QPoint At)
{
    Menu.popup(At);
}

void InstallActionsContextMenu(QWidget& Widget)
{
    Widget.setContextMenuPolicy(Qt::ActionsContextMenu);
}

void OpenContextMenusByLongPress() { }
