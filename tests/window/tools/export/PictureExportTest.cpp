// Copying and saving the detection screen's picture: the clipboard and the files hold exactly the
// screen's device pixels, the PNG names its readouts, the printable version is the inverse with
// a caption, a failed save leaves nothing behind, and no save disturbs the running stream. The
// profile's saves share the dialog's folder and the failures.
#include "tools/export/PictureExport.h"
#include "GuiTestSupport.h"
#include "MessageBoxWatcher.h"
#include "ScriptedChooser.h"
#include "base/DesignFont.h"
#include "tools/export/PrintablePicture.h"
#include "tools/profile/ProfileWindow.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

namespace {

// One image format and no pixel ratio, so two pictures compare by their pixels alone.
QImage Pixels(const QImage& Image)
{
    QImage Plain = Image.convertToFormat(QImage::Format_RGB32);
    Plain.setDevicePixelRatio(1);
    return Plain;
}

// Qt's own settings files anywhere under Folder: QtProject.conf and its lock.
QStringList QtSettingsUnder(const QString& Folder)
{
    QStringList Found;
    QDirIterator Files(Folder, { QStringLiteral("QtProject*") },
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (Files.hasNext())
        Found << Files.next();
    return Found;
}

QStringList Entries(const QString& Folder)
{
    return QDir(Folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// An action of the main window, or of its profile window, which it opens for that.
void Trigger(TForm1& Form, const char* Action)
{
    if (!Form.findChild<QAction*>(QLatin1String(Action)))
        ShowIntensityProfile(Form);
    Find<QAction>(Form, Action)->trigger();
}

#ifndef Q_OS_WIN
// Writes beyond Bytes fail as on a full disk, for root too; the signal that would end the
// process is ignored so the write returns its error instead.
struct TFileSizeLimit {
    explicit TFileSizeLimit(rlim_t Bytes)
    {
        getrlimit(RLIMIT_FSIZE, &Saved);
        PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit Limit = Saved;
        Limit.rlim_cur = Bytes;
        setrlimit(RLIMIT_FSIZE, &Limit);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, PreviousHandler);
    }

    rlimit Saved {};
    void (*PreviousHandler)(int) = nullptr;
};
#endif

// The start screen's one-pixel edge, a dot and the black inside, at a device pixel ratio of 2.
QImage HandMadeScreen()
{
    QImage Screen(40, 20, QImage::Format_RGB32);
    Screen.setDevicePixelRatio(2);
    Screen.fill(QColor(239, 239, 239));
    for (int Y = 1; Y < 20; ++Y)
        for (int X = 1; X < 40; ++X)
            Screen.setPixel(X, Y, kScreenBlack);
    Screen.setPixel(10, 10, kScreenWhite);
    Screen.setPixel(11, 10, qRgb(12, 200, 77));
    return Screen;
}

// A name the file system takes (255 bytes at most on Linux), but not with the 7 characters of a
// temporary file's suffix after it.
QString NameWithNoRoomForASuffix()
{
    return QString(250, QLatin1Char('p')) + QStringLiteral(".png");
}

QImage StripBelow(const QImage& Page, int PictureHeight)
{
    return Page.copy(0, PictureHeight, Page.width(), Page.height() - PictureHeight);
}

// The rows of Image that hold dark pixels: the first and one past the last, 0 and 0 for none.
struct TInkRows {
    int Top = 0;
    int End = 0;
};

TInkRows InkRows(const QImage& Image)
{
    TInkRows Ink;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (qGray(Image.pixel(X, Y)) < 128) {
                if (Ink.End == 0)
                    Ink.Top = Y;
                Ink.End = Y + 1;
                break;
            }
    return Ink;
}

} // namespace

class PictureExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallDesignFontSubstitute();
        QVERIFY(Home.isValid());
        // The save dialog's folder comes from HOME; the real one stays out of the tests.
        UseTemporaryHome(Home);
    }

    void CopyPutsTheScreenOnTheClipboard()
    {
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        Quiet.Click("StepBtn");
        Trigger(Quiet.Form, "CopyPictureAction");
        const QImage Copied = QGuiApplication::clipboard()->image();
        // Device resolution: on a scaled screen the copy has more pixels than the layout.
        const qreal Ratio = Quiet.Form.devicePixelRatioF();
        QCOMPARE(Copied.size(), QSize(qRound(777 * Ratio), qRound(409 * Ratio)));
        QCOMPARE(Pixels(Copied), Pixels(Quiet.Screen()));
    }

