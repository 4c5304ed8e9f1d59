// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a language: from the system's languages, from the screen menu at once while the
// experiment runs on untouched, kept in the settings file for the next start, and the system's
// again, without a word, where that file is missing, unreadable or corrupt; keeping the choice
// never holds the window.
#include "GuiTestSupport.h"
#include "Watchdog.h"
#include "base/DesignFont.h"
#include "base/Translations.h"
#include "tools/buildup/BuildUpSeries.h"
#include "tools/buildup/BuildUpWindow.h"
#include "tools/profile/ProfilePlot.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

Q_DECLARE_METATYPE(TBeams)

namespace {

const QString kTranslations = QStringLiteral(VELMORA_QM_DIR);

QMenu* LanguageMenu(const TForm1& Form)
{
    return Find<QMenu>(*Find<QMenu>(Form, "ScreenMenu"), "LanguageMenu");
}

QAction* LanguageItem(const TForm1& Form, const QString& Code)
{
    for (QAction* Action : LanguageMenu(Form)->actions())
        if (Action->isCheckable() && Action->data().toString() == Code)
            return Action;
    qFatal("no language %s in the menu", qPrintable(Code));
}

// Everything of the window a user sees or hears, one line each.
QStringList WindowTexts(const TForm1& Form)
{
    QStringList Texts { Form.windowTitle() };
    for (const QWidget* Widget : Form.findChildren<QWidget*>()) {
        Texts << Widget->objectName() + QStringLiteral(": ") + Widget->accessibleName() + " | "
                + Widget->accessibleDescription() + " | " + Widget->toolTip();
        if (const auto* Label = qobject_cast<const QLabel*>(Widget))
            Texts << Label->text();
        if (const auto* Button = qobject_cast<const QAbstractButton*>(Widget))
            Texts << Button->text();
    }
    for (const QAction* Action : Form.findChildren<QAction*>())
        Texts << Action->objectName() + QStringLiteral(": ") + Action->text();
    for (const QMenu* Menu : Form.findChildren<QMenu*>())
        Texts << Menu->objectName() + QStringLiteral(": ") + Menu->title();
    return Texts;
}

// The texts of a tool window: its title, its controls' texts and names, its combo boxes' items.
QStringList ToolWindowTexts(const QWidget& Window)
{
    QStringList Texts { Window.windowTitle() };
    for (const QWidget* Widget : Window.findChildren<QWidget*>()) {
        if (!Widget->accessibleName().isEmpty() || !Widget->accessibleDescription().isEmpty())
            Texts << Widget->accessibleName() + " | " + Widget->accessibleDescription();
        if (const auto* Label = qobject_cast<const QLabel*>(Widget))
            Texts << Label->text();
        if (const auto* Button = qobject_cast<const QAbstractButton*>(Widget))
            Texts << Button->text();
        if (const auto* Box = qobject_cast<const QGroupBox*>(Widget))
            Texts << Box->title();
        if (const auto* Choices = qobject_cast<const QComboBox*>(Widget))
            for (int Index = 0; Index < Choices->count(); ++Index)
                Texts << Choices->itemText(Index);
        if (const auto* Text = qobject_cast<const QTextBrowser*>(Widget))
            Texts << Text->toPlainText();
    }
    return Texts;
}

// Far above the fraction of a second a start or a switch takes, even beside a loaded machine's
// other work: past it the test ends as hung.
constexpr std::chrono::seconds kHungAfter { 5 };

// A settings file of Megabytes of lines, each a setting of its own, after a choice of French.
void WriteHugeSettings(const QString& Path, int Megabytes)
{
    QByteArray Chunk;
    for (int Line = 0; Chunk.size() < 1024 * 1024; ++Line)
        Chunk += "key" + QByteArray::number(Line) + "=some value\n";
    QFile File(Path);
    QVERIFY(File.open(QIODevice::WriteOnly));
    QVERIFY(File.write("[General]\nlanguage=fr\n") > 0);
    for (int Written = 0; Written < Megabytes; ++Written)
        QCOMPARE(File.write(Chunk), Chunk.size());
}

// Counts the paint events that reach a widget.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget& Target) { Target.installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        Count += Event->type() == QEvent::Paint;
        return false;
    }
};

