// A window frame with a fixed, single border that can still be maximised and restored.
// Qt has no such flag: a fixed-size window loses its maximise action in most window
// managers, so this works through the window manager's hints where it can.
#pragma once

#include <QtGlobal>

class QWidget;

// Call after the window exists natively (winId()) and before it is shown.
void AskForFixedBorder(QWidget* Window);
// Call once the window manager has the window: if it took maximise away with the border,
// hand the decision back to it and rely on the window snapping back to its size.
void KeepMaximiseAvailable(QWidget* Window);

#ifdef Q_OS_WIN
// Whether Windows has the window maximised, which it tells before Qt's window state follows.
bool IsMaximisedByWindows(const QWidget* Window);
#endif
