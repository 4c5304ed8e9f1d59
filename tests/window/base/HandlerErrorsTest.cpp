// An error raised while an event is handled reaches the message box (the message with a full
// stop, the program's name as caption) and the window and the experiment go on afterwards.
#include "base/HandlerErrors.h"
#include "GuiTestSupport.h"
#include "MessageBoxWatcher.h"
#include "base/DesignFont.h"
#include "base/ProgramNames.h"

#include <QMessageBox>
#include <QtTest>

#include <stdexcept>
#include <string>
#include <utility>

namespace {

// A window whose timer the system refuses once, when the first tick installs a new interval.
class TRefusingTimerForm : public TForm1 {
public:
    using TForm1::TForm1;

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

class HandlerErrorsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallDesignFontSubstitute();
        // As the program names itself to the system: in lower case, unlike the caption.
        QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    }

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
        QCOMPARE(Seen.Title, QStringLiteral("Velmora"));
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
        QCOMPARE(Seen.Title, QStringLiteral("Velmora"));
    }

    // A second error while the box is open (a repaint behind the box that fails again) shows
    // no box on top of it; once the box is closed, the next error has its box again.
    void ErrorWhileTheBoxIsOpenShowsNoSecondBox()
    {
        TForm1 Form(8);
        int Raised = 0;
        const auto Fail = [&] {
            RunGuarded(
                &Form, [&] { throw std::runtime_error("Failure " + std::to_string(++Raised)); });
        };
        TBoxCounter Boxes([&] {
            Fail();
            Fail();
        });
        Fail();
        QCOMPARE(Raised, 3);
        QCOMPARE(Boxes.MostOpenAtOnce, 1);
        QCOMPARE(Boxes.Texts, QStringList { "Failure 1." });

        Fail();
        QCOMPARE(Boxes.Texts, (QStringList { "Failure 1.", "Failure 4." }));
    }

    // A tick whose new interval the system refuses shows the error and leaves the timer
    // stopped, so no tick follows; the next Run starts the timer again with that interval.
    void RefusedTimerStaysStoppedUntilTheNextRun()
    {
        TRefusingTimerForm Form(9);
        TQuietForm::Silence(Form);
        auto* Timer = Find<QTimer>(Form, "Timer1");
        SetFlux(Form, 5);
        Find<QPushButton>(Form, "Run_BTN")->click();
        QVERIFY(Timer->isActive());

        TBoxCounter Boxes;
        Form.Timer1Timer();
        QCOMPARE(Boxes.Texts, QStringList { "Not enough timers available." });
        QVERIFY(!Timer->isActive());
        QCOMPARE(Timer->interval(), 200);
        // Stopped it stays: a tick that still comes (one already queued) does not restart it.
        Form.Timer1Timer();
        QVERIFY(!Timer->isActive());
        QCOMPARE(Form.Experiment().CurrentState().ElapsedMs, 300.0);

        Find<QPushButton>(Form, "Run_BTN")->click();
        QVERIFY(Timer->isActive());
        QCOMPARE(Timer->interval(), 200);
        QCOMPARE(Boxes.Shown, 1);
        QVERIFY(Form.Experiment().CurrentState().Running);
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
