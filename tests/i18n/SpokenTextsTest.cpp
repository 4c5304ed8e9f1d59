// SPDX-License-Identifier: GPL-3.0-or-later
// The readouts as a screen reader speaks them and a braille display shows them, in English:
// whole words, no caret, slash or padding blanks, the singular where the number is one.
#include "ExpectedReadouts.h"
#include "base/ReadoutTexts.h"

#include <QtTest>

class SpokenTextsTest : public QObject {
    Q_OBJECT

private slots:
    void SaysWholeWords_data()
    {
        QTest::addColumn<QString>("Spoken");
        QTest::addColumn<QString>("Expected");
        QTest::newRow("time zero") << SpokenTime(0) << "Time: 0 seconds";
        QTest::newRow("time below half is zero") << SpokenTime(499) << "Time: 0 seconds";
        QTest::newRow("one second, singular") << SpokenTime(500) << "Time: 1 second";
        QTest::newRow("time rounds as shown") << SpokenTime(4500) << "Time: 5 seconds";
        QTest::newRow("no padding at six digits")
            << SpokenTime(123456789) << "Time: 123457 seconds";
        QTest::newRow("flux one, singular")
            << SpokenFlux(1) << "Electron flux: 1 electron per second per square centimetre";
        QTest::newRow("flux without padding")
            << SpokenFlux(1000) << "Electron flux: 1000 electrons per second per square centimetre";
        QTest::newRow("area") << SpokenArea() << "The area of the image is 1 square centimetre";
        QTest::newRow("no electrons") << ScreenCount(0) << "0 electrons on the screen";
        QTest::newRow("one electron") << ScreenCount(1) << "1 electron on the screen";
        QTest::newRow("many electrons") << ScreenCount(5000) << "5000 electrons on the screen";
    }

    void SaysWholeWords()
    {
        QFETCH(QString, Spoken);
        QFETCH(QString, Expected);
        QCOMPARE(Spoken, Expected);
    }

    // Every rung a braille display may show: digits, letters, blanks between words only.
    void EveryLadderValueHasNoSymbolsOrRuns()
    {
        for (const int Flux : kLadder) {
            const QString Text = SpokenFlux(Flux);
            QVERIFY2(
                !Text.contains(QRegularExpression(QStringLiteral("[\\^/=]"))), qPrintable(Text));
            QVERIFY2(!Text.contains(QStringLiteral("  ")), qPrintable(Text));
            QVERIFY2(Text.contains(QStringLiteral(" %1 ").arg(Flux)), qPrintable(Text));
        }
    }
};

QTEST_GUILESS_MAIN(SpokenTextsTest)
#include "SpokenTextsTest.moc"
