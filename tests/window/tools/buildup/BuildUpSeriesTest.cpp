// The build-up series: each picture is the screen after exactly its count of arrivals, taken in
// the middle of a tick where the count falls there; the run stops at the last count; Stop or
// a blank screen ends a series with the pictures it has; the strip and its printable version
// are the pictures and their exact inverse with captions; refused counts keep the dialog open;
// the question before clearing comes only with dots on the screen.
#include "tools/buildup/BuildUpSeries.h"
#include "GuiTestSupport.h"
#include "MessageBoxWatcher.h"
#include "ScriptedChooser.h"
#include "base/DesignFont.h"
#include "tools/buildup/BuildUpWindow.h"
#include "tools/export/PictureExport.h"
#include "tools/export/PrintablePicture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

Q_DECLARE_METATYPE(TBeams)

namespace {

constexpr std::uint32_t kSeed = 2024;

// One image format and no pixel ratio, so two pictures compare by their pixels alone.
QImage Pixels(const QImage& Image)
{
    QImage Plain = Image.convertToFormat(QImage::Format_RGB32);
    Plain.setDevicePixelRatio(1);
    return Plain;
}

int PixelsApart(const QImage& A, const QImage& B)
{
    const QImage Left = Pixels(A);
    const QImage Right = Pixels(B);
    if (Left.size() != Right.size())
        return -1;
    int Apart = 0;
    for (int Y = 0; Y < Left.height(); ++Y)
        for (int X = 0; X < Left.width(); ++X)
            Apart += Left.pixel(X, Y) != Right.pixel(X, Y);
    return Apart;
}

std::vector<std::int64_t> CountsIn(const QString& Text)
{
    return ParseBuildUpCounts(Text).Counts;
}

// The same seed's experiment without a window, ticked as the window's timer ticks it: the
// arrivals the window's screen gets, in their order.
struct TTwin {
    explicit TTwin(int Flux)
    {
        Model.Reset(kSeed);
        while (Model.CurrentState().Flux < Flux)
            Model.FluxUp();
        while (Model.CurrentState().Flux > Flux)
            Model.FluxDown();
    }
    void Tick()
    {
        Model.Tick(100, kScreenWidth, kScreenHeight,
            [this](const TArrival& Hit) { Arrivals.push_back(Hit); });
    }

    TExperiment Model;
    std::vector<TArrival> Arrivals;
};

// A screen as Clear leaves it, painting recorded arrivals one by one.
struct TReplay {
    explicit TReplay(const TForm1& Form) : Screen(nullptr, Form.palette().color(QPalette::Window))
    {
        Screen.resize(kScreenWidth, kScreenHeight);
        Screen.FillBlack(1, 1, kScreenWidth, kScreenHeight);
    }
    void Paint(std::span<const TArrival> Hits)
    {
        for (const TArrival& Hit : Hits)
            Screen.DrawDot(Hit.X, Hit.Y);
    }

    TDetectionScreen Screen;
};

TBuildUpDialog* Dialog(const TForm1& Form)
{
    return Find<TBuildUpDialog>(Form, "BuildUpDialog");
}

// Opens the dialog as the menu does, types the counts and presses Start. Returns the texts of
// the message boxes that came meanwhile; WhileAsked answers the first, else each is closed at
// once without an answer.
QStringList StartSeries(
    TQuietForm& Quiet, const QString& Counts, std::function<void()> WhileAsked = {})
{
    TBoxCounter Boxes(std::move(WhileAsked));
    Quiet.Form.BuildUpSeriesClick();
    Find<QLineEdit>(*Dialog(Quiet.Form), "CountsEdit")->setText(Counts);
    QTest::mouseClick(Find<QPushButton>(*Dialog(Quiet.Form), "StartButton"), Qt::LeftButton);
    return Boxes.Texts;
}

QList<TBuildUpWindow*> StripWindows(const TForm1& Form)
{
    // The window opens from the event loop, after the handler that ended the series.
    QCoreApplication::sendPostedEvents();
    return Form.findChildren<TBuildUpWindow*>();
}

bool Running(const TQuietForm& Quiet)
{
    return Quiet.Form.Experiment().CurrentState().Running;
}

} // namespace

class BuildUpSeriesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallDesignFontSubstitute();
        QVERIFY(Home.isValid());
        UseTemporaryHome(Home);
    }

    void PanelsHoldExactlyTheirCountsArrivals_data()
    {
        QTest::addColumn<int>("Flux");
        QTest::addColumn<QString>("Counts");
        QTest::newRow("flux 10000, the classic counts") << 10000 << "10, 100, 3000, 20000, 70000";
        QTest::newRow("flux 10000, a tick's first, last and next electrons")
            << 10000 << "1, 999, 1000, 1001, 4321";
        QTest::newRow("flux 100, ten a tick") << 100 << "1, 5, 10, 11, 95";
        QTest::newRow("flux 3, one a tick") << 3 << "1, 2, 7";
    }

    // The window ticked as its timer would tick it, beside a twin of the same seed that records
    // the arrivals: each picture is the cleared screen with exactly the first N of them, and the
    // stream stops at the last count, in the middle of its tick: the screen ends as the last
    // picture.
    void PanelsHoldExactlyTheirCountsArrivals()
    {
        QFETCH(int, Flux);
        QFETCH(QString, Counts);
        const std::vector<std::int64_t> Wanted = CountsIn(Counts);
        TQuietForm Quiet(kSeed);
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        SetFlux(Quiet.Form, Flux);
        QCOMPARE(StartSeries(Quiet, Counts), QStringList());
        QVERIFY(Running(Quiet));

        TTwin Twin(Flux);
        Twin.Model.Run();
        const std::int64_t PerTick = TExperiment::PlanTick(Flux).Count;
        const std::int64_t TicksNeeded = (Wanted.back() + PerTick - 1) / PerTick;
        for (std::int64_t Tick = 0; Running(Quiet) && Tick <= TicksNeeded; ++Tick) {
            Quiet.Form.Timer1Timer();
            Twin.Tick();
        }
        QVERIFY(!Running(Quiet));
        QCOMPARE(std::int64_t(Twin.Arrivals.size()), TicksNeeded * PerTick);
        QCOMPARE(Quiet.Form.Tally().Count(), Wanted.back());

        const QList<TBuildUpWindow*> Windows = StripWindows(Quiet.Form);
        QCOMPARE(Windows.size(), 1);
        const std::vector<TPicture>& Panels = Windows.front()->Panels();
        QCOMPARE(Panels.size(), Wanted.size());
        QStringList Captions;
        TReplay Replay(Quiet.Form);
        std::int64_t Painted = 0;
        int WhiteBefore = 0;
        for (std::size_t Index = 0; Index < Panels.size(); ++Index) {
            const std::int64_t N = Wanted[Index];
            QCOMPARE(Panels[Index].Count, N);
            Replay.Paint(std::span(Twin.Arrivals).subspan(Painted, N - Painted));
            Painted = N;
            const int Apart = PixelsApart(Panels[Index].Image, Replay.Screen.Image());
            QVERIFY2(Apart == 0,
                qPrintable(QString("N = %1: %2 pixels differ from the screen after exactly N "
                                   "arrivals")
                               .arg(N)
                               .arg(Apart)));
            const int White = CountPixels(Pixels(Panels[Index].Image), kScreenWhite);
            QVERIFY2(White > WhiteBefore, qPrintable(QString("N = %1").arg(N)));
            WhiteBefore = White;
            Captions.append(QString("N = %1").arg(N));
        }
        QCOMPARE(Windows.front()->Captions(), Captions);

        // Not one electron after the last count, though its tick had more to bring.
        QCOMPARE(PixelsApart(Quiet.Screen(), Replay.Screen.Image()), 0);
        QVERIFY(Windows.front()->isVisible());

        // After the series a tick brings its whole count again.
        Quiet.Click("Run_BTN");
        Quiet.Form.Timer1Timer();
        QCOMPARE(Quiet.Form.Tally().Count(), Wanted.back() + PerTick);
    }

    void StopOrABlankScreenEndsTheSeries_data()
    {
        QTest::addColumn<QString>("Ending");
        QTest::addColumn<int>("TicksBefore"); // at flux 10000, 1000 electrons a tick
        QTest::addColumn<QString>("Taken");
        QTest::newRow("Stop after three counts") << "Stop_BTN" << 5 << "10, 100, 3000";
        QTest::newRow("Stop before the first count") << "Stop_BTN" << 0 << "";
        QTest::newRow("Clear after two counts") << "Clear_BTN" << 1 << "10, 100";
        QTest::newRow("maximised after four counts") << "maximise" << 21 << "10, 100, 3000, 20000";
    }

    // The series is over and its pictures so far open in their window (none when there are
    // none); the stream does as the command does, Stop's dots stay, and counts reached later
    // take no more pictures.
    void StopOrABlankScreenEndsTheSeries()
    {
        QFETCH(QString, Ending);
        QFETCH(int, TicksBefore);
        QFETCH(QString, Taken);
        TQuietForm Quiet(kSeed);
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        SetFlux(Quiet.Form, 10000);
        QCOMPARE(StartSeries(Quiet, BuildUpCountsText(DefaultBuildUpCounts())), QStringList());
        for (int Tick = 0; Tick < TicksBefore; ++Tick)
            Quiet.Form.Timer1Timer();
        QVERIFY(StripWindows(Quiet.Form).isEmpty());
        const QImage Before = Quiet.Screen().copy();

        if (Ending == "maximise")
            Quiet.Form.setWindowState(Qt::WindowMaximized);
        else
            Quiet.Click(Ending.toLatin1().constData());
        const bool Stopped = Ending == "Stop_BTN";
        QCOMPARE(Running(Quiet), !Stopped);
        if (Stopped)
            QCOMPARE(Quiet.Screen(), Before);
        else
            QCOMPARE(Quiet.Form.Tally().Count(), 0);

        const QList<TBuildUpWindow*> Windows = StripWindows(Quiet.Form);
        QCOMPARE(Windows.size(), Taken.isEmpty() ? 0 : 1);
        if (!Taken.isEmpty()) {
            std::vector<std::int64_t> Counts;
            for (const TPicture& Panel : Windows.front()->Panels())
                Counts.push_back(Panel.Count);
            QCOMPARE(Counts, CountsIn(Taken));
        }

        // On past every count: nothing more is taken, and Stop opens nothing again.
        Quiet.Click("Run_BTN");
        for (int Tick = 0; Tick < 71; ++Tick)
            Quiet.Form.Timer1Timer();
        QVERIFY(Quiet.Form.Tally().Count() >= 70000);
        Quiet.Click("Stop_BTN");
        QCOMPARE(StripWindows(Quiet.Form), Windows);
    }

    void StripsAreThePicturesAndTheirInverse_data()
    {
        QTest::addColumn<QString>("Button");
        QTest::addColumn<bool>("Printable");
        QTest::addColumn<QString>("Offered");
        QTest::newRow("Save…") << "SaveStripButton" << false << "velmora-build-up-10-to-7000.png";
        QTest::newRow("Save for printing…")
            << "SavePrintableStripButton" << true << "velmora-build-up-10-to-7000-print.png";
    }

    // Cell by cell, kBuildUpStripGapPx apart on white: the picture exactly, or its exact inverse,
    // above its caption strip, "N = 10" or the readouts when it was taken. The 4001st electron
    // comes in the tick that shows 1 s, while the label still says 0 s.
    void StripsAreThePicturesAndTheirInverse()
    {
        QFETCH(QString, Button);
        QFETCH(bool, Printable);
        QFETCH(QString, Offered);
        TQuietForm Quiet(kSeed);
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        SetFlux(Quiet.Form, 10000);
        QCOMPARE(StartSeries(Quiet, "10, 4001, 7000"), QStringList());
        for (int Tick = 0; Tick < 7; ++Tick)
            Quiet.Form.Timer1Timer();
        const QList<TBuildUpWindow*> Windows = StripWindows(Quiet.Form);
        QCOMPARE(Windows.size(), 1);
        const std::vector<TPicture>& Panels = Windows.front()->Panels();
        QCOMPARE(Panels.size(), std::size_t(3));

        QTemporaryDir Folder;
        const QString Path = Folder.filePath(QStringLiteral("strip.png"));
        TScriptedChooser Chooser(Path);
        QTest::mouseClick(
            Find<QPushButton>(*Windows.front(), Button.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(Chooser.Offered, QDir(PictureFolder()).filePath(Offered));
        const QImage Saved(Path, "PNG");
        QVERIFY(!Saved.isNull());

        const QStringList Readouts {
            "10 electrons · Time = 0 s · Electron flux = 10000 el./s/cm^2 · screen 1 cm²",
            "4001 electrons · Time = 1 s · Electron flux = 10000 el./s/cm^2 · screen 1 cm²",
            "7000 electrons · Time = 1 s · Electron flux = 10000 el./s/cm^2 · screen 1 cm²",
        };
        const QStringList Names { "N = 10", "N = 4001", "N = 7000" };
        QCOMPARE(Saved.text("Software"), QString("Velmora"));
        QCOMPARE(Saved.text("Electrons"), QString("10, 4001, 7000"));
        QCOMPARE(Saved.text("Description"), Readouts.join('\n'));

        const qreal Ratio = Panels.front().Image.devicePixelRatio();
        const int Gap = qRound(kBuildUpStripGapPx * Ratio);
        const QSize Picture = Panels.front().Image.size();
        const QImage Plain = Pixels(Saved);
        QImage Uncovered = Plain;
        int Left = Gap;
        for (int Index = 0; Index < 3; ++Index) {
            QImage Expected = Pixels(Panels[Index].Image);
            if (Printable)
                Expected.invertPixels();
            QCOMPARE(Plain.copy(QRect(QPoint(Left, Gap), Picture)), Expected);
            const QImage Cell
                = Pixels(Printable ? PrintablePicture(Panels[Index].Image, Readouts[Index])
                                   : CaptionedPicture(Panels[Index].Image, Names[Index]));
            const QRect Strip(0, Picture.height(), Cell.width(), Cell.height() - Picture.height());
            QVERIFY(CountPixels(Cell.copy(Strip), kScreenWhite) < Strip.width() * Strip.height());
            QCOMPARE(Plain.copy(Strip.translated(Left, Gap)), Cell.copy(Strip));
            QPainter(&Uncovered).fillRect(QRect(QPoint(Left, Gap), Cell.size()), Qt::white);
            Left += Cell.width() + Gap;
        }
        QCOMPARE(Plain.width(), Left);
        QCOMPARE(Plain.height(), Picture.height() + qRound(28 * Ratio) + 2 * Gap);
        QCOMPARE(CountPixels(Uncovered, kScreenWhite), Plain.width() * Plain.height());
    }

    // A strip that cannot be written is reported as a picture is, and leaves no file.
    void FailedStripSaveShowsTheReason()
    {
#ifdef Q_OS_WIN
        QSKIP("/proc is the Linux kernel's");
#endif
        TQuietForm Quiet(kSeed);
        QCOMPARE(StartSeries(Quiet, "5"), QStringList());
        Quiet.Form.Timer1Timer();
        const QList<TBuildUpWindow*> Windows = StripWindows(Quiet.Form);
        QCOMPARE(Windows.size(), 1);
        TScriptedChooser Chooser("/proc/velmora-strip.png");
        TSeenBox Seen;
        CloseNextMessageBox(Seen);
        QTest::mouseClick(Find<QPushButton>(*Windows.front(), "SaveStripButton"), Qt::LeftButton);
        QCOMPARE(Seen.Text,
            "Could not save the picture as /proc/velmora-strip.png: No such file or directory.");
        QVERIFY(!QFile::exists("/proc/velmora-strip.png"));
    }

    void CountsAreCheckedAtStart_data()
    {
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("Accepted"); // the counts as the series takes them
        QTest::addColumn<QString>("Reason"); // beneath the counts when refused
        QTest::newRow("the classic counts") << "10, 100, 3000, 20000, 70000"
                                            << "10, 100, 3000, 20000, 70000"
                                            << "";
        QTest::newRow("blanks and semicolons, the ends of the range") << " 1 2;3 ,  1000000 "
                                                                      << "1, 2, 3, 1000000"
                                                                      << "";
        QTest::newRow("eight counts") << "1 2 3 4 5 6 7 8"
                                      << "1, 2, 3, 4, 5, 6, 7, 8"
                                      << "";
        QTest::newRow("nothing") << "  "
                                 << ""
                                 << "Enter the electron counts, for example 10, 100, 3000.";
        QTest::newRow("nine counts") << "1 2 3 4 5 6 7 8 9"
                                     << ""
                                     << "A series has at most 8 counts; these are 9.";
        QTest::newRow("a word") << "10, many"
                                << ""
                                << "“many” is not a whole number of electrons.";
        QTest::newRow("a fraction") << "10, 2.5"
                                    << ""
                                    << "“2.5” is not a whole number of electrons.";
        QTest::newRow("zero") << "0, 10"
                              << ""
                              << "Each count must be from 1 to 1000000; 0 is not.";
        QTest::newRow("negative") << "-5, 10"
                                  << ""
                                  << "Each count must be from 1 to 1000000; -5 is not.";
        QTest::newRow("above a million") << "10, 1000001"
                                         << ""
                                         << "Each count must be from 1 to 1000000; 1000001 is not.";
        QTest::newRow("beyond any integer")
            << "99999999999999999999"
            << ""
            << "Each count must be from 1 to 1000000; 99999999999999999999 is not.";
        QTest::newRow("a repeat") << "10, 100, 100"
                                  << ""
                                  << "The counts must rise from left to right, but 100 follows "
                                     "100.";
        QTest::newRow("falling") << "3000, 100"
                                 << ""
                                 << "The counts must rise from left to right, but 100 follows "
                                    "3000.";
    }

    // Refused counts leave the dialog open with the reason until they are edited, and nothing
    // starts; accepted ones close it and the series runs.
    void CountsAreCheckedAtStart()
    {
        QFETCH(QString, Typed);
        QFETCH(QString, Accepted);
        QFETCH(QString, Reason);
        TQuietForm Quiet(kSeed);
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        const QImage Before = Quiet.Screen().copy();
        QCOMPARE(StartSeries(Quiet, Typed), QStringList());
        auto* Problem = Find<QLabel>(*Dialog(Quiet.Form), "CountsProblem");
        const bool Refused = !Reason.isEmpty();
        QCOMPARE(Dialog(Quiet.Form)->isVisible(), Refused);
        QCOMPARE(Problem->isVisible(), Refused);
        QCOMPARE(Running(Quiet), !Refused);
        if (!Refused) {
            QCOMPARE(BuildUpCountsText(Dialog(Quiet.Form)->Counts()), Accepted);
            return;
        }
        QCOMPARE(Problem->text(), Reason);
        QCOMPARE(Quiet.Screen(), Before);
        QTest::keyClick(Find<QLineEdit>(*Dialog(Quiet.Form), "CountsEdit"), Qt::Key_End);
        QTest::keyClick(Find<QLineEdit>(*Dialog(Quiet.Form), "CountsEdit"), Qt::Key_Space);
        QVERIFY(!Problem->isVisible());
    }

    // A count written with a thousands separator is two counts; the note says how to write
    // them. Once the reason shows, the dialog grows: the note keeps every line, above the
    // buttons, a reason of two lines too.
    void RefusedCountsLeaveTheNoteWhole_data()
    {
        QTest::addColumn<QString>("Typed");
        QTest::newRow("a comma between thousands") << "10, 1,000, 3000";
        QTest::newRow("a space between thousands") << "10, 3 000";
        QTest::newRow("a long reason") << "10, 100, 99999999999999999999";
    }

    void RefusedCountsLeaveTheNoteWhole()
    {
        QFETCH(QString, Typed);
        TQuietForm Quiet(kSeed);
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        QCOMPARE(StartSeries(Quiet, Typed), QStringList());
        TBuildUpDialog& Shown = *Dialog(Quiet.Form);
        QVERIFY(QTest::qWaitForWindowExposed(&Shown));
        auto* Problem = Find<QLabel>(Shown, "CountsProblem");
        auto* Note = Find<QLabel>(Shown, "CountsNote");
        QVERIFY(Problem->isVisible());
        QVERIFY(Note->text().contains(QStringLiteral("without thousands separators")));
        QVERIFY2(Note->height() >= Note->heightForWidth(Note->width()),
            qPrintable(QStringLiteral("the note has %1 of the %2 pixels its lines need")
                           .arg(Note->height())
                           .arg(Note->heightForWidth(Note->width()))));
        QVERIFY(Problem->height() >= Problem->heightForWidth(Problem->width()));
        const QWidget* Start = Find<QPushButton>(Shown, "StartButton");
        QVERIFY(Note->geometry().bottom() < Start->mapTo(&Shown, QPoint(0, 0)).y());
        QVERIFY(Shown.rect().contains(QRect(Start->mapTo(&Shown, QPoint(0, 0)), Start->size())));
    }

    void ClearingIsAskedOnlyWithDotsOnTheScreen_data()
    {
        QTest::addColumn<QString>("Before"); // the button pressed first, if any
        QTest::addColumn<QString>("Answer"); // the question's button
        QTest::addColumn<QString>("Question"); // empty when none may come
        QTest::addColumn<bool>("Starts");
        QTest::newRow("blank screen: no question") << ""
                                                   << ""
                                                   << "" << true;
        QTest::newRow("one electron, cleared")
            << "Add1Btn"
            << "ClearAndStartButton"
            << "The screen shows 1 electron. A build-up series starts on a blank screen: clear "
               "it now?"
            << true;
        QTest::newRow("a second's electrons, kept")
            << "StepBtn"
            << "Cancel"
            << "The screen shows 100 electrons. A build-up series starts on a blank screen: "
               "clear it now?"
            << false;
    }

    // Cleared, the series starts as Clear and Run leave the window; kept, nothing changes.
    void ClearingIsAskedOnlyWithDotsOnTheScreen()
    {
        QFETCH(QString, Before);
        QFETCH(QString, Answer);
        QFETCH(QString, Question);
        QFETCH(bool, Starts);
        TQuietForm Quiet(kSeed);
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        if (!Before.isEmpty())
            Quiet.Click(Before.toLatin1().constData());
        const QImage Screen = Quiet.Screen().copy();
        const QString Time = Quiet.Text("Label2");
        const QStringList Asked = StartSeries(Quiet, "10", [&Answer] {
            auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!Box)
                return;
            if (Answer == "Cancel")
                Box->button(QMessageBox::Cancel)->click();
            else if (!Answer.isEmpty())
                Find<QPushButton>(*Box, Answer.toLatin1().constData())->click();
        });
        QCOMPARE(Asked, Question.isEmpty() ? QStringList() : QStringList { Question });
        QCOMPARE(Running(Quiet), Starts);
        if (Starts) {
            QCOMPARE(Quiet.Form.Tally().Count(), 0);
            QCOMPARE(Quiet.Text("Label2"), QString("Time =     0 s"));
            Quiet.Form.Timer1Timer();
            QCOMPARE(StripWindows(Quiet.Form).size(), 1);
        } else {
            QCOMPARE(Quiet.Screen(), Screen);
            QCOMPARE(Quiet.Text("Label2"), Time);
        }
    }

    void ProgressLineFollowsTheSeries_data()
    {
        QTest::addColumn<TBeams>("Beams");
        QTest::addColumn<QString>("Counts");
        QTest::addColumn<int>("Ticks"); // at flux 100, ten electrons emitted a tick
        QTest::addColumn<QString>("Line");
        QTest::newRow("at the start") << TBeams::Both << "10, 100, 3000" << 0
                                      << "Picture 1 of 3, 0 of 10 electrons, about 1 s left";
        QTest::newRow("the first picture taken")
            << TBeams::Both << "10, 100, 3000" << 1
            << "Picture 2 of 3, 10 of 100 electrons, about 1 s left";
        QTest::newRow("the last picture due")
            << TBeams::Both << "10, 100, 3000" << 13
            << "Picture 3 of 3, 130 of 3000 electrons, about 29 s left";
        QTest::newRow("both beams: the whole flux arrives")
            << TBeams::Both << "1000, 2000" << 0
            << "Picture 1 of 2, 0 of 1000 electrons, about 10 s left";
        QTest::newRow("a beam blocked: half of it arrives")
            << TBeams::LeftOnly << "1000, 2000" << 0
            << "Picture 1 of 2, 0 of 1000 electrons, about 20 s left";
    }

    // The line says the picture due, the screen's count against its count and the time it
    // takes at the detected flux; the window stands clear of the main window, and goes with
    // the series.
    void ProgressLineFollowsTheSeries()
    {
        QFETCH(TBeams, Beams);
        QFETCH(QString, Counts);
        QFETCH(int, Ticks);
        QFETCH(QString, Line);
        TQuietForm Quiet(kSeed);
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        TExperimentSetup Setup;
        Setup.Beams = Beams;
        Quiet.Form.ExperimentSetupChosen(Setup);
        QCOMPARE(StartSeries(Quiet, Counts), QStringList());
        auto* Progress = Find<TBuildUpProgress>(Quiet.Form, "BuildUpProgress");
        QVERIFY(Progress->isVisible());
        // Beside the main window, or where the screen has no room for that, over the detection
        // screen, never over the controls.
        const QRect Screen(Find<QWidget>(Quiet.Form, "PaintBox1")->mapToGlobal(QPoint(0, 0)),
            Find<QWidget>(Quiet.Form, "PaintBox1")->size());
        QVERIFY2(!Progress->frameGeometry().intersects(Quiet.Form.frameGeometry())
                || Screen.contains(Progress->frameGeometry()),
            qPrintable(QStringLiteral("%1 %2 %3 %4 over a main window at %5 %6 %7 %8")
                           .arg(Progress->frameGeometry().x())
                           .arg(Progress->frameGeometry().y())
                           .arg(Progress->frameGeometry().width())
                           .arg(Progress->frameGeometry().height())
                           .arg(Quiet.Form.frameGeometry().x())
                           .arg(Quiet.Form.frameGeometry().y())
                           .arg(Quiet.Form.frameGeometry().width())
                           .arg(Quiet.Form.frameGeometry().height())));
        for (int Tick = 0; Tick < Ticks; ++Tick)
            Quiet.Form.Timer1Timer();
        QTRY_COMPARE(Progress->Text(), Line);
        Quiet.Click("Stop_BTN");
        QVERIFY(!Quiet.Form.findChild<TBuildUpProgress*>());
    }

    // Rounded up, in the largest unit that needs at most 99 of it.
    void TimeLeftRoundsUp_data()
    {
        QTest::addColumn<double>("Seconds");
        QTest::addColumn<QString>("Text");
        QTest::newRow("a moment") << 0.001 << "1 s";
        QTest::newRow("none") << 0.0 << "1 s";
        QTest::newRow("a second and a bit") << 1.01 << "2 s";
        QTest::newRow("99 s") << 99.0 << "99 s";
        QTest::newRow("just past 99 s") << 99.5 << "2 min";
        QTest::newRow("99 min") << 5940.0 << "99 min";
        QTest::newRow("just past 99 min") << 5940.5 << "2 h";
        QTest::newRow("70000 electrons at flux 1") << 70000.0 << "20 h";
    }

    void TimeLeftRoundsUp()
    {
        QFETCH(double, Seconds);
        QFETCH(QString, Text);
        QCOMPARE(BuildUpTimeLeft(Seconds), Text);
    }

    // Ctrl+B from the start focus and the screen's menu reach one dialog; Cancel changes nothing.
    void ShortcutAndMenuOpenTheDialog()
    {
        TQuietForm Quiet(kSeed);
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        Quiet.Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Quiet.Form));
        auto* Action = Find<QAction>(Quiet.Form, "BuildUpSeriesAction");
        QVERIFY(Find<QMenu>(Quiet.Form, "ScreenMenu")->actions().contains(Action));
        QTRY_VERIFY(Quiet.Button("Run_BTN")->hasFocus());
        QTest::keySequence(Quiet.Button("Run_BTN"), QKeySequence(Qt::CTRL | Qt::Key_B));
        QTRY_VERIFY(Quiet.Form.findChild<TBuildUpDialog*>() && Dialog(Quiet.Form)->isVisible());
        QCOMPARE(Find<QLineEdit>(*Dialog(Quiet.Form), "CountsEdit")->text(),
            QString("10, 100, 3000, 20000, 70000"));
        Dialog(Quiet.Form)->reject();
        Action->trigger();
        QVERIFY(Dialog(Quiet.Form)->isVisible());
        QCOMPARE(Quiet.Form.findChildren<TBuildUpDialog*>().size(), 1);
        Dialog(Quiet.Form)->reject();
        QVERIFY(!Running(Quiet));
    }

private:
    QTemporaryDir Home;
};

QTEST_MAIN(BuildUpSeriesTest)
#include "BuildUpSeriesTest.moc"
