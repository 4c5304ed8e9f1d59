#include "controls/SpinButton.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

enum class TLoss { ModalBox, Hidden, Disabled, Deactivated, ReleasedElsewhere };

} // namespace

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

    // A slow handler (30 ms of the 100 between repeats) does not push the repeats back: they
    // are timed from the press.
    void HoldingRepeatsFrom400MsEvery100Ms_data()
    {
        QTest::addColumn<int>("HandlerMs");
        QTest::newRow("quick handler") << 0;
        QTest::newRow("30 ms handler") << 30;
    }

    void HoldingRepeatsFrom400MsEvery100Ms()
    {
        QFETCH(int, HandlerMs);
        TSpinButton Spin(nullptr);
        Spin.resize(TSpinButton::kWidth, TSpinButton::kHeight);
        QElapsedTimer Held;
        std::vector<qint64> ClickedAtMs;
        connect(&Spin, &TSpinButton::DownClick, [&] {
            ClickedAtMs.push_back(Held.elapsed());
            QThread::msleep(static_cast<unsigned long>(HandlerMs));
        });
        QTest::mousePress(&Spin, Qt::LeftButton, {}, QPoint(10, 25));
        Held.start();
        // Repeats are due at 400, 500 … 2000 ms after the press: 17 of them by 2050 ms. A busy
        // machine holds the event loop up now and then; the longest hold is measured, and every
        // repeat due before the loop's last turn began must have come.
        qint64 LongestTurnMs = 0;
        for (qint64 TurnStart = 0; TurnStart < 2050;) {
            QTest::qWait(10);
            const qint64 Now = Held.elapsed();
            LongestTurnMs = std::max(LongestTurnMs, Now - TurnStart);
            TurnStart = Now;
        }
        const std::size_t Repeats = ClickedAtMs.size();
        const qint64 EndMs = Held.elapsed();
        QTest::mouseRelease(&Spin, Qt::LeftButton, {}, QPoint(10, 25));
        QCOMPARE(ClickedAtMs.size(), Repeats + 1);

        // None comes early, and a late event loop does not make them drift: timed from the
        // press, all that are due by the end of the hold have come, and no more.
        for (std::size_t I = 0; I < Repeats; ++I)
            QVERIFY2(ClickedAtMs[I] >= 400 + 100 * static_cast<qint64>(I),
                qPrintable(QString::number(I)));
        const auto DueBy = [](qint64 Ms) {
            return Ms < 400 ? std::size_t { 0 } : static_cast<std::size_t>(1 + (Ms - 400) / 100);
        };
        QVERIFY2(Repeats >= DueBy(2050 - LongestTurnMs) && Repeats <= DueBy(EndMs),
            qPrintable(QStringLiteral("%1 repeats; longest turn %2 ms, held %3 ms")
                           .arg(Repeats)
                           .arg(LongestTurnMs)
                           .arg(EndMs)));
    }

    // While the upper half repeats, something takes the press away; the release never comes
    // to the button or comes too late. No click follows, and the next press works as usual.
    void LostPressStopsTheRepeats_data()
    {
        QTest::addColumn<int>("Kind");
        QTest::newRow("modal message box") << int(TLoss::ModalBox);
        QTest::newRow("button hidden") << int(TLoss::Hidden);
        QTest::newRow("button disabled") << int(TLoss::Disabled);
        QTest::newRow("window deactivated") << int(TLoss::Deactivated);
        QTest::newRow("mouse let go elsewhere") << int(TLoss::ReleasedElsewhere);
    }

    void LostPressStopsTheRepeats()
    {
        QFETCH(int, Kind);
        const auto Loss = static_cast<TLoss>(Kind);
        QWidget Host;
        Host.resize(100, 100);
        TSpinButton Spin(&Host);
        Spin.setGeometry(10, 10, TSpinButton::kWidth, TSpinButton::kHeight);
        Host.show();
        QVERIFY(QTest::qWaitForWindowActive(&Host));
        QSignalSpy Up(&Spin, &TSpinButton::UpClick);
        QMessageBox Box(QMessageBox::Information, "velmora", "Busy", QMessageBox::Ok);
        QWidget Other;

        QTest::mousePress(&Spin, Qt::LeftButton, {}, QPoint(10, 5));
        QTRY_VERIFY_WITH_TIMEOUT(Up.count() >= 1, 1000);
        switch (Loss) {
        case TLoss::ModalBox:
            Box.setWindowModality(Qt::ApplicationModal);
            Box.show();
            break;
        case TLoss::Hidden:
            Spin.hide();
            break;
        case TLoss::Disabled:
            Spin.setEnabled(false);
            break;
        case TLoss::Deactivated:
            Other.show();
            Other.activateWindow();
            QTRY_VERIFY(!Host.isActiveWindow());
            break;
        case TLoss::ReleasedElsewhere:
            QTest::mouseRelease(&Host, Qt::LeftButton, {}, QPoint(90, 90));
            break;
        }
        const int AtLoss = static_cast<int>(Up.count());
        QTest::qWait(450);
        QCOMPARE(Up.count(), AtLoss);
        QVERIFY(!Spin.ShowsPressed(TSpinButton::THalf::Up));

        Box.hide();
        Other.hide();
        Spin.show();
        Spin.setEnabled(true);
        Host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Host));
        QTest::mouseRelease(&Spin, Qt::LeftButton, {}, QPoint(10, 5));
        QCOMPARE(Up.count(), AtLoss);
        QTest::mouseClick(&Spin, Qt::LeftButton, {}, QPoint(10, 5));
        QCOMPARE(Up.count(), AtLoss + 1);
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

    // Focus given by the window (the arrow keys) shows as a frame, and goes with the focus:
    // the picture without the focus is exactly the one before.
    void FocusShowsAsAFrameOnlyWhileFocused()
    {
        QWidget Window;
        auto* Spin = new TSpinButton(&Window);
        Spin->setGeometry(10, 10, TSpinButton::kWidth, TSpinButton::kHeight);
        auto* Other = new QWidget(&Window);
        Other->setFocusPolicy(Qt::StrongFocus);
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        Window.activateWindow();
        Other->setFocus();
        QTRY_VERIFY(Other->hasFocus());
        const QImage Unfocused = Spin->grab().toImage();

        Spin->setFocus();
        QTRY_VERIFY(Spin->hasFocus());
        const QImage Focused = Spin->grab().toImage();
        QVERIFY(Focused != Unfocused);
        // The frame stays inside the faces' bevels and clear of the glyphs' rows' middle.
        QCOMPARE(Focused.pixel(0, 0), Unfocused.pixel(0, 0));
        QCOMPARE(
            Focused.pixel(TSpinButton::kWidth / 2, 8), Unfocused.pixel(TSpinButton::kWidth / 2, 8));

        Other->setFocus();
        QTRY_VERIFY(Other->hasFocus());
        QCOMPARE(Spin->grab().toImage(), Unfocused);
    }
};

QTEST_MAIN(SpinButtonTest)
#include "SpinButtonTest.moc"
