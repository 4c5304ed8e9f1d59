// Context menus. Qt 6.4's browser platform closes a popup opened while the mouse press that
// asked for it is handled, and a menu's own event loop (QMenu::exec(), which Qt's
// Qt::ActionsContextMenu uses) cannot run in a page: there a menu opens from the event loop's
// next pass (PopupMenusDesktop.cpp, PopupMenusWeb.cpp).
#pragma once

#include <QPoint>

class QMenu;
class QWidget;

// Opens Menu at At, in global coordinates.
void OpenPopupMenu(QMenu& Menu, QPoint At);
// Gives Widget a context menu of its own actions, as Qt::ActionsContextMenu does.
void InstallActionsContextMenu(QWidget& Widget);
// A touch held still on a widget with a context menu of the program's own opens that menu, as
// a right click does (a browser; a desktop's touch screen is left to its system). Once.
void OpenContextMenusByLongPress();
