// The program as its page starts it, with two handlers that fail, for the web check's proof
// that an error raised inside a handler reaches the error box in a browser too:
//   - Run at the flux of 9 from the start: the first tick installs a new interval, which the
//     window's timer refuses, inside the window's own guarded handler;
//   - Ctrl+J: an object's event handler raises an error that only the application's notify()
//     catches. (The event is posted: an error thrown through Qt's signal code, which a page's
//     Qt is built without exceptions for, would leave that code's state behind; the window's
//     slots catch their own with RunGuarded.)
#include "app/Startup.h"
#include "base/HandlerErrors.h"
#include "window/Main.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>

#include <stdexcept>
#include <utility>

namespace {

class TFailingObject : public QObject {
protected:
    bool event(QEvent* Event) override
    {
        if (Event->type() == QEvent::User)
            throw std::runtime_error("The event handler failed");
        return QObject::event(Event);
    }
};

class TRefusingTimerForm : public TForm1 {
protected:
    void InstallTimerInterval(QTimer& Timer, int IntervalMs) override
    {
        TForm1::InstallTimerInterval(Timer, IntervalMs);
        if (!std::exchange(Refused, true))
            Timer.stop();
    }

private:
    bool Refused = false;
};

} // namespace

int main(int Argc, char** Argv)
{
    TApplication Application(Argc, Argv);
    PrepareApplication();
    TRefusingTimerForm Form1;
    // 100, 90, … 10, 9: ten rungs down.
    for (int Rung = 0; Rung < 10; ++Rung)
        Form1.SpinButton1DownClick();
    TFailingObject Failing;
    auto* Fail = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), &Form1);
    QObject::connect(Fail, &QShortcut::activated,
        [&Failing] { QCoreApplication::postEvent(&Failing, new QEvent(QEvent::User)); });
    ShowMainWindow(Form1);
    return Application.exec();
}
