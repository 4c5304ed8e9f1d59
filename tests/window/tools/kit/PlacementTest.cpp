// SPDX-License-Identifier: GPL-3.0-or-later
// Where a tool window opens beside the main window: a table of screens and tools, each placed
// where it is expected, and every one of them on the screen and clear of the rows of controls
// above and below the detection screen.
#include "tools/kit/Placement.h"

#include <QtTest>

namespace {

// A main window framed as openbox frames it, at its usual place: its client area 792 x 508 at
// 205, 159, its detection screen at 8, 40 in it.
constexpr QRect kMain { 204, 135, 794, 533 };
constexpr QRect kScreen { 213, 199, 777, 409 };

QString Text(QRect R)
{
    return QStringLiteral("%1,%2 %3x%4").arg(R.left()).arg(R.top()).arg(R.width()).arg(R.height());
}

} // namespace

Q_DECLARE_METATYPE(std::vector<TSide>)

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void PlacesBesideOrOverTheScreen_data()
    {
        QTest::addColumn<QRect>("Available");
        QTest::addColumn<QSize>("Wanted");
        QTest::addColumn<QSize>("Least");
        QTest::addColumn<std::vector<TSide>>("Order");
        QTest::addColumn<QRect>("Expected");
        using enum TSide;
        const QRect Big(0, 0, 1600, 900);
        QTest::newRow("profile right of it")
            << Big << QSize(560, 508) << QSize(400, 320) << std::vector { Right, Left }
            << QRect(1006, 135, 560, 508);
        QTest::newRow("setup under it, no room on the left")
            << Big << QSize(700, 200) << QSize(700, 200) << std::vector { Left, Below, Right }
            << QRect(204, 676, 700, 200);
        QTest::newRow("setup on the left where there is room")
            << QRect(-800, 0, 2400, 900) << QSize(700, 200) << QSize(700, 200)
            << std::vector { Left, Below, Right } << QRect(-504, 135, 700, 200);
        QTest::newRow("beside, lifted to stay on the screen")
            << Big << QSize(560, 850) << QSize(400, 320) << std::vector { Right }
            << QRect(1006, 50, 560, 850);
        QTest::newRow("help narrower right of it, at 1600 x 1200")
            << QRect(0, 0, 1600, 1200) << QSize(648, 690) << QSize(488, 430)
            << std::vector { Right, Left, Below } << QRect(1006, 135, 594, 690);
        QTest::newRow("strip under it, moved left to fit")
            << QRect(0, 0, 1600, 1200) << QSize(1420, 300) << QSize(600, 200)
            << std::vector { Below, Above } << QRect(180, 676, 1420, 300);
        QTest::newRow("strip above it")
            << QRect(0, 0, 1600, 760) << QSize(1000, 120) << QSize(600, 120)
            << std::vector { Below, Above } << QRect(204, 7, 1000, 120);
        // 1280 x 720: 274 free on the right, 196 on the left, 44 below.
        QTest::newRow("profile at 720p: over the screen's right part")
            << QRect(0, 0, 1280, 720) << QSize(562, 540) << QSize(402, 352)
            << std::vector { Right, Left } << QRect(718, 199, 562, 409);
        QTest::newRow("setup at 720p: over the screen's left part")
            << QRect(0, 0, 1280, 720) << QSize(700, 200) << QSize(700, 200)
            << std::vector { Left, Below, Right } << QRect(0, 199, 700, 200);
        QTest::newRow("strip at 720p: right, the more room, as wide as the screen")
            << QRect(0, 0, 1280, 720) << QSize(1400, 300) << QSize(600, 200)
            << std::vector { Below, Above } << QRect(0, 199, 1280, 300);
        QTest::newRow("help at 1024 x 768: too narrow beside, over the screen")
            << QRect(0, 0, 1024, 768) << QSize(648, 690) << QSize(488, 430)
            << std::vector { Right, Left, Below } << QRect(376, 199, 648, 409);
        QTest::newRow("under a panel on top: the band starts below it")
            << QRect(0, 250, 1280, 470) << QSize(560, 508) << QSize(400, 320)
            << std::vector { Right, Left } << QRect(720, 250, 560, 358);
    }

    void PlacesBesideOrOverTheScreen()
    {
        QFETCH(QRect, Available);
        QFETCH(QSize, Wanted);
        QFETCH(QSize, Least);
        QFETCH(std::vector<TSide>, Order);
        QFETCH(QRect, Expected);
        const TPlacementRoom Room { kMain, kScreen, Available };
        const TToolSize Size { Wanted, Least };
        QRect Placed;
        // The rule takes the order as a list written out where it is called.
        switch (Order.size()) {
        case 1:
            Placed = PlacedFrame(Size, Room, { Order[0] });
            break;
        case 2:
            Placed = PlacedFrame(Size, Room, { Order[0], Order[1] });
            break;
        default:
            Placed = PlacedFrame(Size, Room, { Order[0], Order[1], Order[2] });
            break;
        }
        QVERIFY2(Placed == Expected, qPrintable(Text(Placed) + " for " + Text(Expected)));
        QVERIFY2(Available.contains(Placed), qPrintable(Text(Placed) + " off the screen"));
        // The rows of readouts and buttons, above and below the detection screen.
        const QRect Above(kMain.topLeft(), QPoint(kMain.right(), kScreen.top() - 1));
        const QRect Below(QPoint(kMain.left(), kScreen.bottom() + 1), kMain.bottomRight());
        QVERIFY2(!Placed.intersects(Above) && !Placed.intersects(Below),
            qPrintable(Text(Placed) + " covers the controls"));
    }
};

QTEST_GUILESS_MAIN(PlacementTest)
#include "PlacementTest.moc"
