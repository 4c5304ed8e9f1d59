// SPDX-License-Identifier: GPL-3.0-or-later
// The audio output's library, which the program loads when the sound is first turned on: found
// where the program looks for it, with its entry point; and where it cannot be loaded, an output
// that plays nothing instead of a failure.
#include "sound/SoundOutputLibrary.h"

#include <QFileInfo>
#include <QLibrary>
#include <QLibraryInfo>
#include <QtTest>

class SoundOutputLibraryTest : public QObject {
    Q_OBJECT

private slots:
    void TheBuiltLibraryIsFoundWithItsEntryPoint()
    {
        const QStringList Files = AudioLibraryFiles();
        QString Found;
        for (const QString& File : Files)
            if (Found.isEmpty() && QFileInfo::exists(File))
                Found = File;
        QVERIFY2(!Found.isEmpty(), qPrintable(Files.join(QStringLiteral(", "))));
        QLibrary Library(Found);
        QVERIFY2(Library.load(), qPrintable(Library.errorString()));
        QVERIFY(Library.resolve(kAudioEntryPoint));
    }

    void NoLibraryMeansASilentOutput_data()
    {
        QTest::addColumn<QStringList>("Files");
        QTest::newRow("none") << QStringList();
        QTest::newRow("missing") << QStringList { QStringLiteral(
            "/nonexistent/libvelmora_audio.so") };
        QTest::newRow("not the audio library") << QStringList {
            QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6")
        };
    }

    void NoLibraryMeansASilentOutput()
    {
        QFETCH(QStringList, Files);
        int Pulls = 0;
        const auto Output
            = MakeSoundOutputFrom(Files, [&Pulls](std::int16_t*, std::int64_t) { ++Pulls; });
        QVERIFY(Output);
        QVERIFY(!Output->Start());
        Output->Flush();
        QCOMPARE(Pulls, 0);
    }
};

QTEST_GUILESS_MAIN(SoundOutputLibraryTest)
#include "SoundOutputLibraryTest.moc"
