/*
 * Names the application and installs its design font, then creates the native window so border
 * hints precede its first showing.
 */
#include "Startup.h"

#include "DesignFont.h"
#include "Main.h"

#include <QGuiApplication>

void PrepareApplication()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    InstallDesignFontSubstitute();
}

void ShowMainWindow(TForm1& Form)
{
    Form.winId();
    Form.AskForFixedBorder();
    Form.show();
}
