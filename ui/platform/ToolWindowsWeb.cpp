// A browser: the main window fills the page; its controls keep their designed place at its
// top left, and the tool windows go beside them on the same page.
#include "ToolWindows.h"

#include <QWidget>

QRect MainWindowArea(const QWidget& Main)
{
    return Main.childrenRect().translated(Main.mapToGlobal(QPoint(0, 0)));
}

void ShowToolWindow(QWidget& Window)
{
    Window.setVisible(true);
}
