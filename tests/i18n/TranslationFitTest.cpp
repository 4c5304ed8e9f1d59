// SPDX-License-Identifier: GPL-3.0-or-later
// The check a translator runs: for every language the program ships, the main window's captions
// fit their buttons and its labels their places, at the widest readouts; the teacher's windows
// clip no text; the screen menu's underlined letters differ; and every translation keeps its
// source's placeholders, so no number goes missing from a readout.
#include "FitChecks.h"
#include "ToolWindows.h"
#include "base/DesignFont.h"
#include "base/Translations.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QString kTranslations = QStringLiteral(VELMORA_QM_DIR);
const QString kSources = QStringLiteral(VELMORA_TS_DIR);

// "%1", "%2", "%n": the placeholders a text has, each once, in order.
QStringList Placeholders(const QString& Text)
{
    static const QRegularExpression Marker(QStringLiteral("%L?([0-9]{1,2}|n)"));
    QStringList Found;
    for (auto Match = Marker.globalMatch(Text); Match.hasNext();)
        Found << QLatin1Char('%') + Match.next().captured(1);
    Found.removeDuplicates();
    Found.sort();
    return Found;
}

// The texts of Ts whose translation has other placeholders than its source.
QStringList PlaceholderMismatches(const QString& Ts)
{
    QFile File(Ts);
    if (!File.open(QIODevice::ReadOnly))
        return { Ts + QStringLiteral(": cannot be read") };
    QXmlStreamReader Reader(&File);
    QStringList Problems;
    QString Source;
    bool Numerus = false;
    while (!Reader.atEnd()) {
        Reader.readNext();
        if (!Reader.isStartElement())
            continue;
        if (Reader.name() == QLatin1String("message")) {
            Numerus = Reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (Reader.name() == QLatin1String("source")) {
            Source = Reader.readElementText();
        } else if ((Reader.name() == QLatin1String("translation") && !Numerus)
            || Reader.name() == QLatin1String("numerusform")) {
            // Each plural form on its own: every one of them shows the number.
            if (Reader.attributes().value(QLatin1String("type")) == QLatin1String("unfinished"))
                continue;
            const QString Translation = Reader.readElementText();
            if (Translation.trimmed().isEmpty())
                continue;
            if (Placeholders(Translation) != Placeholders(Source))
                Problems << QStringLiteral("%1 has %2, its source %3")
                                .arg(Quoted(Translation.left(60)),
                                    Placeholders(Translation).join(QLatin1Char(' ')),
                                    Placeholders(Source).join(QLatin1Char(' ')));
        }
    }
    return Problems;
}

// The underlined letters of a menu, each a key that must choose one item only.
QStringList RepeatedMnemonics(const QMenu& Menu)
{
    QStringList Seen;
    QStringList Problems;
    for (const QAction* Action : Menu.actions()) {
        const QString Text = Action->text();
        const qsizetype At = Text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        if (At < 0)
            continue;
        const QString Letter = Text.mid(At + 1, 1).toLower();
        if (Seen.contains(Letter))
            Problems << QStringLiteral("%1 repeats \"%2\"").arg(Quoted(Text), Letter);
        Seen << Letter;
    }
    return Problems;
}

QString Report(const QStringList& Problems)
{
    return QStringLiteral("\n  ") + Problems.join(QStringLiteral("\n  "));
}

// A caption as the help names it: without its underlined letter's marker and the ellipsis.
QString Named(QString Caption)
{
    Caption.remove(QLatin1Char('&'));
    Caption.remove(QStringLiteral("…"));
    return Caption.trimmed();
}

// The help's pages, where a button or menu item of more than one word is named: each such name
// is there, and its words stay together on a line (a non-breaking space between them). No page is
// wider than the window.
QStringList HelpBreaksNames(TForm1& Form)
{
    QStringList Names { Find<QPushButton>(Form, "Add1Btn")->text() };
    for (const char* Action : { "ExperimentSetupAction", "BuildUpSeriesAction" })
        Names << Named(Find<QAction>(Form, Action)->text());
    Names << Named(Find<QPushButton>(*ShowIntensityProfile(Form), "ReferenceButton")->text());
    Form.ExperimentSetupClick();
    Names << Named(Find<QPushButton>(Form, "StandardSetupButton")->text());
    ShowHelp(&Form);
    auto* Help = Find<QDialog>(Form, "HelpDialog");
    QStringList Problems;
    if (!QTest::qWaitForWindowExposed(Help))
        return { QStringLiteral("the help never shown") };
    // The running text, where a line can break; a heading may name a tool as a title.
    QString Text;
    const QTextDocument* Document = Find<QTextBrowser>(*Help, "HelpText")->document();
    for (QTextBlock Block = Document->begin(); Block.isValid(); Block = Block.next())
        if (Block.blockFormat().headingLevel() == 0)
            Text += Block.text() + QLatin1Char('\n');
    for (const QString& Name : Names) {
        if (!Name.contains(QLatin1Char(' ')))
            continue;
        QString Kept = Name;
        Kept.replace(QLatin1Char(' '), QChar::Nbsp);
        if (Text.contains(Name))
            Problems << QStringLiteral("the help breaks %1").arg(Quoted(Name));
        if (!Text.contains(Kept))
            Problems << QStringLiteral("the help never names %1").arg(Quoted(Name));
    }
    for (const char* Page : { "HelpText", "TeacherNotesText" }) {
        auto* Browser = Find<QTextBrowser>(*Help, Page);
        Browser->document()->setTextWidth(Browser->viewport()->width());
        if (Browser->document()->idealWidth() > Browser->viewport()->width())
            Problems << QStringLiteral("%1 is %2 wide, its window %3")
                            .arg(QLatin1String(Page))
                            .arg(Browser->document()->idealWidth())
                            .arg(Browser->viewport()->width());
    }
    Help->close();
    return Problems;
}

} // namespace

class TranslationFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallDesignFontSubstitute();
        QVERIFY(Settings.isValid());
        InstallProgramTranslations({ kTranslations }, Settings.filePath(QStringLiteral("v.ini")));
        QVERIFY2(ProgramTranslations()->Available().size() > 1,
            qPrintable(QStringLiteral("no translations in ") + kTranslations));
    }

    void cleanupTestCase() { RemoveProgramTranslations(); }

    void TextsFitTheirPlaces_data()
    {
        QTest::addColumn<QString>("Code");
        for (const TLanguage& Language : ProgramTranslations()->Available())
            QTest::newRow(qPrintable(Language.Code)) << Language.Code;
    }

    void TextsFitTheirPlaces()
    {
        QFETCH(QString, Code);
        ProgramTranslations()->Choose(Code);
        QCOMPARE(ProgramTranslations()->Current(), Code);
        TQuietForm Quiet;
        const QStringList Main = MainWindowOverflows(Quiet.Form);
        QVERIFY2(Main.isEmpty(), qPrintable(Report(Main)));
        const QStringList Tools = ToolWindowsClipped(Quiet.Form);
        QVERIFY2(Tools.isEmpty(), qPrintable(Report(Tools)));
        const QStringList Help = HelpBreaksNames(Quiet.Form);
        QVERIFY2(Help.isEmpty(), qPrintable(Report(Help)));
        const QStringList Keys = RepeatedMnemonics(*Find<QMenu>(Quiet.Form, "ScreenMenu"));
        QVERIFY2(Keys.isEmpty(), qPrintable(Report(Keys)));
        const QStringList Formats = PlaceholderMismatches(
            QDir(kSources).filePath(QStringLiteral("velmora_%1.ts").arg(Code)));
        if (Code != QLatin1String(TTranslations::kEnglish))
            QVERIFY2(Formats.isEmpty(), qPrintable(Report(Formats)));
    }

    void StandardButtonsSpeakTheLanguage_data() { TextsFitTheirPlaces_data(); }

    // Qt's Close and Cancel, in every language, also where Qt has no catalogue for it (Greek).
    void StandardButtonsSpeakTheLanguage()
    {
        QFETCH(QString, Code);
        ProgramTranslations()->Choose(Code);
        TQuietForm Quiet;
        Quiet.Form.ExperimentSetupClick();
        auto* Panel = Find<QDialog>(Quiet.Form, "SetupPanel");
        const QString Close
            = Panel->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->text();
        const QString Cancel
            = ShowBuildUpDialog(Quiet.Form, [](std::vector<std::int64_t>, TPictureLook) {})
                  ->findChild<QDialogButtonBox*>()
                  ->button(QDialogButtonBox::Cancel)
                  ->text();
        const bool English = Code == QLatin1String(TTranslations::kEnglish);
        QCOMPARE(Named(Close) == QLatin1String("Close"), English);
        QCOMPARE(Named(Cancel) == QLatin1String("Cancel"), English);
    }

    void TextsFitAfterALanguageSwitch_data() { TextsFitTheirPlaces_data(); }

    // The teacher's windows opened in English keep their texts whole once the language changes
    // under them, as the Language menu changes it with the windows open.
    void TextsFitAfterALanguageSwitch()
    {
        QFETCH(QString, Code);
        ProgramTranslations()->Choose(QString::fromLatin1(TTranslations::kEnglish));
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        QList<QWidget*> Open { ShowIntensityProfile(Quiet.Form) };
        Quiet.Form.ExperimentSetupClick();
        Open << Find<QDialog>(Quiet.Form, "SetupPanel");
        Open << ShowBuildUpDialog(Quiet.Form, [](std::vector<std::int64_t>, TPictureLook) {});
        for (QWidget* Window : Open)
            QVERIFY(QTest::qWaitForWindowExposed(Window));
        ProgramTranslations()->Choose(Code);
        QStringList Problems;
        QCoreApplication::processEvents();
        for (QWidget* Window : Open) {
            if (Window->layout())
                Window->layout()->activate();
            QCoreApplication::processEvents();
            Problems += ClippedTexts(*Window);
        }
        QVERIFY2(Problems.isEmpty(), qPrintable(Report(Problems)));
    }

private:
    QTemporaryDir Settings;
};

QTEST_MAIN(TranslationFitTest)
#include "TranslationFitTest.moc"
