// Starts like the program and exits as soon as the window's first paint is done, so timing the
// whole process measures launch to first painted window. "bare" starts a plain Qt window of
// the same size instead, for comparison; "bare-text" one that shows the same texts in the same
// font, on the same black screen, as plain Qt labels and buttons: what any Qt window with those
// texts costs (the font set-up above all). bench/startup.sh runs them repeatedly under Xvfb.
#include "ScreenGeometry.h"
#include "app/Startup.h"
#include "base/DesignFont.h"
#include "base/HandlerErrors.h"
#include "base/PredictFirst.h"
#include "base/Translations.h"
#include "window/Main.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <cstring>

namespace {

// Quits once the watched widget has painted: the quit is queued behind the paint's flush. What
// else is still waiting then (the program's icon, left for after the first paint) is dropped:
// the loop would run it before it ends, and it is not part of the start-up to a visible window.
class TQuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    QCoreApplication::removePostedEvents(nullptr);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        return QObject::eventFilter(Watched, Event);
    }
};

QFont PlainFont(int PixelHeight, bool Bold)
{
    QFont Font(QString::fromLatin1(kMetricCompatibleFamily));
    Font.setPixelSize(PixelHeight);
    Font.setBold(Bold);
    return Font;
}

// The main window's texts and black screen, in the places the window has them.
void AddTheTexts(QWidget& Window)
{
    Window.setFont(PlainFont(13, false));
    auto* Screen = new QWidget(&Window);
    Screen->setGeometry(8, 40, TScreenGeometry::kLayoutWidth, TScreenGeometry::kLayoutHeight);
    Screen->setAutoFillBackground(true);
    Screen->setPalette(QPalette(Qt::black));
    const QFont Bold = PlainFont(19, true);
    for (const auto& [Text, At] : { std::pair { "The area of the image is 1 cm^2", QPoint(16, 8) },
             std::pair { "Time = 0 s", QPoint(568, 8) },
             std::pair { "Electron flux =   100 el./s/cm^2", QPoint(8, 464) } }) {
        auto* Label = new QLabel(QString::fromLatin1(Text), &Window);
        Label->setFont(Bold);
        Label->move(At);
    }
    for (const auto& [Text, Box] : { std::pair { "Add 1 el.", QRect(360, 464, 107, 32) },
             std::pair { "Step", QRect(472, 464, 75, 32) },
             std::pair { "Run", QRect(552, 464, 75, 32) },
             std::pair { "Stop", QRect(632, 464, 75, 32) },
             std::pair { "Clear", QRect(712, 464, 75, 32) } }) {
        auto* Button = new QPushButton(QString::fromLatin1(Text), &Window);
        Button->setFont(Bold);
        Button->setGeometry(Box);
    }
    Screen->installEventFilter(new TQuitAfterFirstPaint);
}

} // namespace

int main(int Argc, char** Argv)
{
    const bool Bare = Argc > 1 && std::strncmp(Argv[1], "bare", 4) == 0;
    const bool WithTexts = Bare && std::strcmp(Argv[1], "bare-text") == 0;
    TQuitAfterFirstPaint QuitAfterFirstPaint;
    if (Bare) {
        QApplication Application(Argc, Argv);
        QWidget Window;
        Window.resize(TForm1::kClientSize);
        if (WithTexts)
            AddTheTexts(Window);
        else
            Window.installEventFilter(&QuitAfterFirstPaint);
        Window.show();
        return Application.exec();
    }
    // As main() starts the program.
    TApplication Application(Argc, Argv);
    PrepareApplication(TIconTime::AfterFirstPaint);
    InstallProgramTranslations();
    if (TTranslations* Translations = ProgramTranslations())
        InstallProgramPredictFirst(Translations->Settings());
    else
        InstallProgramPredictFirst(DefaultSettingsFile());
    TForm1 Form1;
    Form1.findChild<QWidget*>(QStringLiteral("PaintBox1"))
        ->installEventFilter(&QuitAfterFirstPaint);
    ShowMainWindow(Form1);
    return Application.exec();
}
