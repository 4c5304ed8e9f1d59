// The desktop: windows of their own.
#include "ToolWindows.h"

#include <QWidget>

QRect MainWindowArea(const QWidget& Main)
{
    return Main.frameGeometry();
}

void ShowToolWindow(QWidget& Window)
{
    Window.show();
}

// The window manager keeps them there.
void KeepWindowsInFrontOfMainWindow(QWidget&) { }

// The program places them on the screen (ScreenFit.h).
void PlaceWindowsBesideControls(QWidget&) { }

// The window system's own frames answer touch as it has them do.
void AnswerTouchOnTitleBars() { }
