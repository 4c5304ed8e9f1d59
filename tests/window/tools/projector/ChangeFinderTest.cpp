// SPDX-License-Identifier: GPL-3.0-or-later
// The projector view's change finder on bit maps: each row whitens pixels of a black screen
// after the finder last looked and names the stretches it must write (bands of four rows, gaps
// of up to four pixels joined) and the rectangles it hands the window system (bands of 16 rows,
// gaps of up to 32 joined); a change the map does not tell brings the whole picture, and what
// was found is not found again.
#include "tools/projector/ChangeFinder.h"

#include <QtTest>

#include <vector>

namespace {

struct TWhitened {
    int Row = 0;
    int From = 0;
    int To = 0;
};

QRect Run(int Left, int Top, int Right, int Bottom)
{
    return QRect(QPoint(Left, Top), QPoint(Right, Bottom));
}

// A black screen of Size as the finder last saw it, at Present 1.
struct TBlackScreen {
    explicit TBlackScreen(QSize Size) : Image(Size, QImage::Format_RGB32)
    {
        Image.fill(Qt::black);
        Map.Reset(Image, 1);
        Finder.Restart(Map, 1);
    }

    void Whiten(const std::vector<TWhitened>& Pixels)
    {
        for (const TWhitened& Each : Pixels)
            Map.Whiten(Each.Row, Each.From, Each.To);
    }

    QImage Image;
    TChangeMap Map;
    TChangeFinder Finder;
};

QString Listed(const std::vector<QRect>& Rects)
{
    QStringList Parts;
    for (const QRect& Each : Rects)
        Parts << QStringLiteral("(%1,%2)-(%3,%4)")
                     .arg(Each.left())
                     .arg(Each.top())
                     .arg(Each.right())
                     .arg(Each.bottom());
    return Parts.join(QLatin1Char(' '));
}

} // namespace

Q_DECLARE_METATYPE(std::vector<TWhitened>)
Q_DECLARE_METATYPE(std::vector<QRect>)

class ChangeFinderTest : public QObject {
    Q_OBJECT

private slots:
    void FindsThePixelsThatTurnedWhite_data();
    void FindsThePixelsThatTurnedWhite();
    void OutsideTheAreaWaitsForALaterLook();
    void AWholeChangeBringsThePicture();
};

void ChangeFinderTest::FindsThePixelsThatTurnedWhite_data()
{
    QTest::addColumn<QSize>("Size");
    QTest::addColumn<std::vector<TWhitened>>("Pixels");
    QTest::addColumn<std::vector<QRect>>("Written");
    QTest::addColumn<std::vector<QRect>>("Handed");
    const QSize Screen(200, 40);
    QTest::newRow("nothing") << Screen << std::vector<TWhitened> {} << std::vector<QRect> {}
                             << std::vector<QRect> {};
    QTest::newRow("one dot") << Screen << std::vector<TWhitened> { { 5, 10, 10 } }
                             << std::vector<QRect> { Run(10, 4, 10, 7) }
                             << std::vector<QRect> { Run(10, 0, 10, 15) };
    QTest::newRow("four apart: joined")
        << Screen << std::vector<TWhitened> { { 5, 10, 10 }, { 6, 15, 15 } }
        << std::vector<QRect> { Run(10, 4, 15, 7) } << std::vector<QRect> { Run(10, 0, 15, 15) };
    QTest::newRow("five apart: two stretches, one rectangle handed")
        << Screen << std::vector<TWhitened> { { 5, 10, 10 }, { 5, 16, 16 } }
        << std::vector<QRect> { Run(10, 4, 10, 7), Run(16, 4, 16, 7) }
        << std::vector<QRect> { Run(10, 0, 16, 15) };
    QTest::newRow("33 apart: two rectangles handed")
        << Screen << std::vector<TWhitened> { { 5, 10, 10 }, { 5, 44, 44 } }
        << std::vector<QRect> { Run(10, 4, 10, 7), Run(44, 4, 44, 7) }
        << std::vector<QRect> { Run(10, 0, 10, 15), Run(44, 0, 44, 15) };
    QTest::newRow("across two words")
        << Screen << std::vector<TWhitened> { { 0, 62, 65 } }
        << std::vector<QRect> { Run(62, 0, 65, 3) } << std::vector<QRect> { Run(62, 0, 65, 15) };
    QTest::newRow("two bands, one region")
        << Screen << std::vector<TWhitened> { { 1, 3, 3 }, { 9, 3, 3 } }
        << std::vector<QRect> { Run(3, 0, 3, 3), Run(3, 8, 3, 11) }
        << std::vector<QRect> { Run(3, 0, 3, 15) };
    QTest::newRow("two regions") << Screen << std::vector<TWhitened> { { 1, 3, 3 }, { 17, 3, 3 } }
                                 << std::vector<QRect> { Run(3, 0, 3, 3), Run(3, 16, 3, 19) }
                                 << std::vector<QRect> { Run(3, 0, 3, 15), Run(3, 16, 3, 31) };
    QTest::newRow("the last rows cut short")
        << QSize(130, 38) << std::vector<TWhitened> { { 37, 129, 129 } }
        << std::vector<QRect> { Run(129, 36, 129, 37) }
        << std::vector<QRect> { Run(129, 32, 129, 37) };
}

