// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in a pseudo-translation whose every text is 40 % longer and accented: the list of
// texts that would overflow. Only the main window's fixed controls may: there a translation
// must find shorter words, and the list says where room is tight. Every other window lays its
// texts out and clips none.
#include "FitChecks.h"
#include "ToolWindows.h"
#include "base/DesignFont.h"

#include <QTranslator>
#include <QtTest>

class PseudoTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallDesignFontSubstitute();
        QVERIFY2(Pseudo.load(QStringLiteral(VELMORA_PSEUDO_QM)), VELMORA_PSEUDO_QM);
        QVERIFY(QCoreApplication::installTranslator(&Pseudo));
    }

    void MainWindowListsWhatWouldOverflow()
    {
        TQuietForm Quiet;
        // The catalogue is in effect, or the test looks at English.
        QVERIFY(Quiet.Button("Run_BTN")->text() != QLatin1String("Run"));
        const QStringList Overflows = MainWindowOverflows(Quiet.Form);
        qInfo("%lld texts of the main window a 40 %% longer translation would not fit:",
            static_cast<long long>(Overflows.size()));
        for (const QString& Line : Overflows)
            qInfo("  %s", qPrintable(Line));
    }

    void OtherWindowsClipNothing()
    {
        TQuietForm Quiet;
        const QStringList Clipped = ToolWindowsClipped(Quiet.Form);
        for (const QString& Line : Clipped)
            qWarning("clipped: %s", qPrintable(Line));
        QVERIFY2(Clipped.isEmpty(), "texts clipped outside the main window's fixed controls");
    }

private:
    QTranslator Pseudo;
};

QTEST_MAIN(PseudoTranslationTest)
#include "PseudoTranslationTest.moc"
