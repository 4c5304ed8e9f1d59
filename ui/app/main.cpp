// Starts the program: the application object, the one main window, the event loop.
#include "window/Main.h"
#include "Startup.h"
#include "base/HandlerErrors.h"
#include "base/PredictFirst.h"
#include "base/Translations.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// While the platform plugin starts, what it says is held back: a start that works prints no
// plugin noise, and one that fails prints one line saying so and one with the reason, then
// exits with status 1 instead of a stack of plugin messages and an abort.
QList<TPlatformMessage> Held;
QStringList HeldOther; // not from the platform: shown once the start is over
int RealStandardError = -1;

// Libraries under the plugins (libwayland, libxcb) write to the standard error themselves.
// (Windows' platform has no such libraries, and a Windows program no console to write to.)
void HoldBackStandardError()
{
#ifndef Q_OS_WIN
    const int Sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    RealStandardError = Sink < 0 ? -1 : ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (RealStandardError >= 0)
        ::dup2(Sink, STDERR_FILENO);
    if (Sink >= 0)
        ::close(Sink);
#endif
}

void RestoreStandardError()
{
    if (RealStandardError < 0)
        return;
#ifndef Q_OS_WIN
    std::fflush(stderr);
    ::dup2(RealStandardError, STDERR_FILENO);
    ::close(RealStandardError);
    RealStandardError = -1;
#endif
}

void HoldStartupMessage(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    if (Type == QtFatalMsg) {
        RestoreStandardError();
        for (const QString& Line : StartupFailureLines(Held, Message, CurrentDisplayEnvironment()))
            std::fprintf(stderr, "%s\n", qPrintable(Line));
        std::_Exit(1);
    }
    const TPlatformMessage Said { QString::fromLatin1(Context.category ? Context.category : ""),
        Message };
    if (IsPlatformMessage(Said))
        Held.append(Said);
    else
        HeldOther.append(qFormatLogMessage(Type, Context, Message));
}

// Whoever asks Qt for its plugin or logging messages gets them all, unfiltered.
bool MessagesAskedFor()
{
    return qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS")
        || qEnvironmentVariableIsSet("QT_LOGGING_RULES");
}

} // namespace

int main(int Argc, char** Argv)
{
    const bool HoldBack = !MessagesAskedFor();
    if (HoldBack) {
        HoldBackStandardError();
        qInstallMessageHandler(HoldStartupMessage);
    }
    TApplication Application(Argc, Argv);
    if (HoldBack) {
        RestoreStandardError();
        qInstallMessageHandler(nullptr);
        for (const QString& Line : HeldOther)
            std::fprintf(stderr, "%s\n", qPrintable(Line));
    }
    PrepareApplication(TIconTime::AfterFirstPaint);
    // The window is made in the language chosen, or the system's.
    InstallProgramTranslations();
    if (TTranslations* Translations = ProgramTranslations())
        InstallProgramPredictFirst(Translations->Settings());
    else
        InstallProgramPredictFirst(DefaultSettingsFile());

    TForm1 Form1;
    ShowMainWindow(Form1);
    return Application.exec();
}