    void SavedPngIsTheScreenAndNamesItsReadouts()
    {
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        QTemporaryDir Folder;
        const QString Path = Folder.filePath(QStringLiteral("picture.png"));
        TScriptedChooser Chooser(Path);
        Quiet.Click("StepBtn");
        Quiet.Click("Add1Btn");
        Trigger(Quiet.Form, "SavePictureAction");

        QImage Saved(Path, "PNG");
        QVERIFY(!Saved.isNull());
        QCOMPARE(Pixels(Saved), Pixels(Quiet.Screen()));
        QCOMPARE(Saved.text(QStringLiteral("Software")), QString("Velmora"));
        QCOMPARE(Saved.text(QStringLiteral("Electrons")), QString("101"));
        QCOMPARE(Saved.text(QStringLiteral("Time")), QString("Time =     1 s"));
        QCOMPARE(Saved.text(QStringLiteral("Electron flux")),
            QString("Electron flux =   100 el./s/cm^2"));
        QCOMPARE(Saved.text(QStringLiteral("Description")),
            QString("101 electrons · Time = 1 s · Electron flux = 100 el./s/cm^2 · screen 1 cm²"));
        QCOMPARE(Entries(Folder.path()), QStringList { "picture.png" });
    }

    void DialogOffersAPictureNamedByItsCount_data()
    {
        QTest::addColumn<bool>("PicturesFolder");
        QTest::addColumn<QString>("Action");
        QTest::addColumn<int>("AddedElectrons");
        QTest::addColumn<QString>("Offered");
        QTest::newRow("empty screen, Pictures folder")
            << true << "SavePictureAction" << 0 << "Pictures/velmora-0-electrons.png";
        QTest::newRow("one electron")
            << true << "SavePictureAction" << 1 << "Pictures/velmora-1-electron.png";
        QTest::newRow("for printing") << true << "SavePrintablePictureAction" << 2
                                      << "Pictures/velmora-2-electrons-print.png";
        QTest::newRow("no Pictures folder: home")
            << false << "SavePictureAction" << 3 << "velmora-3-electrons.png";
    }

    void DialogOffersAPictureNamedByItsCount()
    {
        QFETCH(bool, PicturesFolder);
        QFETCH(QString, Action);
        QFETCH(int, AddedElectrons);
        QFETCH(QString, Offered);
        const QString Pictures = Home.filePath(QStringLiteral("Pictures"));
        QVERIFY(PicturesFolder ? QDir().mkpath(Pictures) : QDir(Pictures).removeRecursively());
        TQuietForm Quiet;
        for (int I = 0; I < AddedElectrons; ++I)
            Quiet.Click("Add1Btn");
        TScriptedChooser Cancelled { QString() };
        Trigger(Quiet.Form, Action.toLatin1().constData());
        QCOMPARE(Cancelled.Offered, Home.filePath(Offered));
        QVERIFY(Entries(Pictures).isEmpty());
    }

    // Within a window the dialog opens where the last one was answered, for every save
    // command, and a cancelled one leaves that be; a window of its own starts from Pictures.
    void DialogReopensInTheLastFolderOfItsWindow_data()
    {
        QTest::addColumn<QString>("First");
        QTest::addColumn<QString>("Next");
        QTest::addColumn<QString>("Offered"); // the name the next dialog offers
        QTest::newRow("picture, then picture") << "SavePictureAction"
                                               << "SavePictureAction"
                                               << "velmora-100-electrons.png";
        QTest::newRow("picture, then for printing") << "SavePictureAction"
                                                    << "SavePrintablePictureAction"
                                                    << "velmora-100-electrons-print.png";
        QTest::newRow("picture, then the profile's data") << "SavePictureAction"
                                                          << "SaveDataAction"
                                                          << "velmora-profile-100-electrons.csv";
        QTest::newRow("the profile's plot, then picture") << "SavePlotAction"
                                                          << "SavePictureAction"
                                                          << "velmora-100-electrons.png";
    }

