#include "HandlerErrors.h"

#include <QMessageBox>

QString HandlerErrorText(const QString& Message)
{
    return Message.endsWith(QLatin1Char('.')) ? Message : Message + QLatin1Char('.');
}

void ShowHandlerError(QWidget* Parent, const QString& Message)
{
    QMessageBox::critical(Parent, QCoreApplication::applicationName(), HandlerErrorText(Message));
}

TApplication::TApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) { }

bool TApplication::notify(QObject* Receiver, QEvent* Event)
{
    bool Handled = false;
    RunGuarded(activeWindow(), [&] { Handled = QApplication::notify(Receiver, Event); });
    return Handled;
}
