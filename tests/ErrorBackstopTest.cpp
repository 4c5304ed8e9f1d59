// An error that escapes every handler of the window, raised while Qt dispatches an event, is
// still caught by the application object, shown in the message box, and the loop goes on.
#include "DesignFont.h"
#include "GuiTestSupport.h"
#include "HandlerErrors.h"
#include "MessageBoxWatcher.h"

#include <QtTest>

#include <stdexcept>

namespace {

// Stands for the platform failing inside an event handler: throws once, on a mouse release.
class TFailingFilter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::MouseButtonRelease && !Thrown) {
            Thrown = true;
            throw std::runtime_error("The platform refused the request");
        }
        return false;
    }
    bool Thrown = false;
};

} // namespace

class ErrorBackstopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallDesignFontSubstitute(); }

    void ErrorDuringDispatchIsShownAndTheLoopGoesOn()
    {
        TForm1 Form(5);
        Form.show();
        QVERIFY(QTest::qWaitForWindowActive(&Form));
        auto* Run = Find<QPushButton>(Form, "Run_BTN");
        TFailingFilter Failing;
        Run->installEventFilter(&Failing);

        TSeenBox Seen;
        CloseNextMessageBox(Seen);
        QTest::mouseClick(Run, Qt::LeftButton);
        QVERIFY(Failing.Thrown);
        QCOMPARE(Seen.Title, QCoreApplication::applicationName());
        QCOMPARE(Seen.Text, QString("The platform refused the request."));

        // The failed click did nothing; the next one runs the stream on the real timer.
        QVERIFY(!Form.Experiment().CurrentState().Running);
        QTest::mouseClick(Run, Qt::LeftButton);
        QVERIFY(Form.Experiment().CurrentState().Running);
        QTRY_VERIFY(Form.Experiment().CurrentState().ElapsedMs >= 300);
    }
};

int main(int Argc, char** Argv)
{
    TApplication Application(Argc, Argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    ErrorBackstopTest Test;
    return QTest::qExec(&Test, Argc, Argv);
}

#include "ErrorBackstopTest.moc"
