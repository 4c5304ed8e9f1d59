// Starts like the program and exits as soon as the window's first paint is done, so timing the
// whole process measures launch to first painted window. "bare" starts a plain Qt window of
// the same size instead, for comparison. bench/startup.sh runs both repeatedly under Xvfb.
#include "app/Startup.h"
#include "base/HandlerErrors.h"
#include "window/Main.h"

#include <QApplication>
#include <QEvent>

#include <cstring>

namespace {

// Quits once the watched widget has painted: the quit is queued behind the paint's flush.
class TQuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return QObject::eventFilter(Watched, Event);
    }
};

} // namespace

int main(int Argc, char** Argv)
{
    const bool Bare = Argc > 1 && std::strcmp(Argv[1], "bare") == 0;
    TQuitAfterFirstPaint QuitAfterFirstPaint;
    if (Bare) {
        QApplication Application(Argc, Argv);
        QWidget Window;
        Window.resize(TForm1::kClientSize);
        Window.installEventFilter(&QuitAfterFirstPaint);
        Window.show();
        return Application.exec();
    }
    TApplication Application(Argc, Argv);
    PrepareApplication();
    TForm1 Form1;
    Form1.findChild<QWidget*>(QStringLiteral("PaintBox1"))
        ->installEventFilter(&QuitAfterFirstPaint);
    ShowMainWindow(Form1);
    return Application.exec();
}
