#include "controls/DetectionScreen.h"

#include <QtTest>

#include <set>

namespace {

constexpr QRgb kBackground = 0xff102030;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;

using TPixels = std::set<std::pair<int, int>>;

TPixels WhitePixels(const QImage& Image)
{
    TPixels Lit;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (Image.pixel(X, Y) == kWhite)
                Lit.insert({ X, Y });
    return Lit;
}

} // namespace

class DetectionScreenTest : public QObject {
    Q_OBJECT

private slots:
    void DotIsTheDiscInscribedInItsBox_data()
    {
        QTest::addColumn<QPoint>("Centre");
        QTest::addColumn<QString>("Expected");
        // Pixels as "x,y" pairs, on a 10 x 8 screen.
        QTest::newRow("inside") << QPoint(4, 4)
                                << "3,2 4,2 2,3 3,3 4,3 5,3 2,4 3,4 4,4 5,4 3,5 4,5";
        QTest::newRow("top-left corner") << QPoint(0, 0) << "0,0 1,0 0,1";
        QTest::newRow("bottom-right corner") << QPoint(10, 8) << "9,6 8,7 9,7";
        QTest::newRow("on the left edge") << QPoint(0, 4) << "0,2 0,3 1,3 0,4 1,4 0,5";
        QTest::newRow("outside") << QPoint(-3, 4) << "";
    }

    void DotIsTheDiscInscribedInItsBox()
    {
        QFETCH(QPoint, Centre);
        QFETCH(QString, Expected);
        TDetectionScreen Screen(nullptr, QColor::fromRgb(kBackground));
        Screen.resize(10, 8);
        Screen.DrawDot(Centre.x(), Centre.y());
        TPixels Wanted;
        for (const auto& Pair : Expected.split(' ', Qt::SkipEmptyParts)) {
            const auto Coordinates = Pair.split(',');
            Wanted.insert({ Coordinates[0].toInt(), Coordinates[1].toInt() });
        }
        QCOMPARE(WhitePixels(Screen.Image()), Wanted);
    }

    void FillBlackExcludesRightAndBottom()
    {
        TDetectionScreen Screen(nullptr, QColor::fromRgb(kBackground));
        Screen.resize(10, 8);
        Screen.FillBlack(1, 1, 9, 7);
        const QImage& Image = Screen.Image();
        QCOMPARE(Image.pixel(1, 1), kBlack);
        QCOMPARE(Image.pixel(8, 6), kBlack);
        QCOMPARE(Image.pixel(9, 6), kBackground);
        QCOMPARE(Image.pixel(8, 7), kBackground);
        QCOMPARE(Image.pixel(0, 3), kBackground);
        QCOMPARE(Image.pixel(3, 0), kBackground);

        // A fill reaching past the screen is clipped to it.
        Screen.FillBlack(1, 1, 100, 100);
        QCOMPARE(Image.pixel(9, 7), kBlack);
        QCOMPARE(Image.pixel(0, 0), kBackground);
    }

    void DrawingBeforeTheFirstShowIsKept()
    {
        QWidget Window;
        TDetectionScreen Screen(&Window, QColor::fromRgb(kBackground));
        Screen.setGeometry(0, 0, 6, 6);
        Screen.FillBlack(1, 1, 5, 5);
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        QCOMPARE(Screen.Image().size(), QSize(6, 6));
        QCOMPARE(Screen.Image().pixel(2, 2), kBlack);
    }
};

QTEST_MAIN(DetectionScreenTest)
#include "DetectionScreenTest.moc"
