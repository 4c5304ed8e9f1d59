// An error that escapes every handler of the window, raised while Qt dispatches an event, is
// still caught by the application object, shown in the message box, and the loop goes on.
#include "GuiTestSupport.h"
#include "MessageBoxWatcher.h"
#include "base/DesignFont.h"
#include "base/HandlerErrors.h"

#include <QtTest>

#include <stdexcept>
#include <string>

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

// Stands for a handler that fails every time its event comes.
class TAlwaysFailing : public QObject {
public:
    bool event(QEvent* Event) override
    {
        if (Event->type() != QEvent::User)
            return QObject::event(Event);
        ++Raised;
        throw std::runtime_error("Failure " + std::to_string(Raised));
    }
    int Raised = 0;
};

void SendFailingEvent(TAlwaysFailing& Receiver)
{
    QEvent Event(QEvent::User);
    QCoreApplication::sendEvent(&Receiver, &Event);
}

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
        // The box comes from the event loop once the failed event has been left.
        QTRY_COMPARE(Seen.Title, QStringLiteral("Velmora"));
        QCOMPARE(Seen.Text, QString("The platform refused the request."));

        // The failed click did nothing; the next one runs the stream on the real timer.
        QVERIFY(!Form.Experiment().CurrentState().Running);
        QTest::mouseClick(Run, Qt::LeftButton);
        QVERIFY(Form.Experiment().CurrentState().Running);
        QTRY_VERIFY(Form.Experiment().CurrentState().ElapsedMs >= 300);
    }

    // The event that failed is left first: its box is not shown from inside the dispatch,
    // but comes from the event loop afterwards.
    void BoxComesAfterTheFailedEventIsLeft()
    {
        TAlwaysFailing Failing;
        TBoxCounter Boxes;
        SendFailingEvent(Failing);
        QCOMPARE(Failing.Raised, 1);
        QCOMPARE(Boxes.Shown, 0);
        QTRY_COMPARE(Boxes.Texts, QStringList { "Failure 1." });
    }

    // Errors while the box is open add no box on top of it, nor a row of boxes after it.
    void ErrorsWhileTheBoxIsOpenShowNoFurtherBox()
    {
        TAlwaysFailing Failing;
        TBoxCounter Boxes([&] {
            for (int I = 0; I < 3; ++I)
                SendFailingEvent(Failing);
            QTest::qWait(50);
        });
        SendFailingEvent(Failing);
        QTRY_COMPARE(Boxes.Shown, 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTest::qWait(100);
        QCOMPARE(Failing.Raised, 4);
        QCOMPARE(Boxes.MostOpenAtOnce, 1);
        QCOMPARE(Boxes.Texts, QStringList { "Failure 1." });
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
