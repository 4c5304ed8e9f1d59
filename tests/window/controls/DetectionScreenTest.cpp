#include "controls/DetectionScreen.h"

#include <QtTest>

#include <random>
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

// The pixels the follower's map holds as white.
TPixels WhiteInMap(const TChangeMap& Map)
{
    TPixels White;
    for (int Y = 0; Y < Map.Height(); ++Y)
        for (int X = 0; X < Map.Width(); ++X)
            if ((Map.Row(Y)[X / TChangeMap::kWordPx] >> (X % TChangeMap::kWordPx)) & 1)
                White.insert({ X, Y });
    return White;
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

    // Batches of steps, each ending in a Present: dots at "x,y", "fill" for a fill of black,
    // "random" for 300 dots from a fixed seed, "resize" for a new size. After each the map holds
    // exactly the white pixels, and a batch without a fill or a new size is no change as a whole:
    // the follower sees all it changed in the bits that turned on.
    void FollowerSeesWhatChanged_data()
    {
        QTest::addColumn<QString>("Batches");
        QTest::newRow("dots on black") << "12,10 50,30 3,3 98,58";
        QTest::newRow("dots on white") << "10,10 | 20,20 20,20 20,21 | 20,20 10,10";
        QTest::newRow("many dots") << "random | random";
        QTest::newRow("fill") << "30,12 | fill | 30,12 12,12 | fill";
        QTest::newRow("new size") << "30,12 | resize 30,12 | 70,40";
    }

    void FollowerSeesWhatChanged()
    {
        QFETCH(QString, Batches);
        TDetectionScreen Screen(nullptr, QColor::fromRgb(kBackground));
        Screen.resize(100, 60);
        Screen.FillBlack(1, 1, 99, 59);
        Screen.DrawDot(10, 10);
        Screen.Present();
        Screen.FollowChanges();
        const TChangeMap& Map = Screen.Changes();
        QCOMPARE(WhiteInMap(Map), WhitePixels(Screen.Image()));

        for (const QString& Batch : Batches.split(u'|')) {
            const TPixels Before = WhitePixels(Screen.Image());
            const std::uint32_t Count = Screen.PresentCount();
            const QStringList Steps = Batch.split(u' ', Qt::SkipEmptyParts);
            for (const QString& Step : Steps) {
                if (Step == QLatin1String("fill")) {
                    Screen.FillBlack(5, 5, 30, 20);
                } else if (Step == QLatin1String("resize")) {
                    Screen.resize(90, 70);
                } else if (Step == QLatin1String("random")) {
                    std::mt19937 Source(7);
                    std::uniform_int_distribution<int> X(0, 100), Y(0, 60);
                    for (int Dot = 0; Dot < 300; ++Dot)
                        Screen.DrawDot(X(Source), Y(Source));
                } else {
                    const auto Coordinates = Step.split(u',');
                    Screen.DrawDot(Coordinates[0].toInt(), Coordinates[1].toInt());
                }
            }
            Screen.Present();
            QCOMPARE(Screen.PresentCount(), Count + 1);
            const TPixels After = WhitePixels(Screen.Image());
            QCOMPARE(WhiteInMap(Map), After);
            const bool AsAWhole = Steps.contains(QStringLiteral("fill"))
                || Steps.contains(QStringLiteral("resize"));
            if (AsAWhole) {
                QCOMPARE(Map.LastWholeChange(), Count + 1);
            } else {
                // Dots only: no pixel turned from white, so the bits that turned on are all the
                // pixels that changed.
                QVERIFY(Map.LastWholeChange() <= Count);
                QVERIFY(std::includes(After.begin(), After.end(), Before.begin(), Before.end()));
            }
        }
    }

    // One that stops following while another still does leaves the map kept.
    void FollowersAreCounted()
    {
        TDetectionScreen Screen(nullptr, QColor::fromRgb(kBackground));
        Screen.resize(40, 30);
        Screen.FollowChanges();
        Screen.FollowChanges();
        Screen.StopFollowingChanges();
        Screen.DrawDot(5, 5);
        QCOMPARE(WhiteInMap(Screen.Changes()), WhitePixels(Screen.Image()));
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
