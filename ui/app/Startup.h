// The steps of starting the program, shared by main() and the start-up measurement, and the
// message for a start that found no display it could use.
#pragma once

#include "base/ProgramNames.h"

#include <QList>
#include <QString>
#include <QStringList>

class TForm1;

// When the program's icon is made: at once, or once the main window has first painted. The
// window's first paint need not wait for the icon's images to be read and handed to the window
// system twice (a few milliseconds at the start).
enum class TIconTime { Now, AfterFirstPaint };
// After the application object exists: names, the icon, the accessible tree, the design font.
void PrepareApplication(TIconTime Icon = TIconTime::Now);
// The window manager's hints go on before the window is first shown; an icon left for later
// follows its first paint.
void ShowMainWindow(TForm1& Form);

// A message of the platform plugins while the application object starts, held back until it
// is known whether the start worked.
struct TPlatformMessage {
    QString Category;
    QString Text;
};

// The variables that choose and reach the display.
struct TDisplayEnvironment {
    QString Display;
    QString WaylandDisplay;
    QString RuntimeDir;
    QString QpaPlatform;
    bool WaylandSocketThere = false;
};
TDisplayEnvironment CurrentDisplayEnvironment();

// Platform noise, dropped from a start that worked.
bool IsPlatformMessage(const TPlatformMessage& Message);

// Two lines for standard error when no platform plugin could start: what failed (the plain
// "needs a graphical display" line only when every plugin tried found no display there), then
// why, from the held-back messages. Fatal is the platform's last word, which lists the plugins
// Qt has.
QStringList StartupFailureLines(
    const QList<TPlatformMessage>& Held, const QString& Fatal, const TDisplayEnvironment& Env);
