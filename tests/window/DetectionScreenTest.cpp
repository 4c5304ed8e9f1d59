/*
 * Checks the detection screen at the level of single pixels, without a reference picture: tests
 * draw dots and black fills on small unshown widgets, then read the screen's image. White pixels
 * are gathered into sets and compared with hand-written coordinates. For the follower, the image
 * before a batch is compared with the one after it, and the squares that differ are held against
 * those the screen marks since an earlier Present count. That order matters: the count and the old
 * image are taken first, then come the drawing, the Present and the comparison.
 */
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

using TSquares = std::set<std::pair<int, int>>;

// The squares of the follower's grid that the screen marks as changed after Count Presents.
TSquares Marked(const TDetectionScreen& Screen, std::uint32_t Count)
{
    // Both loops run while a square's first pixel lies inside the image, so a partial square at
    // the right or bottom edge is asked for too: at 8 pixels a square, a 100 x 60 image has 13
    // columns and 8 rows.
    TSquares Squares;
    const int Tile = TDetectionScreen::kChangeTilePx;
    for (int Row = 0; Row * Tile < Screen.Image().height(); ++Row)
        for (int Column = 0; Column * Tile < Screen.Image().width(); ++Column)
            if (Screen.TileChangedSince(Column, Row, Count))
                Squares.insert({ Column, Row });
    return Squares;
}

// The squares in which a pixel differs between the two images.
TSquares Differing(const QImage& Before, const QImage& After)
{
    TSquares Squares;
    const int Tile = TDetectionScreen::kChangeTilePx;
    for (int Y = 0; Y < After.height(); ++Y)
        for (int X = 0; X < After.width(); ++X)
            if (Before.pixel(X, Y) != After.pixel(X, Y))
                Squares.insert({ X / Tile, Y / Tile });
    return Squares;
}

} // namespace

class DetectionScreenTest : public QObject {
    Q_OBJECT

private slots:
    void DotIsTheDiscInscribedInItsBox_data()
    {
        // A dot at (4,4) fills the box from 2 to 5 both ways less its four corners, 12 pixels, so
        // the box reaches two pixels before the centre and one after it. The other rows are the
        // same shape cut at the screen's edges: at (10,8) the box starts at (8,6) and three pixels
        // remain.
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
        // Skipping empty parts makes the empty text of the row "outside" an empty set, so that row
        // demands no white pixel at all.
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
        // The reference must stay on the screen's live image: the checks after the second fill
        // read through it again.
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
    // "random" for 300 dots from a fixed seed. After a batch of dots the squares marked are
    // exactly those that changed; after a fill they hold them all.
    void FollowerSeesTheSquaresThatChanged_data()
    {
        QTest::addColumn<QString>("Batches");
        QTest::newRow("dots on black") << "12,10 50,30 3,3 98,58";
        // The dot at 8,8 covers pixels 6 to 9 both ways and so touches four squares at once.
        QTest::newRow("dots across square edges") << "8,8 16,23 40,7 0,0";
        // The dot drawn before the follower came, and dots on the white of earlier ones.
        QTest::newRow("dots on white") << "10,10 | 20,20 20,20 20,21 | 20,20 10,10";
        QTest::newRow("a dot twice") << "40,40 40,40";
        QTest::newRow("many dots") << "random | random";
        QTest::newRow("fill") << "30,12 | fill | fill | 30,12 12,12";
    }

    void FollowerSeesTheSquaresThatChanged()
    {
        QFETCH(QString, Batches);
        TDetectionScreen Screen(nullptr, QColor::fromRgb(kBackground));
        Screen.resize(100, 60);
        Screen.FillBlack(1, 1, 99, 59);
        Screen.DrawDot(10, 10);
        Screen.Present();
        // Following starts after the first fill, dot and Present, so nothing drawn until then may
        // count as a change.
        Screen.FollowChanges();
        QVERIFY(Marked(Screen, Screen.PresentCount()).empty());

        for (const QString& Batch : Batches.split(u'|')) {
            const QImage Before = Screen.Image().copy();
            const std::uint32_t Count = Screen.PresentCount();
            const QStringList Steps = Batch.split(u' ', Qt::SkipEmptyParts);
            for (const QString& Step : Steps) {
                if (Step == QLatin1String("fill")) {
                    Screen.FillBlack(5, 5, 30, 20);
                } else if (Step == QLatin1String("random")) {
                    // The generator starts anew at each step, so the second "random" batch repeats
                    // the same 300 dots on pixels already white, and no square may be marked for
                    // it. The ranges include 100 and 60, one past the last pixel, so clipped dots
                    // occur as well.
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
            const TSquares Changed = Differing(Before, Screen.Image());
            const TSquares Seen = Marked(Screen, Count);
            // A fill may mark squares whose pixels were black already, so only a missing square is
            // an error there. Dots must match exactly: one drawn on white changes no pixel and
            // marks nothing.
            if (Steps.contains(QStringLiteral("fill")))
                QVERIFY(std::includes(Seen.begin(), Seen.end(), Changed.begin(), Changed.end()));
            else
                QCOMPARE(Seen, Changed);
            QVERIFY(Marked(Screen, Count + 1).empty());
        }
    }

    // A new size makes all of it new to the follower; one that stops following is forgotten.
    void FollowerSeesAllOfANewSize()
    {
        TDetectionScreen Screen(nullptr, QColor::fromRgb(kBackground));
        Screen.resize(40, 30);
        Screen.FollowChanges();
        Screen.FollowChanges();
        Screen.StopFollowingChanges();
        const std::uint32_t Count = Screen.PresentCount();
        Screen.resize(48, 30);
        Screen.DrawDot(5, 5);
        // Two followers came and one left, so changes are still tracked. The count dates from
        // before the resize and no Present follows it, yet the whole image is marked: 48 / 8 = 6
        // columns, and 30 / 8 = 3.75 gives 4 rows.
        QCOMPARE(Marked(Screen, Count).size(), std::size_t(6 * 4));
    }

    void DrawingBeforeTheFirstShowIsKept()
    {
        QWidget Window;
        TDetectionScreen Screen(&Window, QColor::fromRgb(kBackground));
        Screen.setGeometry(0, 0, 6, 6);
        Screen.FillBlack(1, 1, 5, 5);
        // Qt holds back the resize event of a hidden widget until it is shown, so this is where a
        // late resize could wipe what was drawn before.
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        QCOMPARE(Screen.Image().size(), QSize(6, 6));
        QCOMPARE(Screen.Image().pixel(2, 2), kBlack);
    }
};

QTEST_MAIN(DetectionScreenTest)
#include "DetectionScreenTest.moc"
