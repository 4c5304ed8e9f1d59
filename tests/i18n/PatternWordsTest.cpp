// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern's words in the languages whose numbers take more than one plural form, with the
// language's decimal point, and said anew on the screen when the language changes.
#include "access/PatternWords.h"
#include "GuiTestSupport.h"
#include "base/DesignFont.h"
#include "base/Translations.h"

#include <QAccessible>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks whole sentences from PatternDescription against hand-written ones, one language per data
// row, then switches the language under an open window and reads its accessible texts again. Each
// test installs the translations itself, with a settings file in the shared temporary folder, and
// they are removed after every row, so no row starts with the language of the one before.
const QString kTranslations = QStringLiteral(VELMORA_QM_DIR);

// The stage is fixed, so only the counts, the spacing and the language vary between rows.
TPatternReading ClearStripes(std::int32_t Bright, std::int32_t Dark, double SpacingMm)
{
    return { TPatternStage::Clear, Bright, Dark, SpacingMm };
}

} // namespace

class PatternWordsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallDesignFontSubstitute();
        QVERIFY(Folder.isValid());
    }
    // Qt Test calls this after each data row, not just once per test function.
    void cleanup() { RemoveProgramTranslations(); }

    void CountsTheStripesInTheLanguagesPluralForms_data()
    {
        QTest::addColumn<QString>("Language");
        QTest::addColumn<int>("Bright");
        QTest::addColumn<int>("Dark");
        QTest::addColumn<double>("SpacingMm");
        // Rows stream their values in column order; the narrow literals become QString as UTF-8.
        QTest::addColumn<QString>("Expected");
        QTest::newRow("en") << "en" << 5 << 4 << 3.4
                            << "clear stripes: 5 bright and 4 dark, about 3.4 mm apart";
        QTest::newRow("de") << "de" << 5 << 4 << 3.4
                            << "deutliche Streifen: 5 helle und 4 dunkle, etwa 3,4 mm Abstand";
        QTest::newRow("pl 3 and 2")
            << "pl" << 3 << 2 << 6.9 << "wyraźne prążki: 3 jasne i 2 ciemne, co około 6,9 mm";
        // 13 and 12 end in 3 and 2 yet take the form for many: "jasnych", not the "jasne" of the
        // row above.
        QTest::newRow("pl 13 and 12")
            << "pl" << 13 << 12 << 1.1
            << "wyraźne prążki: 13 jasnych i 12 ciemnych, co około 1,1 mm";
        // 5 and 4 need different forms in one sentence, so each count must pick its own.
        QTest::newRow("cs") << "cs" << 5 << 4 << 3.4
                            << "zřetelné proužky: 5 světlých a 4 tmavé, asi 3,4 mm od sebe";
        QTest::newRow("ru") << "ru" << 3 << 4 << 4.6
                            << "чёткие полосы: 3 светлые и 4 тёмные, примерно через 4,6 мм";
        QTest::newRow("uk") << "uk" << 5 << 4 << 3.4
                            << "чіткі смуги: 5 світлих і 4 темні, приблизно через 3,4 мм";
    }

    void CountsTheStripesInTheLanguagesPluralForms()
    {
        QFETCH(QString, Language);
        QFETCH(int, Bright);
        QFETCH(int, Dark);
        QFETCH(double, SpacingMm);
        QFETCH(QString, Expected);
        InstallProgramTranslations({ kTranslations }, Folder.filePath("words.ini"))
            ->Choose(Language);
        QCOMPARE(PatternDescription(ClearStripes(Bright, Dark, SpacingMm)), Expected);
    }

    // The screen's part says its stage in the language chosen while the window is open.
    void TheScreenSaysItAnewInTheNewLanguage()
    {
        TTranslations* Languages
            = InstallProgramTranslations({ kTranslations }, Folder.filePath("screen.ini"));
        TQuietForm Quiet;
        QAccessibleInterface* Screen
            = QAccessible::queryAccessibleInterface(Quiet.Form.findChild<QWidget*>("PaintBox1"));
        QCOMPARE(Screen->child(0)->text(QAccessible::Description), QString("empty"));
        // Chosen only after the form exists and has answered in English.
        Languages->Choose("de");
        // Retries while events run, so the new text may arrive late; the name is then compared
        // once.
        QTRY_COMPARE(Screen->child(0)->text(QAccessible::Description), QString("leer"));
        QCOMPARE(Screen->child(0)->text(QAccessible::Name), QString("Muster"));
    }

private:
    QTemporaryDir Folder;
};

// The form needs a full QApplication, which a guiless main would not create.
QTEST_MAIN(PatternWordsTest)
#include "PatternWordsTest.moc"
