// A browser: menus open from a zero-time timer, once the press that asked for one is over.
#include "PopupMenus.h"

#include <QMenu>
#include <QPointer>
#include <QTimer>

void OpenPopupMenu(QMenu& Menu, QPoint At)
{
    QTimer::singleShot(0, &Menu, [Menu = QPointer<QMenu>(&Menu), At] {
        if (Menu)
            Menu->popup(At);
    });
}

void InstallActionsContextMenu(QWidget& Widget)
{
    Widget.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        &Widget, &QWidget::customContextMenuRequested, &Widget, [&Widget](const QPoint& At) {
            auto* Menu = new QMenu(&Widget);
            Menu->setAttribute(Qt::WA_DeleteOnClose);
            Menu->addActions(Widget.actions());
            OpenPopupMenu(*Menu, Widget.mapToGlobal(At));
        });
}
