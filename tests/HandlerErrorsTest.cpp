// An error raised while an event is handled reaches the message box (the message with a full
// stop, the program's name as caption) and the window and the experiment go on afterwards.
#include "HandlerErrors.h"
#include "DesignFont.h"
#include "GuiTestSupport.h"

#include <QMessageBox>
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

struct TSeenBox {
    QString Title;
    QString Text;
};

// Closes the next message box as soon as it shows, keeping what it said.
void CloseNextMessageBox(TSeenBox& Seen)
{
    QTimer::singleShot(10, [&Seen] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box)
            return CloseNextMessageBox(Seen);
        Seen = { Box->windowTitle(), Box->text() };
        Box->accept();
    });
}

} // namespace

class HandlerErrorsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallDesignFontSubstitute(); }

    void MessageGetsAFullStop_data()
    {
        QTest::addColumn<QString>("Message");
        QTest::addColumn<QString>("Shown");
        QTest::newRow("plain") << "Out of memory"
                               << "Out of memory.";
        QTest::newRow("already stopped") << "Out of memory."
                                         << "Out of memory.";
        QTest::newRow("empty") << ""
                               << ".";
    }

    void MessageGetsAFullStop()
    {
        QFETCH(QString, Message);
        QFETCH(QString, Shown);
        QCOMPARE(HandlerErrorText(Message), Shown);
    }

    void ErrorInAHandlerIsShownAndTheLoopGoesOn()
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

        // The click that failed did nothing; the next one runs the stream on the real timer.
        QVERIFY(!Form.Experiment().CurrentState().Running);
        QTest::mouseClick(Run, Qt::LeftButton);
        QVERIFY(Form.Experiment().CurrentState().Running);
        QTRY_VERIFY(Form.Experiment().CurrentState().ElapsedMs >= 300);
        QTest::mouseClick(Find<QPushButton>(Form, "StepBtn"), Qt::LeftButton);
        QVERIFY(Find<TFitLabel>(Form, "Label2")->text().startsWith("Time = "));
    }

    void ErrorInsideAGuardedHandlerIsShown()
    {
        TForm1 Form(6);
        TSeenBox Seen;
        CloseNextMessageBox(Seen);
        RunGuarded(&Form, [] { throw std::length_error("Interval too long"); });
        QCOMPARE(Seen.Text, QString("Interval too long."));
        QCOMPARE(Seen.Title, QCoreApplication::applicationName());
    }
};

int main(int Argc, char** Argv)
{
    TApplication Application(Argc, Argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    HandlerErrorsTest Test;
    return QTest::qExec(&Test, Argc, Argv);
}

#include "HandlerErrorsTest.moc"
