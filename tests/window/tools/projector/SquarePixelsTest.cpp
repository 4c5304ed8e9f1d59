// The projector view's squares: for every factor, whole or fractional, wherever the squares' grid
// stands and whatever part of it is asked for, cut squares at the edges included, the pixels
// written are those of the image scaled by the factor (at a fractional one, pixel I covering the
// device pixels floor(I * Num / Den) to floor((I + 1) * Num / Den) - 1), and nothing outside the
// part is touched.
#include "tools/projector/SquarePixels.h"

#include <QtTest>

#include <random>
#include <vector>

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

// The image pixel that device pixel Device (from the grid's corner) shows at a scale of Num / Den,
// found from the rule by a plain search.
int Covering(int Device, int Num, int Den)
{
    int Pixel = 0;
    while (static_cast<qint64>(Pixel + 1) * Num / Den <= Device)
        ++Pixel;
    return Pixel;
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
    QTest::addColumn<int>("Den"); // the factor is Factor / Den
    QTest::addColumn<QPoint>("Corner"); // the squares' grid's top-left corner
    for (const int Factor : { 1, 2, 3, 4 }) {
        QTest::addRow("factor %d", Factor) << Factor << 1 << QPoint(0, 0);
        QTest::addRow("factor %d, odd corner", Factor) << Factor << 1 << QPoint(23, 41);
        QTest::addRow("factor %d, corner left of the target", Factor)
            << Factor << 1 << QPoint(-5, 7);
    }
    // As 1280 x 720 and 1366 x 768 give, and a factor between 2 and 3.
    for (const int Num : { 1657, 1767, 2600 }) {
        QTest::addRow("factor %d/1024", Num) << Num << 1024 << QPoint(0, 0);
        QTest::addRow("factor %d/1024, odd corner", Num) << Num << 1024 << QPoint(23, 41);
        QTest::addRow("factor %d/1024, corner left of the target", Num)
            << Num << 1024 << QPoint(-5, 7);
    }
}

// Parts of all sizes, from one pixel to the whole, at random places from a fixed seed.
void SquarePixelsTest::WritesTheImageScaled()
{
    QFETCH(int, Factor);
    QFETCH(int, Den);
    QFETCH(QPoint, Corner);
    const QImage Image = RandomImage();
    const TPixelScale Scale { Factor, Den };
    const QRect Squares(Corner,
        QSize(static_cast<int>(qint64(Image.width()) * Factor / Den),
            static_cast<int>(qint64(Image.height()) * Factor / Den)));
    const QRect Whole = Squares.adjusted(-3, -2, 4, 5);
    std::vector<int> Columns, Rows; // the image's pixel for each device column and row
    for (int X = 0; X < Squares.width(); ++X)
        Columns.push_back(Covering(X, Factor, Den));
    for (int Y = 0; Y < Squares.height(); ++Y)
        Rows.push_back(Covering(Y, Factor, Den));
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
            Image, Corner, Scale, Target.bits(), Target.bytesPerLine(), Whole.topLeft(), Part);
        for (int Y = Whole.top(); Y <= Whole.bottom(); ++Y)
            for (int X = Whole.left(); X <= Whole.right(); ++X) {
                const QRgb Shown = Target.pixel(X - Whole.left(), Y - Whole.top());
                const QRgb Expected = Part.contains(X, Y)
                    ? Image.pixel(Covering(X - Corner.x(), Factor, Den),
                        Covering(Y - Corner.y(), Factor, Den))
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
