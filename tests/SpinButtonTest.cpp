#include "SpinButton.h"

#include <QSignalSpy>
#include <QtTest>

#include <vector>

class SpinButtonTest : public QObject {
    Q_OBJECT

private slots:
    void HalvesSplitAtTheSharedRow_data()
    {
        QTest::addColumn<int>("Row");
        QTest::addColumn<int>("Ups");
        QTest::addColumn<int>("Downs");
        QTest::newRow("top row") << 0 << 1 << 0;
        QTest::newRow("last row of the upper half") << 15 << 1 << 0;
        QTest::newRow("shared row") << 16 << 0 << 1;
        QTest::newRow("bottom row") << 33 << 0 << 1;
    }

    void HalvesSplitAtTheSharedRow()
    {
        QFETCH(int, Row);
        QFETCH(int, Ups);
        QFETCH(int, Downs);
        TSpinButton Spin(nullptr);
        Spin.resize(TSpinButton::kWidth, TSpinButton::kHeight);
        QSignalSpy Up(&Spin, &TSpinButton::UpClick);
        QSignalSpy Down(&Spin, &TSpinButton::DownClick);
        QTest::mouseClick(&Spin, Qt::LeftButton, {}, QPoint(10, Row));
        QCOMPARE(Up.count(), Ups);
        QCOMPARE(Down.count(), Downs);
    }

    void ClickFiresOnReleaseOverThePressedHalfOnly()
    {
        TSpinButton Spin(nullptr);
        Spin.resize(TSpinButton::kWidth, TSpinButton::kHeight);
        QSignalSpy Up(&Spin, &TSpinButton::UpClick);
        QSignalSpy Down(&Spin, &TSpinButton::DownClick);

        QTest::mousePress(&Spin, Qt::LeftButton, {}, QPoint(10, 5));
        QVERIFY(Spin.ShowsPressed(TSpinButton::THalf::Up));
        QCOMPARE(Up.count(), 0);
        QTest::mouseRelease(&Spin, Qt::LeftButton, {}, QPoint(10, 5));
        QCOMPARE(Up.count(), 1);
        QVERIFY(!Spin.ShowsPressed(TSpinButton::THalf::Up));

        // Pressed on the upper half, released over the lower one: no click at all.
        QTest::mousePress(&Spin, Qt::LeftButton, {}, QPoint(10, 5));
        QTest::mouseMove(&Spin, QPoint(10, 25));
        QVERIFY(!Spin.ShowsPressed(TSpinButton::THalf::Up));
        QTest::mouseRelease(&Spin, Qt::LeftButton, {}, QPoint(10, 25));
        QCOMPARE(Up.count(), 1);
        QCOMPARE(Down.count(), 0);
    }

    void HoldingRepeatsFrom400MsEvery100Ms()
    {
        TSpinButton Spin(nullptr);
        Spin.resize(TSpinButton::kWidth, TSpinButton::kHeight);
        QElapsedTimer Held;
        std::vector<qint64> ClickedAtMs;
        connect(&Spin, &TSpinButton::DownClick, [&] { ClickedAtMs.push_back(Held.elapsed()); });
        QTest::mousePress(&Spin, Qt::LeftButton, {}, QPoint(10, 25));
        Held.start();
        // Repeats are due at 400, 500 … 2000 ms after the press: 17 of them by 2050 ms.
        while (Held.elapsed() < 2050)
            QTest::qWait(10);
        const std::size_t Repeats = ClickedAtMs.size();
        QTest::mouseRelease(&Spin, Qt::LeftButton, {}, QPoint(10, 25));
        QCOMPARE(ClickedAtMs.size(), Repeats + 1);

        // None comes early, and a late event loop does not make them drift.
        for (std::size_t I = 0; I < Repeats; ++I)
            QVERIFY2(ClickedAtMs[I] >= 400 + 100 * static_cast<qint64>(I),
                qPrintable(QString::number(I)));
        const auto Late = static_cast<std::size_t>((Held.elapsed() - 2050) / 100);
        QVERIFY2(Repeats >= 17 && Repeats <= 17 + Late, qPrintable(QString::number(Repeats)));
    }

    void RepeatsPauseWhileThePointerIsOffTheHalf()
    {
        TSpinButton Spin(nullptr);
        Spin.resize(TSpinButton::kWidth, TSpinButton::kHeight);
        QSignalSpy Up(&Spin, &TSpinButton::UpClick);
        QTest::mousePress(&Spin, Qt::LeftButton, {}, QPoint(10, 5));
        QTest::mouseMove(&Spin, QPoint(10, 25));
        QTest::qWait(700);
        QCOMPARE(Up.count(), 0);
        QTest::mouseMove(&Spin, QPoint(10, 5));
        QTRY_VERIFY_WITH_TIMEOUT(Up.count() >= 1, 1000);
        QTest::mouseRelease(&Spin, Qt::LeftButton, {}, QPoint(10, 5));
    }

    void KeysActAsTheHalves()
    {
        TSpinButton Spin(nullptr);
        QSignalSpy Up(&Spin, &TSpinButton::UpClick);
        QSignalSpy Down(&Spin, &TSpinButton::DownClick);
        QTest::keyClick(&Spin, Qt::Key_Up);
        QTest::keyClick(&Spin, Qt::Key_Space);
        QTest::keyClick(&Spin, Qt::Key_Down);
        QCOMPARE(Up.count(), 2);
        QCOMPARE(Down.count(), 1);
        QCOMPARE(Spin.focusPolicy(), Qt::NoFocus);
    }
};

QTEST_MAIN(SpinButtonTest)
#include "SpinButtonTest.moc"
