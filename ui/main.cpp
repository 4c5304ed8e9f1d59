// Starts the program: the application object, the one main window, the event loop.
#include "Main.h"
#include "HandlerErrors.h"
#include "Startup.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

bool StartingUp = true;

// While the platform plugin starts, its qt.qpa messages are dropped: if no display can be opened
// the user gets one line and status 1 instead of a stack of plugin messages and an abort.
void StartupMessageFilter(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    if (StartingUp && Type == QtFatalMsg) {
        std::fprintf(stderr,
            "%s: needs a graphical display (X11 or Wayland), and none could be opened\n",
            kProgramName);
        std::_Exit(1);
    }
    if (StartingUp && QByteArray(Context.category ? Context.category : "").startsWith("qt.qpa"))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(Type, Context, Message)));
}

} // namespace

int main(int Argc, char** Argv)
{
    qInstallMessageHandler(StartupMessageFilter);
    TApplication Application(Argc, Argv);
    StartingUp = false;
    qInstallMessageHandler(nullptr);
    PrepareApplication();

    TForm1 Form1;
    ShowMainWindow(Form1);
    return Application.exec();
}
