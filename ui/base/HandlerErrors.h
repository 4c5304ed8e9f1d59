// Errors raised inside an event handler: shown in a message box captioned with the program's
// name, after which the event loop goes on. Nothing is logged.
#pragma once

#include <QApplication>
#include <QString>

#include <exception>

// The texts a person reads, in their own translation context.
struct HandlerErrors {
    Q_DECLARE_TR_FUNCTIONS(HandlerErrors)
};

class QWidget;

// The message as the box shows it: with a full stop added unless it already ends in one.
QString HandlerErrorText(const QString& Message);
// Shows the box, and returns when it is closed (in a browser at once, the box staying open);
// while one box is open, another error is dropped.
void ShowHandlerError(QWidget* Parent, const QString& Message);

// Runs one handler; an exception does not leave it but goes to the message box.
template <typename Handler> void RunGuarded(QWidget* Parent, Handler&& Body)
{
    try {
        Body();
    } catch (const std::exception& Error) {
        ShowHandlerError(Parent, QString::fromLocal8Bit(Error.what()));
    } catch (...) {
        ShowHandlerError(Parent, HandlerErrors::tr("Unknown error"));
    }
}

// The application object: also catches what escapes event handlers outside the window's
// own slots, so no error ever ends the event loop. Its box comes from the event loop, after
// the failed event has been left.
class TApplication : public QApplication {
public:
    TApplication(int& Argc, char** Argv);
    bool notify(QObject* Receiver, QEvent* Event) override;

private:
    void PostHandlerError(const QString& Message);
};
