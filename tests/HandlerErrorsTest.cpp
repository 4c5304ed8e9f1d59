// An error raised while an event is handled reaches the message box (the message with a full
// stop, the program's name as caption) and the window and the experiment go on afterwards.
#include "HandlerErrors.h"
#include "DesignFont.h"
#include "GuiTestSupport.h"
#include "MessageBoxWatcher.h"

#include <QMessageBox>
#include <QtTest>

#include <stdexcept>
#include <utility>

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
        // A handler of the window that meets a platform error on its first click.
        bool Thrown = false;
        const auto Failing = QObject::connect(Run, &QPushButton::clicked, &Form, [&] {
            RunGuarded(&Form, [&] {
                if (!std::exchange(Thrown, true))
                    throw std::runtime_error("The platform refused the request");
            });
        });

        TSeenBox Seen;
        CloseNextMessageBox(Seen);
        QTest::mouseClick(Run, Qt::LeftButton);
        QVERIFY(Thrown);
        QCOMPARE(Seen.Title, QCoreApplication::applicationName());
        QCOMPARE(Seen.Text, QString("The platform refused the request."));
        QObject::disconnect(Failing);

        // The loop and the experiment go on: the stream runs on the real timer.
        QVERIFY(Form.Experiment().CurrentState().Running);
        QTRY_VERIFY(Form.Experiment().CurrentState().ElapsedMs >= 300);
        QTest::mouseClick(Find<QPushButton>(Form, "StepBtn"), Qt::LeftButton);
        QCOMPARE(Find<TFitLabel>(Form, "Label2")->text(),
            QString::fromStdString(Form.Experiment().TimeReadout()));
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