    void DialogReopensInTheLastFolderOfItsWindow()
    {
        QFETCH(QString, First);
        QFETCH(QString, Next);
        QFETCH(QString, Offered);
        const QString Pictures = Home.filePath(QStringLiteral("Pictures"));
        QVERIFY(QDir().mkpath(Pictures));
        QTemporaryDir Folder;
        TQuietForm Quiet;
        Quiet.Click("StepBtn");
        {
            TScriptedChooser Saved(Folder.filePath(QStringLiteral("first.png")));
            Trigger(Quiet.Form, First.toLatin1().constData());
            QCOMPARE(QFileInfo(Saved.Offered).absolutePath(), Pictures);
        }
        for (int Time = 0; Time < 2; ++Time) {
            TScriptedChooser Cancelled { QString() };
            Trigger(Quiet.Form, Next.toLatin1().constData());
            QCOMPARE(Cancelled.Offered, QDir(Folder.path()).filePath(Offered));
        }

        TQuietForm Fresh;
        TScriptedChooser Cancelled { QString() };
        Trigger(Fresh.Form, Next.toLatin1().constData());
        QCOMPARE(QFileInfo(Cancelled.Offered).absolutePath(), Pictures);
    }

    // The dialog the user gets: Qt's own, for saving, in the offered folder with the name filled
    // in; accepting it writes the file. It leaves nothing of the folders it showed for the next
    // user of the account: Qt's dialog would keep its history and last folder in QtProject.conf.
    void FileDialogSavesWhereTheUserAccepts()
    {
        QVERIFY(QDir().mkpath(Home.filePath(QStringLiteral("Pictures"))));
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        Quiet.Click("StepBtn");
        const QString Expected
            = Home.filePath(QStringLiteral("Pictures/velmora-100-electrons.png"));
        bool Seen = false;
        bool Native = true;
        QFileDialog::AcceptMode Mode = QFileDialog::AcceptOpen;
        QStringList Selected;
        QTimer::singleShot(0, [&] {
            auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!Dialog)
                return;
            Seen = true;
            Native = !Dialog->testOption(QFileDialog::DontUseNativeDialog);
            Mode = Dialog->acceptMode();
            Selected = Dialog->selectedFiles();
            static_cast<QDialog*>(Dialog)->accept();
        });
        Trigger(Quiet.Form, "SavePictureAction");
        QVERIFY(Seen);
        QVERIFY(!Native);
        QCOMPARE(Mode, QFileDialog::AcceptSave);
        QCOMPARE(Selected, QStringList { Expected });
        QCOMPARE(Pixels(QImage(Expected, "PNG")), Pixels(Quiet.Screen()));
        QVERIFY(QFile::remove(Expected));
        const QStringList Left = QtSettingsUnder(Home.path());
        QString Shown;
        for (const QString& File : Left) {
            QFile Text(File);
            Shown += File + QStringLiteral(":\n")
                + QString::fromUtf8(Text.open(QIODevice::ReadOnly) ? Text.readAll() : QByteArray());
        }
        QVERIFY2(Left.isEmpty(), qPrintable(Shown));
    }

    void PrintableIsTheInverseWithItsCaption()
    {
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        QTemporaryDir Folder;
        const QString Path = Folder.filePath(QStringLiteral("print.png"));
        TScriptedChooser Chooser(Path);
        Quiet.Click("StepBtn");
        Trigger(Quiet.Form, "SavePrintablePictureAction");

        const QImage Saved(Path, "PNG");
        const QImage Screen = Quiet.Screen();
        QImage Inverse = Pixels(Screen);
        Inverse.invertPixels();
        QCOMPARE(Saved.width(), Screen.width());
        QCOMPARE(Pixels(Saved.copy(0, 0, Screen.width(), Screen.height())), Inverse);
        const QString Caption
            = "100 electrons · Time = 1 s · Electron flux = 100 el./s/cm^2 · screen 1 cm²";
        // The caption strip is as many device pixels tall as the screen's pixel ratio makes it.
        QImage Unscaled = Screen.copy();
        Unscaled.setDevicePixelRatio(1);
        const int StripAtRatio1 = PrintablePicture(Unscaled, Caption).height() - Screen.height();
        QVERIFY(StripAtRatio1 > 0);
        QCOMPARE(
            Saved.height(), Screen.height() + qRound(StripAtRatio1 * Screen.devicePixelRatio()));
        QCOMPARE(Pixels(StripBelow(Saved, Screen.height())),
            Pixels(StripBelow(PrintablePicture(Screen, Caption), Screen.height())));
        QCOMPARE(Saved.text(QStringLiteral("Description")), Caption);
    }

    void CaptionReadsAsRunningText_data()
    {
        QTest::addColumn<qint64>("Count");
        QTest::addColumn<QString>("TimeText");
        QTest::addColumn<QString>("FluxText");
        QTest::addColumn<QString>("Caption");
        QTest::newRow("padded readouts")
            << qint64(5000) << "Time =     5 s"
            << "Electron flux =  1000 el./s/cm^2"
            << "5000 electrons · Time = 5 s · Electron flux = 1000 el./s/cm^2 · screen 1 cm²";
        QTest::newRow("the time label before the first tick")
            << qint64(0) << "Time = 0 s"
            << "Electron flux =   100 el./s/cm^2"
            << "0 electrons · Time = 0 s · Electron flux = 100 el./s/cm^2 · screen 1 cm²";
        QTest::newRow("one electron, full fields")
            << qint64(1) << "Time = 100000 s"
            << "Electron flux = 10000 el./s/cm^2"
            << "1 electron · Time = 100000 s · Electron flux = 10000 el./s/cm^2 · screen 1 cm²";
    }

    void CaptionReadsAsRunningText()
    {
        QFETCH(qint64, Count);
        QFETCH(QString, TimeText);
        QFETCH(QString, FluxText);
        QFETCH(QString, Caption);
        QCOMPARE(PrintCaption(Count, TimeText, FluxText), Caption);
    }

    // Every pixel of the picture, grey edge and odd colours included, inverted; the strip below
    // is white but for the caption's black text, and holds nothing without a caption.
    void PrintablePictureInvertsEveryPixel_data()
    {
        QTest::addColumn<QString>("Caption");
        QTest::newRow("with caption") << "7 electrons · Time = 1 s";
        QTest::newRow("no caption") << "";
    }

    void PrintablePictureInvertsEveryPixel()
    {
        QFETCH(QString, Caption);
        const QImage Screen = HandMadeScreen();
        const QImage Page = PrintablePicture(Screen, Caption);
        QCOMPARE(Page.devicePixelRatio(), Screen.devicePixelRatio());
        QCOMPARE(Page.width(), Screen.width());
        for (int Y = 0; Y < Screen.height(); ++Y)
            for (int X = 0; X < Screen.width(); ++X)
                QCOMPARE(Page.pixel(X, Y), Screen.pixel(X, Y) ^ 0x00ffffffu);
        const QImage Strip = StripBelow(Page, Screen.height());
        QVERIFY(!Strip.isNull());
        int Dark = 0;
        for (int Y = 0; Y < Strip.height(); ++Y)
            for (int X = 0; X < Strip.width(); ++X) {
                const QRgb Pixel = Strip.pixel(X, Y);
                QVERIFY(qRed(Pixel) == qGreen(Pixel) && qGreen(Pixel) == qBlue(Pixel));
                Dark += qGray(Pixel) < 128;
            }
        QCOMPARE(Dark > 0, !Caption.isEmpty());
    }

    // At a pixel ratio of R the strip is R times as tall as at 1, and the caption in it is the
    // same one drawn R times as large in the same place: all of it on the page, clear of the
    // strip's edges.
    void CaptionStripScalesWithThePixelRatio_data()
    {
        QTest::addColumn<qreal>("Ratio");
        for (const qreal Ratio : { 1.5, 2.0, 3.0 })
            QTest::newRow(qPrintable(QStringLiteral("ratio %1").arg(Ratio))) << Ratio;
    }

    void CaptionStripScalesWithThePixelRatio()
    {
        // Wide enough for the caption at its full size at every ratio.
        constexpr int kScreenWidthPx = 1200;
        constexpr int kScreenHeightPx = 30;
        QFETCH(qreal, Ratio);
        // A row either way at ratio 1, scaled, and one more: the glyphs are hinted at each size.
        const qreal Tolerance = Ratio + 1;
        const QString Caption = "100 electrons · Time = 1 s · Electron flux = 100 el./s/cm^2";
        QImage Screen(kScreenWidthPx, kScreenHeightPx, QImage::Format_RGB32);
        Screen.fill(kScreenBlack);
        const QImage Plain = PrintablePicture(Screen, Caption);
        const int PlainStrip = Plain.height() - kScreenHeightPx;
        const TInkRows PlainInk = InkRows(StripBelow(Plain, kScreenHeightPx));
        QVERIFY(PlainInk.Top > 0 && PlainInk.End < PlainStrip);

        Screen.setDevicePixelRatio(Ratio);
        const QImage Page = PrintablePicture(Screen, Caption);
        QCOMPARE(Page.width(), kScreenWidthPx);
        QCOMPARE(Page.height(), kScreenHeightPx + qRound(PlainStrip * Ratio));
        const TInkRows Ink = InkRows(StripBelow(Page, kScreenHeightPx));
        const QString Rows = QStringLiteral("ink in rows %1 … %2 of %3, at ratio 1 %4 … %5 of %6")
                                 .arg(Ink.Top)
                                 .arg(Ink.End - 1)
                                 .arg(Page.height() - kScreenHeightPx)
                                 .arg(PlainInk.Top)
                                 .arg(PlainInk.End - 1)
                                 .arg(PlainStrip);
        QVERIFY2(Ink.Top > 0 && Ink.End < Page.height() - kScreenHeightPx, qPrintable(Rows));
        QVERIFY2(qAbs(Ink.Top - PlainInk.Top * Ratio) <= Tolerance, qPrintable(Rows));
        QVERIFY2(qAbs(Ink.End - PlainInk.End * Ratio) <= Tolerance, qPrintable(Rows));
    }

    void FailedSaveShowsTheReasonAndLeavesNoFile_data()
    {
        QTest::addColumn<QString>("Action"); // the save command
        QTest::addColumn<QString>("Saved"); // what the box says could not be saved
        QTest::addColumn<QString>("Target"); // relative to a fresh folder; "blocker" is a file
        QTest::addColumn<QString>("Reason"); // the box's last words, empty for any
        QTest::addColumn<qint64>("FileSizeLimit"); // bytes, 0 for none
        QTest::addColumn<bool>("Replacing"); // an earlier picture is at the target
#ifdef Q_OS_WIN
        QSKIP("the failures are the Linux kernel's: a folder path through a file, /proc, a file "
              "size limit");
#endif
        // The screen's picture, the profile's plot and its CSV table go through the same writer.
        const std::pair<const char*, const char*> Commands[] = { { "SavePictureAction", "picture" },
            { "SavePlotAction", "plot" }, { "SaveDataAction", "data" } };
        for (const auto& [Action, Saved] : Commands) {
            const auto Row = [&](const char* Name) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(Saved, Name)))
                    << QString(Action) << QString(Saved);
            };
            // Root ignores a folder's write bits, so the unwritable places are ones the kernel
            // refuses to everyone: a folder path through a regular file, and /proc.
            Row("folder path through a file") << "blocker/picture.png"
                                              << "Not a directory" << qint64(0) << false;
            Row("no files in /proc") << "/proc/velmora-picture.png"
                                     << "No such file or directory" << qint64(0) << false;
            Row("disk full while writing") << "picture.png"
                                           << "File too large" << qint64(512) << false;
            Row("disk full while replacing a picture") << "picture.png"
                                                       << "File too large" << qint64(512) << true;
            // The file is written to an unnamed file that is named only at the commit: the
            // earlier file holds the target's name, so it goes by that name with a suffix of 7,
            // past the longest the file system takes. Opening and writing work, the commit
            // fails.
            Row("replacing fails at the commit")
                << NameWithNoRoomForASuffix() << "" << qint64(0) << true;
        }
    }

    void FailedSaveShowsTheReasonAndLeavesNoFile()
    {
        QFETCH(QString, Action);
        QFETCH(QString, Saved);
        QFETCH(QString, Target);
        QFETCH(QString, Reason);
        QFETCH(qint64, FileSizeLimit);
        QFETCH(bool, Replacing);
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        Quiet.Click("StepBtn");
        Quiet.Click("Run_BTN");
        QTemporaryDir Folder;
        QFile Blocker(Folder.filePath(QStringLiteral("blocker")));
        QVERIFY(Blocker.open(QIODevice::WriteOnly));
        Blocker.close();
        const QString Path = QDir(Folder.path()).absoluteFilePath(Target);
        const QByteArray Earlier = "an earlier picture";
        QStringList Left { "blocker" };
        if (Replacing) {
            QFile Picture(Path);
            QVERIFY(Picture.open(QIODevice::WriteOnly));
            Picture.write(Earlier);
            Left.append(QFileInfo(Path).fileName());
        }
        if (Target == NameWithNoRoomForASuffix()) {
            QSaveFile Probe(Path);
            if (!Probe.open(QIODevice::WriteOnly))
                QSKIP("this file system names the temporary file as it opens: the save fails "
                      "there, not at its commit");
        }
        const QImage Before = Quiet.Screen().copy();
        const QString TimeBefore = Quiet.Text("Label2");

        TScriptedChooser Chooser(Path);
        TSeenBox Seen;
        CloseNextMessageBox(Seen);
        {
#ifndef Q_OS_WIN
            std::optional<TFileSizeLimit> Limit;
            if (FileSizeLimit > 0)
                Limit.emplace(static_cast<rlim_t>(FileSizeLimit));
#else
            (void)FileSizeLimit;
#endif
            Trigger(Quiet.Form, Action.toLatin1().constData());
        }

        QCOMPARE(Seen.Title, QStringLiteral("Velmora"));
        QVERIFY2(Seen.Text.startsWith("Could not save the " + Saved + " as " + Path + ": "),
            qPrintable(Seen.Text));
        QVERIFY2(Seen.Text.endsWith(Reason + "."), qPrintable(Seen.Text));
        QCOMPARE(Entries(Folder.path()), Left);
        QCOMPARE(QFileInfo(Blocker).size(), 0);
        if (Replacing) {
            QFile Picture(Path);
            QVERIFY(Picture.open(QIODevice::ReadOnly));
            QCOMPARE(Picture.readAll(), Earlier);
        } else {
            QVERIFY(!QFile::exists(Path));
        }
        // Nothing else changed, and the stream is still on.
        QCOMPARE(Quiet.Screen(), Before);
        QCOMPARE(Quiet.Text("Label2"), TimeBefore);
        QCOMPARE(Quiet.Form.Tally().Count(), 100);
        QVERIFY(Quiet.Form.Experiment().CurrentState().Running);
    }

    // The dialog is open for a while, as a user takes it: the ticks go on meanwhile, the timer
    // keeps its interval, and the file is the picture as it was when Save was chosen.
    void SavingWhileRunningKeepsTheClock_data()
    {
        QTest::addColumn<bool>("Writable");
        QTest::newRow("save succeeds") << true;
        QTest::newRow("save fails") << false;
    }

    void SavingWhileRunningKeepsTheClock()
    {
        QFETCH(bool, Writable);
        // The dialog stays open until two ticks have come, or at most this long.
        constexpr int kTicksWhileOpen = 2;
        constexpr int kLongestOpenMs = 5000;
        TForm1 Form(77);
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        auto* Timer1 = Find<QTimer>(Form, "Timer1");
        QTest::mouseClick(Find<QPushButton>(Form, "Run_BTN"), Qt::LeftButton);
        QTRY_VERIFY(Form.Tally().Count() > 0);
        const auto Elapsed = [&] { return Form.Experiment().CurrentState().ElapsedMs; };
        const int Interval = TExperiment::PlanTick(TExperiment::kStartFlux).IntervalMs;

        QTemporaryDir Folder;
        const QString Path = Writable ? Folder.filePath(QStringLiteral("running.png"))
                                      : QStringLiteral("/proc/velmora-running.png");
        QImage Chosen;
        std::int64_t ElapsedAtChoice = 0;
        std::int64_t ElapsedAtAnswer = 0;
        TScriptedChooser Chooser(Path, [&] {
            Chosen = Find<TDetectionScreen>(Form, "PaintBox1")->Image().copy();
            ElapsedAtChoice = Elapsed();
            QElapsedTimer Open;
            Open.start();
            while (Elapsed() < ElapsedAtChoice + kTicksWhileOpen * Interval
                && Open.elapsed() < kLongestOpenMs)
                QTest::qWait(10);
            ElapsedAtAnswer = Elapsed();
        });
        TSeenBox Seen;
        if (!Writable)
            CloseNextMessageBox(Seen);
        Trigger(Form, "SavePictureAction");

        QVERIFY(ElapsedAtAnswer >= ElapsedAtChoice + kTicksWhileOpen * Interval);
        QVERIFY(Timer1->isActive());
        QCOMPARE(Timer1->interval(), Interval);
        QVERIFY(Form.Experiment().CurrentState().Running);
        const auto AfterSave = Elapsed();
        QTRY_VERIFY(Elapsed() > AfterSave);
        QCOMPARE(Seen.Text.isEmpty(), Writable);
        if (Writable) {
            QCOMPARE(Pixels(QImage(Path, "PNG")), Pixels(Chosen));
            QVERIFY(Find<TDetectionScreen>(Form, "PaintBox1")->Image() != Chosen);
        }
    }

private:
    QTemporaryDir Home;
};

QTEST_MAIN(PictureExportTest)
#include "PictureExportTest.moc"
