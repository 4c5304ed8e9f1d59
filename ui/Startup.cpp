#include "Startup.h"

#include "Accessibility.h"
#include "DesignFont.h"
#include "Main.h"
#include "ProgramIcon.h"
#include "WindowFrame.h"

#include <QGuiApplication>

void PrepareApplication()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    // Every window of the program, dialogs too, carries its icon.
    QGuiApplication::setWindowIcon(ProgramIcon());
    // Before a screen reader first asks for the application's name.
    InstallAccessibleFactory();
    InstallDesignFontSubstitute();
}

void ShowMainWindow(TForm1& Form)
{
    Form.winId();
    AskForFixedBorder(&Form);
    Form.show();
}
