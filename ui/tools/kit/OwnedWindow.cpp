// SPDX-License-Identifier: GPL-3.0-or-later
#include "OwnedWindow.h"

#include "platform/ToolWindows.h"

#include <QDialog>

void ShowInFront(QWidget& Window, TShowing How)
{
    switch (How) {
    case TShowing::ToolWindow:
        ShowToolWindow(Window);
        break;
    case TShowing::Window:
        Window.show();
        break;
    case TShowing::FullScreen:
        Window.showFullScreen();
        break;
    case TShowing::WindowModal:
        if (auto* Dialog = qobject_cast<QDialog*>(&Window))
            Dialog->open();
        else
            Window.show();
        break;
    }
    Window.raise();
    Window.activateWindow();
}