bool AnyMessageBoxShown()
{
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(Window) && Window->isVisible())
            return true;
    return false;
}

} // namespace

class LanguageSwitchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallDesignFontSubstitute();
        QVERIFY(Folder.isValid());
    }

    void init() { SettingsFile = Folder.filePath(QStringLiteral("%1.ini").arg(++Files)); }
    void cleanup() { RemoveProgramTranslations(); }

    void SystemLanguagesChooseTheFirstThereIs_data()
    {
        QTest::addColumn<QStringList>("System");
        QTest::addColumn<QStringList>("Codes");
        QTest::addColumn<QString>("Chosen");
        const QStringList Codes { "en", "de", "pt_BR", "fr" };
        QTest::newRow("exact") << QStringList { "de" } << Codes << "de";
        QTest::newRow("by language") << QStringList { "de-AT", "fr-FR" } << Codes << "de";
        QTest::newRow("country kept") << QStringList { "pt-BR" } << Codes << "pt_BR";
        QTest::newRow("other country") << QStringList { "pt-PT" } << Codes << "pt_BR";
        QTest::newRow("first missing") << QStringList { "ja-JP", "fr-CA" } << Codes << "fr";
        QTest::newRow("English first") << QStringList { "en-GB", "de-DE" } << Codes << "en";
        QTest::newRow("none there") << QStringList { "ja", "zh-CN" } << Codes << "en";
        QTest::newRow("C locale") << QStringList { "C" } << Codes << "en";
        QTest::newRow("nothing") << QStringList {} << Codes << "en";
    }

    void SystemLanguagesChooseTheFirstThereIs()
    {
        QFETCH(QStringList, System);
        QFETCH(QStringList, Codes);
        QFETCH(QString, Chosen);
        QCOMPARE(TTranslations::Match(System, Codes), Chosen);
    }

    // Run by CTest also with LANGUAGE=de_AT:fr, where the system's language is German.
    void StartsInTheSystemsLanguage()
    {
        const QString Expected = qEnvironmentVariable("VELMORA_EXPECTED_LANGUAGE", "en");
        TTranslations* Languages = InstallProgramTranslations({ kTranslations }, SettingsFile);
        QCOMPARE(Languages->Chosen(), QString());
        QCOMPARE(Languages->Current(), Expected);
        TQuietForm Quiet;
        QCOMPARE(
            Quiet.Text("Label2"), Expected == "de" ? QString("Zeit = 0 s") : QString("Time = 0 s"));
    }

    void MenuListsTheLanguagesByTheirOwnNames()
    {
        InstallProgramTranslations({ kTranslations }, SettingsFile);
        TQuietForm Quiet;
        QStringList Names;
        for (const QAction* Action : LanguageMenu(Quiet.Form)->actions())
            if (Action->isCheckable())
                Names << Action->text() + (Action->isChecked() ? QStringLiteral(" *") : QString());
        QVERIFY2(Names.size() >= 3, qPrintable(Names.join(", ")));
        QCOMPARE(Names.mid(0, 2), (QStringList { "&System language *", "English" }));
        // Each language by the name its speakers give it, without a country where the
        // translation is for all of them.
        for (const char* Name :
            { "Deutsch", "Español", "Français", "Nederlands", "Ελληνικά", "Português (Brasil)" })
            QVERIFY2(Names.contains(QString::fromUtf8(Name)), qPrintable(Names.join(", ")));
        QCOMPARE(LanguageMenu(Quiet.Form)->title(), QString("&Language"));
    }

    // The clock, the dots, the flux, the running stream and its timer go on as they were; every
    // text changes at once, and back in English each is as it was.
    void SwitchingLiveKeepsTheExperiment()
    {
        InstallProgramTranslations({ kTranslations }, SettingsFile);
        TQuietForm Quiet;
        TForm1& Form = Quiet.Form;
        SetFlux(Form, 1000);
        Quiet.Click("Run_BTN");
        for (int Tick = 0; Tick < 7; ++Tick)
            Form.Timer1Timer();
        const QStringList English = WindowTexts(Form);
        const QImage Before = Quiet.Screen().copy();
        const auto State = Form.Experiment().CurrentState();
        const auto Dots = Form.Tally().Count();
        auto* Timer = Find<QTimer>(Form, "Timer1");
        QVERIFY(Timer->isActive());
        QVERIFY(Dots > 0);

        LanguageItem(Form, "de")->trigger();
        QTRY_COMPARE(Quiet.Text("Label2"), QString("Zeit =     1 s"));
        QCOMPARE(Quiet.Text("Label3"), QString("Fluss =  1000 Elektronen/(s·cm²)"));
        QCOMPARE(Quiet.Button("Run_BTN")->text(), QString("Start"));
        QCOMPARE(Quiet.Button("Clear_BTN")->text(), QString("Leeren"));
        QCOMPARE(Find<QWidget>(Form, "PaintBox1")->toolTip(),
            QStringLiteral("%1 Elektronen auf dem Schirm").arg(Dots));
        QCOMPARE(Find<QWidget>(Form, "Label2")->accessibleName(), QString("Zeit: 1 Sekunde"));
        QVERIFY(LanguageItem(Form, "de")->isChecked());
        QCOMPARE(LanguageMenu(Form)->title(), QString("S&prache (Language)"));
        // Qt's own texts follow.
        QDialogButtonBox Buttons(QDialogButtonBox::Cancel);
        QCOMPARE(Buttons.button(QDialogButtonBox::Cancel)->text(), QString("Abbrechen"));

        QCOMPARE(Quiet.Screen(), Before);
        QCOMPARE(Form.Tally().Count(), Dots);
        QCOMPARE(Form.Experiment().CurrentState().ElapsedMs, State.ElapsedMs);
        QCOMPARE(Form.Experiment().CurrentState().Flux, State.Flux);
        QVERIFY(Form.Experiment().CurrentState().Running);
        QVERIFY(Timer->isActive());

        LanguageItem(Form, "en")->trigger();
        QTRY_COMPARE(Quiet.Text("Label2"), QString("Time =     1 s"));
        QCOMPARE(WindowTexts(Form), English);
        QCOMPARE(Quiet.Screen(), Before);

        // The readouts go on in the new language.
        LanguageItem(Form, "de")->trigger();
        QTRY_COMPARE(Quiet.Text("Label2"), QString("Zeit =     1 s"));
        for (int Tick = 0; Tick < 5; ++Tick)
            Form.Timer1Timer();
        QCOMPARE(Quiet.Text("Label2"), QString("Zeit =     1 s"));
        Quiet.Click("StepBtn");
        QCOMPARE(Quiet.Text("Label2"), QString("Zeit =     2 s"));
        QCOMPARE(Find<QWidget>(Form, "Label2")->accessibleName(), QString("Zeit: 2 Sekunden"));
    }

    void TheTimeLabelKeepsTheClock_data()
    {
        QTest::addColumn<QStringList>("Buttons");
        QTest::addColumn<QString>("Time");
        QTest::newRow("nothing yet") << QStringList {} << "Zeit = 0 s";
        QTest::newRow("Add 1 el.") << QStringList { "Add1Btn" } << "Zeit = 0 s";
        QTest::newRow("a Step") << QStringList { "StepBtn" } << "Zeit =     1 s";
        QTest::newRow("two Steps") << QStringList { "StepBtn", "StepBtn" } << "Zeit =     2 s";
        QTest::newRow("a Step, then Clear")
            << QStringList { "StepBtn", "Clear_BTN" } << "Zeit =     0 s";
    }

    // Whatever moved the clock (a Step as well as the stream's ticks), the new language shows
    // the time the clock stands at; before anything did, the label as at the start.
    void TheTimeLabelKeepsTheClock()
    {
        QFETCH(QStringList, Buttons);
        QFETCH(QString, Time);
        InstallProgramTranslations({ kTranslations }, SettingsFile);
        TQuietForm Quiet;
        for (const QString& Button : Buttons)
            Quiet.Click(Button.toLatin1().constData());
        const QString English = Quiet.Text("Label2");
        LanguageItem(Quiet.Form, "de")->trigger();
        QTRY_COMPARE(Quiet.Text("Label2"), Time);
        LanguageItem(Quiet.Form, "en")->trigger();
        QTRY_COMPARE(Quiet.Text("Label2"), English);
    }

    // The teacher's windows that are open follow a new language at once, keeping what they show.
    void OpenToolWindowsFollow()
    {
        InstallProgramTranslations({ kTranslations }, SettingsFile);
        TQuietForm Quiet;
        TForm1& Form = Quiet.Form;
        Form.ExperimentSetupClick();
        auto* Voltage = Find<QComboBox>(*Find<QWidget>(Form, "SetupPanel"), "VoltageCombo");
        Voltage->setCurrentIndex(Voltage->count() - 1);
        Form.IntensityProfileClick();
        Form.HelpClick();
        const QStringList Names { "SetupPanel", "ProfileWindow", "HelpDialog" };
        QList<QWidget*> Windows;
        for (const QString& Name : Names)
            Windows << Find<QWidget>(Form, qPrintable(Name));
        const auto Setup = Form.Experiment().Setup();
        QList<QStringList> English;
        for (const QWidget* Window : Windows)
            English << ToolWindowTexts(*Window);

        LanguageItem(Form, "de")->trigger();
        QTRY_VERIFY(Windows[0]->windowTitle() != English[0].front());
        for (int Index = 0; Index < Windows.size(); ++Index) {
            const QStringList German = ToolWindowTexts(*Windows[Index]);
            for (int Line = 0; Line < German.size(); ++Line)
                if (!English[Index][Line].trimmed().isEmpty())
                    QVERIFY2(German[Line] != English[Index][Line],
                        qPrintable(Names[Index] + ": still English: " + German[Line]));
        }
        QVERIFY(Form.Experiment().Setup() == Setup);
        QCOMPARE(Voltage->currentIndex(), Voltage->count() - 1);

        LanguageItem(Form, "en")->trigger();
        QTRY_COMPARE(Windows[0]->windowTitle(), English[0].front());
        for (int Index = 0; Index < Windows.size(); ++Index)
            QCOMPARE(ToolWindowTexts(*Windows[Index]).join("\n"), English[Index].join("\n"));
    }

    void TheReferenceLegendFollows_data()
    {
        QTest::addColumn<QString>("Code");
        QTest::addColumn<TBeams>("Beams");
        QTest::addColumn<QString>("Kept");
        QTest::addColumn<QString>("Scaled");
        QTest::newRow("de") << "de" << TBeams::Both << "Referenz: 1000 Elektronen"
                            << "Referenz: 1000 Elektronen, skaliert auf 2000 Elektronen";
        QTest::newRow("es") << "es" << TBeams::Both << "referencia: 1000 electrones"
                            << "referencia: 1000 electrones, escalada a 2000 electrones";
        QTest::newRow("de, its setup")
            << "de" << TBeams::BothMarked << "Referenz: 1000 Elektronen, Weg markiert"
            << "Referenz: 1000 Elektronen, skaliert auf 2000 "
               "Elektronen, Weg markiert";
        QTest::newRow("es, its setup")
            << "es" << TBeams::BothMarked << "referencia: 1000 electrones, camino marcado"
            << "referencia: 1000 electrones, escalada a 2000 "
               "electrones, camino marcado";
    }

    // Kept in English or in the language itself, the outline's name in the legend is in the
    // language in effect: its count, the count it is drawn for and its setup.
    void TheReferenceLegendFollows()
    {
        QFETCH(QString, Code);
        QFETCH(TBeams, Beams);
        QFETCH(QString, Kept);
        QFETCH(QString, Scaled);
        InstallProgramTranslations({ kTranslations }, SettingsFile);
        for (const bool KeptInEnglish : { true, false }) {
            ProgramTranslations()->Choose(KeptInEnglish ? QStringLiteral("en") : Code);
            TQuietForm Quiet;
            SetFlux(Quiet.Form, 1000);
            Quiet.Form.ExperimentSetupChosen({ .Beams = Beams });
            Quiet.Click("StepBtn");
            Quiet.Form.IntensityProfileClick();
            auto* Window = Find<QWidget>(Quiet.Form, "ProfileWindow");
            auto* Plot = Find<TProfilePlot>(*Window, "ProfilePlot");
            QTest::mouseClick(Find<QPushButton>(*Window, "ReferenceButton"), Qt::LeftButton);
            ProgramTranslations()->Choose(Code);
            QTRY_COMPARE(Plot->ReferenceLegend(), Kept);
            Quiet.Form.ExperimentSetupChosen({ .Beams = Beams });
            Quiet.Click("StepBtn");
            QTRY_COMPARE(Plot->ReferenceLegend(), Scaled);
        }
    }

    // A reason shown for refused counts stays, in the new language.
    void TheSeriesReasonFollows()
    {
        InstallProgramTranslations({ kTranslations }, SettingsFile);
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        TBuildUpDialog* Dialog
            = ShowBuildUpDialog(Quiet.Form, [](std::vector<std::int64_t>, TPictureLook) {});
        QVERIFY(QTest::qWaitForWindowExposed(Dialog));
        Find<QLineEdit>(*Dialog, "CountsEdit")->setText(QStringLiteral("10, zehn"));
        QTest::mouseClick(Find<QPushButton>(*Dialog, "StartButton"), Qt::LeftButton);
        auto* Problem = Find<QLabel>(*Dialog, "CountsProblem");
        QCOMPARE(Problem->text(), QString("“zehn” is not a whole number of electrons."));
        LanguageItem(Quiet.Form, "de")->trigger();
        QTRY_COMPARE(Problem->text(), ParseBuildUpCounts(QStringLiteral("10, zehn")).Error);
        QVERIFY(Problem->text() != QString("“zehn” is not a whole number of electrons."));
        QVERIFY(Problem->isVisible());
        QCOMPARE(Find<QLineEdit>(*Dialog, "CountsEdit")->accessibleDescription(), Problem->text());
    }

    void TheChoiceIsKeptForTheNextStart()
    {
        InstallProgramTranslations({ kTranslations }, SettingsFile)->Choose("de");
        TTranslations Next({ kTranslations }, SettingsFile);
        QCOMPARE(Next.Chosen(), QString("de"));
        Next.Start();
        QCOMPARE(Next.Current(), QString("de"));
        // Back to the system's: the choice is gone from the file.
        ProgramTranslations()->Choose(QString());
        QCOMPARE(TTranslations({ kTranslations }, SettingsFile).Chosen(), QString());
    }

    void UnusableSettingsMeanTheSystemsLanguage_data()
    {
        QTest::addColumn<QByteArray>("Contents");
        QTest::addColumn<bool>("Folder");
        QTest::addColumn<bool>("Rewritable");
        QTest::newRow("missing") << QByteArray() << false << true;
        QTest::newRow("a folder") << QByteArray() << true << false;
        // The one format error Qt 6.4 reports, and only to the first reader of the file.
        QTest::newRow("section unclosed")
            << QByteArray("[General\nlanguage=fr\nother=1\n") << false << true;
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe[\x01language=\xc3\x28\n\x00", 14)
                                << false << true;
        QTest::newRow("no key") << QByteArray("[General]\nother=1\n") << false << true;
        QTest::newRow("unknown language")
            << QByteArray("[General]\nlanguage=xx\n") << false << true;
        QTest::newRow("not a string")
            << QByteArray("[General]\nlanguage=@Variant(\\0\\0\\0\\x7f)\n") << false << true;
        QTest::newRow("empty") << QByteArray("") << false << true;
    }

    void UnusableSettingsMeanTheSystemsLanguage()
    {
        QFETCH(QByteArray, Contents);
        QFETCH(bool, Folder);
        QFETCH(bool, Rewritable);
        if (Folder) {
            QVERIFY(QDir().mkpath(SettingsFile));
        } else if (QTest::currentDataTag() != QByteArray("missing")) {
            QFile File(SettingsFile);
            QVERIFY(File.open(QIODevice::WriteOnly));
            File.write(Contents);
        }
        TTranslations* Languages = InstallProgramTranslations({ kTranslations }, SettingsFile);
        QCOMPARE(Languages->Chosen(), QString());
        QCOMPARE(Languages->Current(), QString("en"));
        TQuietForm Quiet;
        QCOMPARE(Quiet.Text("Label2"), QString("Time = 0 s"));
        QVERIFY(!AnyMessageBoxShown());
        // A choice still takes effect; the file keeps it where it can be written.
        Languages->Choose("de");
        QTRY_COMPARE(Quiet.Text("Label2"), QString("Zeit = 0 s"));
        QVERIFY(!AnyMessageBoxShown());
        QCOMPARE(TTranslations({ kTranslations }, SettingsFile).Chosen(),
            Rewritable ? QString("de") : QString());
        // A file with a format error is replaced, though Qt told only its first reader.
        if (QTest::currentDataTag() == QByteArray("section unclosed")) {
            QFile File(SettingsFile);
            QVERIFY(File.open(QIODevice::ReadOnly));
            QCOMPARE(File.readAll(), QByteArray("[General]\nlanguage=de\n"));
        }
    }

    void KeepingTheChoiceNeverHoldsTheWindow_data()
    {
        QTest::addColumn<bool>("LockFolder"); // else a settings file of 100 MB
        QTest::addColumn<bool>("Kept");
        QTest::newRow("a folder for a lock") << true << false;
        QTest::newRow("a file of 100 MB") << false << true;
    }

    // A lock that cannot be removed, where Qt's own writing waits for good, and a file far too
    // large to be the program's, which Qt would read and rewrite whole: the start and the switch
    // each come back (the watchdog ends the test if not), the file of 100 MB is not read, the
    // window paints on, and the choice is kept where the file can be written.
    void KeepingTheChoiceNeverHoldsTheWindow()
    {
        QFETCH(bool, LockFolder);
        QFETCH(bool, Kept);
        if (LockFolder)
            QVERIFY(QDir().mkpath(SettingsFile + QStringLiteral(".lock")));
        else
            WriteHugeSettings(SettingsFile, 100);
        const QByteArray Row = QTest::currentDataTag();
        QElapsedTimer Clock;
        Clock.start();
        TTranslations* Languages = nullptr;
        {
            const TWatchdog Bound("the start with " + Row.toStdString(), kHungAfter);
            Languages = InstallProgramTranslations({ kTranslations }, SettingsFile);
        }
        const qint64 StartMs = Clock.restart();
        QCOMPARE(Languages->Chosen(), QString());
        QCOMPARE(Languages->Current(), QString("en"));

        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        TPaintCounter Paints(*Find<QWidget>(Quiet.Form, "PaintBox1"));
        Clock.restart();
        {
            const TWatchdog Bound("the switch with " + Row.toStdString(), kHungAfter);
            Languages->Choose("de");
        }
        const qint64 SwitchMs = Clock.elapsed();
        qInfo("%s: start %lld ms, switch %lld ms", Row.constData(), StartMs, SwitchMs);
        QTRY_COMPARE(Quiet.Text("Label2"), QString("Zeit = 0 s"));
        const int Before = Paints.Count;
        Quiet.Click("StepBtn");
        QTRY_VERIFY(Paints.Count > Before);
        QCOMPARE(Quiet.Text("Label2"), QString("Zeit =     1 s"));

        QCOMPARE(TTranslations({ kTranslations }, SettingsFile).Chosen(),
            Kept ? QString("de") : QString());
        if (Kept)
            QVERIFY(QFileInfo(SettingsFile).size() < 100);
    }

private:
    QTemporaryDir Folder;
    QString SettingsFile;
    int Files = 0;
};

QTEST_MAIN(LanguageSwitchTest)
#include "LanguageSwitchTest.moc"
