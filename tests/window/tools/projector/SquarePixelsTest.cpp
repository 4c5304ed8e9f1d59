// The projector view's squares: for every factor, wherever the squares' grid stands and whatever
// part of it is asked for, cut squares at the edges included, the pixels written are those of
// the image scaled by the factor, nearest neighbour, and nothing outside the part is touched.
#include "tools/projector/SquarePixels.h"

#include <QtTest>

#include <random>

namespace {

constexpr QRgb kUntouched = 0xff123456;

// An image of 37 x 23 pixels of random opaque colours from a fixed seed.
QImage RandomImage()
{
    QImage Image(37, 23, QImage::Format_RGB32);
    std::mt19937 Source(11);
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Image.setPixel(X, Y, 0xff000000 | (Source() & 0xffffff));
    return Image;
}

} // namespace

class SquarePixelsTest : public QObject {
    Q_OBJECT

private slots:
    void WritesTheImageScaled_data();
    void WritesTheImageScaled();
};

void SquarePixelsTest::WritesTheImageScaled_data()
{
    QTest::addColumn<int>("Factor");
    QTest::addColumn<QPoint>("Corner"); // the squares' grid's top-left corner
    for (const int Factor : { 1, 2, 3, 4 }) {
        QTest::addRow("factor %d", Factor) << Factor << QPoint(0, 0);
        QTest::addRow("factor %d, odd corner", Factor) << Factor << QPoint(23, 41);
        QTest::addRow("factor %d, corner left of the target", Factor) << Factor << QPoint(-5, 7);
    }
}

// Parts of all sizes, from one pixel to the whole, at random places from a fixed seed.
void SquarePixelsTest::WritesTheImageScaled()
{
    QFETCH(int, Factor);
    QFETCH(QPoint, Corner);
    const QImage Image = RandomImage();
    const QRect Squares(Corner, Image.size() * Factor);
    const QRect Whole = Squares.adjusted(-3, -2, 4, 5);
    std::mt19937 Source(5);
    const auto Within = [&Source](int From, int To) {
        return std::uniform_int_distribution<int>(From, To)(Source);
    };
    for (int Trial = 0; Trial < 200; ++Trial) {
        QRect Part = Squares;
        if (Trial > 0) {
            const int Left = Within(Squares.left(), Squares.right());
            const int Top = Within(Squares.top(), Squares.bottom());
            Part = QRect(QPoint(Left, Top),
                QPoint(Within(Left, std::min(Squares.right(), Left + Within(0, 40))),
                    Within(Top, std::min(Squares.bottom(), Top + Within(0, 12)))));
        }
        QImage Target(Whole.size(), QImage::Format_RGB32);
        Target.fill(kUntouched);
        // The target holds the device pixels of Whole, and a margin round the squares.
        ScaleSquares(
            Image, Corner, Factor, Target.bits(), Target.bytesPerLine(), Whole.topLeft(), Part);
        for (int Y = Whole.top(); Y <= Whole.bottom(); ++Y)
            for (int X = Whole.left(); X <= Whole.right(); ++X) {
                const QRgb Shown = Target.pixel(X - Whole.left(), Y - Whole.top());
                const QRgb Expected = Part.contains(X, Y)
                    ? Image.pixel((X - Corner.x()) / Factor, (Y - Corner.y()) / Factor)
                    : kUntouched;
                if (Shown != Expected)
                    QFAIL(qPrintable(QStringLiteral("trial %1, part %2,%3 %4x%5: pixel %6,%7")
                                         .arg(Trial)
                                         .arg(Part.x())
                                         .arg(Part.y())
                                         .arg(Part.width())
                                         .arg(Part.height())
                                         .arg(X)
                                         .arg(Y)));
            }
    }
}

QTEST_MAIN(SquarePixelsTest)
#include "SquarePixelsTest.moc"