void ChangeFinderTest::FindsThePixelsThatTurnedWhite()
{
    QFETCH(QSize, Size);
    QFETCH(std::vector<TWhitened>, Pixels);
    QFETCH(std::vector<QRect>, Written);
    QFETCH(std::vector<QRect>, Handed);
    TBlackScreen Screen(Size);
    Screen.Whiten(Pixels);
    const TFoundChanges& Found = Screen.Finder.Take(Screen.Map, 2, Screen.Image.rect());
    QVERIFY(!Found.Whole);
    QCOMPARE(Listed(Found.Written), Listed(Written));
    QCOMPARE(Listed(Found.Handed), Listed(Handed));
    // Shown now: a second look finds nothing.
    const TFoundChanges& Again = Screen.Finder.Take(Screen.Map, 3, Screen.Image.rect());
    QVERIFY(!Again.Whole);
    QCOMPARE(Listed(Again.Written), QString());
    QCOMPARE(Listed(Again.Handed), QString());
}

// A look over part of the screen leaves the rest as it was last shown.
void ChangeFinderTest::OutsideTheAreaWaitsForALaterLook()
{
    TBlackScreen Screen(QSize(200, 40));
    Screen.Whiten({ { 5, 150, 150 }, { 30, 10, 10 } });
    const TFoundChanges& Part = Screen.Finder.Take(Screen.Map, 2, QRect(0, 0, 60, 16));
    QCOMPARE(Listed(Part.Written), QString());
    const TFoundChanges& Whole = Screen.Finder.Take(Screen.Map, 3, Screen.Image.rect());
    QCOMPARE(Listed(Whole.Written), Listed({ Run(150, 4, 150, 7), Run(10, 28, 10, 31) }));
}

void ChangeFinderTest::AWholeChangeBringsThePicture()
{
    TBlackScreen Screen(QSize(200, 40));
    Screen.Whiten({ { 5, 10, 10 } });
    // A fill in the Present after the finder's look: the map no longer tells what changed.
    Screen.Map.Blacken(QRect(0, 0, 200, 40), 2);
    const TFoundChanges& Filled = Screen.Finder.Take(Screen.Map, 2, Screen.Image.rect());
    QVERIFY(Filled.Whole);
    QVERIFY(Filled.Written.empty() && Filled.Handed.empty());
    // From then on only dots again.
    Screen.Whiten({ { 20, 7, 7 } });
    const TFoundChanges& Dot = Screen.Finder.Take(Screen.Map, 3, Screen.Image.rect());
    QVERIFY(!Dot.Whole);
    QCOMPARE(Listed(Dot.Written), Listed({ Run(7, 20, 7, 23) }));

    // A map of another size.
    QImage Larger(QSize(300, 40), QImage::Format_RGB32);
    Larger.fill(Qt::black);
    Screen.Map.Reset(Larger, 3);
    QVERIFY(Screen.Finder.Take(Screen.Map, 3, Larger.rect()).Whole);
}

QTEST_MAIN(ChangeFinderTest)
#include "ChangeFinderTest.moc"
