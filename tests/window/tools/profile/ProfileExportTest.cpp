// The intensity profile's commands: each from its shortcut and from its button by the keyboard
// alone; the plot onto the clipboard and into a PNG as it is painted; its numbers into a CSV that
// a spreadsheet reads as numbers whatever the locale, as they stood when the command was chosen.
#include "tools/profile/ProfileExport.h"
#include "FringePeriod.h"
#include "GuiTestSupport.h"
#include "Profile.h"
#include "ProfiledForm.h"
#include "ScreenGeometry.h"
#include "ScriptedChooser.h"
#include "base/DesignFont.h"
#include "tools/export/PictureExport.h"
#include "tools/profile/ProfileWindow.h"

#include <QAction>
#include <QClipboard>
#include <QLocale>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

const double kScreenWidthMm = TScreenGeometry::WidthMm(777, 409);

// One image format and no pixel ratio, so two pictures compare by their pixels alone.
QImage Pixels(const QImage& Image)
{
    QImage Plain = Image.convertToFormat(QImage::Format_RGB32);
    Plain.setDevicePixelRatio(1);
    return Plain;
}

// A saved CSV file split into its parts.
struct TCsv {
    QStringList Comments; // the "#" lines
    QString Header;
    QList<QStringList> Rows;
};

TCsv ParseCsv(const QString& Text)
{
    TCsv Csv;
    QStringList Lines = Text.split(QLatin1Char('\n'));
    if (Lines.isEmpty() || !Lines.takeLast().isEmpty())
        qFatal("the file does not end with a line end");
    while (!Lines.isEmpty() && Lines.constFirst().startsWith(QLatin1Char('#')))
        Csv.Comments.append(Lines.takeFirst());
    if (!Lines.isEmpty())
        Csv.Header = Lines.takeFirst();
    for (const QString& Line : Lines)
        Csv.Rows.append(Line.split(QLatin1Char(',')));
    return Csv;
}

double Number(const QString& Field)
{
    bool Ok = false;
    const double Value = Field.toDouble(&Ok);
    if (!Ok)
        qFatal("not a number with a decimal point: %s", qPrintable(Field));
    return Value;
}

// Sets the application's default locale for the life of this object.
struct TDefaultLocale {
    explicit TDefaultLocale(const QLocale& Locale) { QLocale::setDefault(Locale); }
    ~TDefaultLocale() { QLocale::setDefault(Saved); }
    QLocale Saved;
};

} // namespace

class ProfileExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallDesignFontSubstitute();
        // A save command the test does not answer itself is cancelled, as no dialog can be.
        ReplaceSavePathChooser([](QWidget*, const QString&, const QString&) { return QString(); });
    }

    void CommandsWorkFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("Action");
        QTest::addColumn<QString>("Button");
        QTest::addColumn<QKeySequence>("Keys");
        QTest::newRow("copy plot, Ctrl+C")
            << "CopyPlotAction"
            << "CopyPlotButton" << QKeySequence(Qt::CTRL | Qt::Key_C);
        QTest::newRow("save plot, Ctrl+S")
            << "SavePlotAction"
            << "SavePlotButton" << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("save data, Ctrl+Shift+S")
            << "SaveDataAction"
            << "SaveDataButton" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    }

    // The shortcut works wherever the focus is in the profile window, Tab brings the focus to
    // the command's button, and Space presses it; the main window's own commands stay untouched.
    void CommandsWorkFromTheKeyboard()
    {
        QFETCH(QString, Action);
        QFETCH(QString, Button);
        QFETCH(QKeySequence, Keys);
        TProfiledForm Profiled;
        Profiled.Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Profiled.Window));
        QSignalSpy Triggered(
            Find<QAction>(*Profiled.Window, Action.toLatin1().constData()), &QAction::triggered);
        QSignalSpy MainCopy(Find<QAction>(Profiled.Form, "CopyPictureAction"), &QAction::triggered);
        QSignalSpy MainSave(Find<QAction>(Profiled.Form, "SavePictureAction"), &QAction::triggered);
        QTRY_VERIFY(Profiled.Window->focusWidget());

        QTest::keySequence(Profiled.Window->focusWidget(), Keys);
        QCOMPARE(Triggered.count(), 1);

        auto* Target = Find<QWidget>(*Profiled.Window, Button.toLatin1().constData());
        for (int Tabs = 0; Tabs < 10 && !Target->hasFocus(); ++Tabs)
            QTest::keyClick(Profiled.Window->focusWidget(), Qt::Key_Tab);
        QVERIFY(Target->hasFocus());
        QTest::keyClick(Target, Qt::Key_Space);
        QCOMPARE(Triggered.count(), 2);
        QCOMPARE(MainCopy.count() + MainSave.count(), 0);
    }

    void PlotLeavesAsPainted_data()
    {
        QTest::addColumn<bool>("Save");
        QTest::newRow("copied to the clipboard") << false;
        QTest::newRow("saved as PNG") << true;
    }

    // The picture is the plot's own pixels, bars and curve included; the PNG names the program,
    // the count, the readouts and the summary line.
    void PlotLeavesAsPainted()
    {
        QFETCH(bool, Save);
        TProfiledForm Profiled;
        Profiled.Click("StepBtn");
        QTemporaryDir Folder;
        const QString Path = Folder.filePath(QStringLiteral("plot.png"));
        TScriptedChooser Chooser(Path);
        Profiled.Trigger(Save ? "SavePlotAction" : "CopyPlotAction");

        const QImage Out = Save ? QImage(Path, "PNG") : QGuiApplication::clipboard()->image();
        QVERIFY(!Out.isNull());
        const QImage Painted = Pixels(Profiled.Plot().grab().toImage());
        QCOMPARE(Pixels(Out), Painted);
        QVERIFY(CountPixels(Painted, TProfilePlot::kHitsColour) > 0);
        QVERIFY(CountPixels(Painted, TProfilePlot::kTheoryColour) > 0);
        if (!Save)
            return;
        QCOMPARE(Chooser.Offered,
            QDir(PictureFolder()).filePath(QStringLiteral("velmora-profile-100-electrons.png")));
        QCOMPARE(Out.text(QStringLiteral("Software")), QString("Velmora"));
        QCOMPARE(Out.text(QStringLiteral("Electrons")), QString("100"));
        QCOMPARE(Out.text(QStringLiteral("Time")), Profiled.Text("Label2"));
        QCOMPARE(Out.text(QStringLiteral("Electron flux")), Profiled.Text("Label3"));
        QCOMPARE(Out.text(QStringLiteral("Description")), Profiled.Window->SummaryText());
    }

    void CommentLinesStayOneCell_data()
    {
        QTest::addColumn<QString>("Visibility");
        QTest::addColumn<QString>("Setup");
        QTest::addColumn<QString>("VisibilityLine");
        QTest::addColumn<QString>("SetupLine");
        QTest::newRow("English") << "visibility 0.79 ± 0.02 (theory 0.80)"
                                 << "right beam blocked: 10 + coherence 0.5: 20"
                                 << "# visibility 0.79 ± 0.02 (theory 0.80)"
                                 << "# setup: right beam blocked: 10 + coherence 0.5: 20";
        QTest::newRow("a decimal comma") << "Sichtbarkeit 0,79 ± 0,02 (Theorie 0,80)"
                                         << "Kohärenz 0,5, zufällige Ankunft"
                                         << "# Sichtbarkeit 0.79 ± 0.02 (Theorie 0.80)"
                                         << "# setup: Kohärenz 0.5; zufällige Ankunft";
    }

    // A comma in a comment line would split it into cells: a language's decimal comma becomes
    // the table's point, any other comma a semicolon.
    void CommentLinesStayOneCell()
    {
        QFETCH(QString, Visibility);
        QFETCH(QString, Setup);
        QFETCH(QString, VisibilityLine);
        QFETCH(QString, SetupLine);
        TProfileSnapshot Profile;
        Profile.Visibility = Visibility;
        Profile.Setup = Setup;
        const TCsv Csv = ParseCsv(ProfileCsv(Profile));
        QVERIFY(Csv.Comments.contains(VisibilityLine));
        QVERIFY2(Csv.Comments.contains(SetupLine), qPrintable(Csv.Comments.join('\n')));
        for (const QString& Line : Csv.Comments)
            QVERIFY2(!Line.contains(','), qPrintable(Line));
    }

    void DataIsTheTallyInNumbers_data()
    {
        QTest::addColumn<int>("Steps");
        QTest::addColumn<int>("Added");
        QTest::addColumn<QString>("Name");
        QTest::addColumn<bool>("ExpectPeriod");
        QTest::newRow("a Step: 100 electrons")
            << 1 << 0 << "velmora-profile-100-electrons.csv" << false;
        QTest::newRow("ten Steps: 1000 electrons, a period")
            << 10 << 0 << "velmora-profile-1000-electrons.csv" << true;
        QTest::newRow("one electron, no visibility yet")
            << 0 << 1 << "velmora-profile-1-electron.csv" << false;
    }

    // Saved in a locale that writes a decimal comma, with a Step while the dialog is open: the
    // file is the tally of the moment of the command, bin by bin, where the bins' own numbers
    // say they lie, with the theory's mean counts, all numbers with a decimal point.
    void DataIsTheTallyInNumbers()
    {
        QFETCH(int, Steps);
        QFETCH(int, Added);
        QFETCH(QString, Name);
        QFETCH(bool, ExpectPeriod);
        const TDefaultLocale German(QLocale(QLocale::German, QLocale::Germany));
        TProfiledForm Profiled;
        for (int I = 0; I < Steps; ++I)
            Profiled.Click("StepBtn");
        for (int I = 0; I < Added; ++I)
            Profiled.Click("Add1Btn");
        const THitTally Chosen = Profiled.Form.Tally();
        const QString Visibility
            = QString::fromStdString(VisibilityText(Chosen.Visibility(TExperiment::kFringeCount)));
        const QString TimeText = Profiled.Text("Label2");
        const QString FluxText = Profiled.Text("Label3");
        const TFringePeriod Measured = TFringePeriodMeter(Chosen.Width()).Measure(Chosen.Columns());
        QCOMPARE(Measured.Detectable(), ExpectPeriod);
        const QString Period = Measured.Detectable()
            ? QString::fromStdString(FringePeriodText(Measured, kScreenWidthMm))
            : QString();
        QTemporaryDir Folder;
        const QString Path = Folder.filePath(QStringLiteral("profile.csv"));
        TScriptedChooser Chooser(Path, [&Profiled] { Profiled.Click("StepBtn"); });
        Profiled.Trigger("SaveDataAction");
        QCOMPARE(Chooser.Offered, QDir(PictureFolder()).filePath(Name));
        QCOMPARE(Profiled.Form.Tally().Count(), Chosen.Count() + 100);

        QFile File(Path);
        QVERIFY(File.open(QIODevice::ReadOnly));
        const QByteArray Bytes = File.readAll();
        QVERIFY(!Bytes.contains('\r'));
        QStringDecoder Utf8(QStringDecoder::Utf8);
        const QString Text = Utf8(Bytes);
        QVERIFY(!Utf8.hasError());
        const TCsv Csv = ParseCsv(Text);

        QCOMPARE(Csv.Comments.value(0), QStringLiteral("# Velmora intensity profile"));
        QCOMPARE(Csv.Comments.value(1), QStringLiteral("# electrons: %1").arg(Chosen.Count()));
        QCOMPARE(Csv.Comments.value(2), QStringLiteral("# ") + Visibility);
        // The period's line where the plot shows one, as the model words it.
        int Next = 3;
        if (!Period.isEmpty())
            QCOMPARE(Csv.Comments.value(Next++), QStringLiteral("# ") + Period);
        QCOMPARE(Csv.Comments.value(Next++), QStringLiteral("# ") + TimeText);
        QCOMPARE(Csv.Comments.value(Next++), QStringLiteral("# ") + FluxText);
        QCOMPARE(Csv.Header,
            QStringLiteral(
                "bin_centre_mm,bin_width_mm,count,theory,electrons_per_mm,electrons_per_mm_error"));

        const std::vector<TProfileBin> Bins = MakeProfile(Chosen, TExperiment::kFringeCount);
        QCOMPARE(Csv.Rows.size(), static_cast<qsizetype>(Bins.size()));
        const double MmPerColumn = kScreenWidthMm / Chosen.Width();
        // Centres and widths at four decimals put an edge off by up to 0.75e-4 mm, so neighbours
        // by 1.5e-4.
        constexpr double kRounding = 2e-4;
        double Edge = 0;
        std::int64_t Counted = 0;
        double Theory = 0;
        for (qsizetype I = 0; I < Csv.Rows.size(); ++I) {
            const QStringList& Row = Csv.Rows[I];
            QCOMPARE(Row.size(), 6);
            const double Left = Number(Row[0]) - Number(Row[1]) / 2;
            const double Right = Number(Row[0]) + Number(Row[1]) / 2;
            QVERIFY2(std::abs(Left - Edge) < kRounding, qPrintable(Row.join(',')));
            // The hits of the columns whose X lies in the bin, the screen's right edge in the
            // last one.
            std::int64_t InBin = 0;
            for (std::size_t Column = 0; Column < Chosen.Columns().size(); ++Column) {
                const double X = Column * MmPerColumn;
                if (X >= Left && (X < Right || I == Csv.Rows.size() - 1))
                    InBin += Chosen.Columns()[Column];
            }
            bool Whole = false;
            QCOMPARE(Row[2].toLongLong(&Whole), InBin);
            QVERIFY(Whole);
            QVERIFY2(std::abs(Number(Row[3]) - Bins[static_cast<std::size_t>(I)].Expected) <= 5e-4,
                qPrintable(Row.join(',')));
            // Electrons per mm over the bin's width as written, and its √N error: to the
            // rounding of the width's four decimals and the value's three.
            const double Width = Number(Row[1]);
            const double PerMm = static_cast<double>(InBin) / Width;
            QVERIFY2(std::abs(Number(Row[4]) - PerMm) <= 5e-4 + PerMm * 1e-4 / Width,
                qPrintable(Row.join(',')));
            const double Error = std::sqrt(static_cast<double>(InBin)) / Width;
            QVERIFY2(std::abs(Number(Row[5]) - Error) <= 5e-4 + Error * 1e-4 / Width,
                qPrintable(Row.join(',')));
            Edge = Right;
            Counted += InBin;
            Theory += Number(Row[3]);
        }
        QVERIFY(std::abs(Edge - kScreenWidthMm) < kRounding);
        QCOMPARE(Counted, Chosen.Count());
        QVERIFY2(std::abs(Theory - static_cast<double>(Chosen.Count())) <= Csv.Rows.size() * 5e-4,
            qPrintable(QString::number(Theory, 'f', 6)));
    }

    // The students' table from the plot's menu: the counts, the bins and the screen, without
    // the measured visibility or period, the theory or the setup, whose fringe count gives the
    // period away; the columns that stay keep their names.
    void StudentDataLeavesTheAnswersOut()
    {
        TProfiledForm Profiled;
        SetFlux(Profiled.Form, 1000);
        Profiled.Form.ExperimentSetupChosen({ .FringeCount = 6 });
        Profiled.Click("StepBtn");
        QAction* Students = Find<QAction>(*Profiled.Window, "SaveStudentDataAction");
        QVERIFY(Profiled.Plot().actions().contains(Students));
        QTRY_VERIFY(!Profiled.Window->PeriodText().isEmpty());

        QTemporaryDir Folder;
        const QString Full = Folder.filePath(QStringLiteral("full.csv"));
        const QString ForStudents = Folder.filePath(QStringLiteral("students.csv"));
        {
            TScriptedChooser Chooser(Full);
            Profiled.Trigger("SaveDataAction");
        }
        {
            TScriptedChooser Chooser(ForStudents);
            Students->trigger();
        }
        const auto Read = [](const QString& Path) {
            QFile File(Path);
            if (!File.open(QIODevice::ReadOnly))
                qFatal("no file at %s", qPrintable(Path));
            return ParseCsv(QString::fromUtf8(File.readAll()));
        };
        const TCsv All = Read(Full);
        const TCsv Sheet = Read(ForStudents);
        const QString Answers[] = { Profiled.Window->PeriodText(), QStringLiteral("visibility"),
            QStringLiteral("6 fringes"), QStringLiteral("theory") };
        for (const QString& Answer : Answers) {
            QVERIFY2(All.Comments.join('\n').contains(Answer), qPrintable(Answer));
            QVERIFY2(!Sheet.Comments.join('\n').contains(Answer), qPrintable(Answer));
        }
        QCOMPARE(Sheet.Header,
            QStringLiteral(
                "bin_centre_mm,bin_width_mm,count,electrons_per_mm,electrons_per_mm_error"));
        QCOMPARE(Sheet.Rows.size(), All.Rows.size());
        for (qsizetype I = 0; I < Sheet.Rows.size(); ++I) {
            const QStringList& Row = All.Rows[I];
            QCOMPARE(Sheet.Rows[I], (QStringList { Row[0], Row[1], Row[2], Row[4], Row[5] }));
        }
        for (const QString& Line :
            { QStringLiteral("# electrons: %1").arg(Profiled.Form.Tally().Count()),
                QStringLiteral("# ") + Profiled.Text("Label2") })
            QVERIFY2(Sheet.Comments.contains(Line), qPrintable(Line));
    }
};

QTEST_MAIN(ProfileExportTest)
#include "ProfileExportTest.moc"
