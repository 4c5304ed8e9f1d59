// A text band of the projector view: it draws its two texts exactly as QPainter::drawText draws
// them at the ends of the band's inner part, and a change of its texts, painted only over the
// area it names, leaves the same pixels as the new texts painted anew; a count going up names
// little more than its changing digits.
#include "tools/projector/ProjectorLine.h"
#include "base/DesignFont.h"

#include <QPainter>
#include <QRegion>
#include <QtTest>

namespace {

const QColor kLeftColour(0xffebebeb);
const QColor kRightColour(0xff50dc50);
constexpr int kBandHeight = 60;

QImage Black(int Width)
{
    QImage Image(Width, kBandHeight + 20, QImage::Format_RGB32);
    Image.fill(Qt::black);
    return Image;
}

// The band of Width at 10 pixels from the image's top, in the design font of TextPx pixels or
// in Family.
TProjectorLine Line(int Width, int TextPx, const QString& Left, const QString& Right,
    Qt::LayoutDirection Direction = Qt::LeftToRight, const TProjectorLine* Before = nullptr,
    const QString& Family = QString())
{
    QFont Font = DesignFont(TextPx, true);
    if (!Family.isEmpty())
        Font.setFamily(Family);
    return TProjectorLine(QRect(0, 10, Width, kBandHeight), Font, Left, Right, Direction, Before);
}

// Line drawn over Area of Image, which is first blackened there, as the view repaints it.
void Paint(QImage& Image, const TProjectorLine& Line, const QRect& Area,
    Qt::LayoutDirection Direction = Qt::LeftToRight)
{
    QPainter Painter(&Image);
    Painter.setLayoutDirection(Direction);
    Painter.setClipRect(Area);
    Painter.fillRect(Area, Qt::black);
    Line.Draw(Painter, QRegion(Area), kLeftColour, kRightColour);
}

} // namespace

class ProjectorLineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallDesignFontSubstitute(); }
    void DrawsAsDrawTextDoes_data();
    void DrawsAsDrawTextDoes();
    void RepaintsWhatChanges_data();
    void RepaintsWhatChanges();
};

void ProjectorLineTest::DrawsAsDrawTextDoes_data()
{
    QTest::addColumn<int>("Width");
    QTest::addColumn<int>("TextPx");
    QTest::addColumn<QString>("Left");
    QTest::addColumn<QString>("Right");
    QTest::newRow("count, 1600 wide") << 1600 << 45 << "20100 electrons"
                                      << "● Running";
    QTest::newRow("time and flux") << 1600 << 45 << "Time = 12 s"
                                   << "Electron flux = 10000 el./s/cm^2";
    QTest::newRow("small text") << 800 << 13 << "7 electrons"
                                << "■ Stopped";
    QTest::newRow("odd size") << 1920 << 29 << "1234567 electrons"
                              << "● Running";
    QTest::newRow("ligatures") << 1600 << 45 << "fifty office flights"
                               << "■ Stopped";
    // Too long for the band: both are drawn smaller.
    QTest::newRow("made smaller") << 500 << 45 << "1234567 electrons"
                                  << "Electron flux = 10000 el./s/cm^2";
}

void ProjectorLineTest::DrawsAsDrawTextDoes()
{
    QFETCH(int, Width);
    QFETCH(int, TextPx);
    QFETCH(QString, Left);
    QFETCH(QString, Right);
    const TProjectorLine Drawn = Line(Width, TextPx, Left, Right);
    QImage Shown = Black(Width);
    Paint(Shown, Drawn, Shown.rect());

    QImage Expected = Black(Width);
    QPainter Painter(&Expected);
    Painter.setFont(Drawn.Font());
    Painter.setPen(kLeftColour);
    Painter.drawText(Drawn.Inner(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Left);
    Painter.setPen(kRightColour);
    Painter.drawText(Drawn.Inner(), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, Right);
    Painter.end();
    QCOMPARE(Shown, Expected);
}

void ProjectorLineTest::RepaintsWhatChanges_data()
{
    QTest::addColumn<int>("Width");
    QTest::addColumn<QString>("LeftBefore");
    QTest::addColumn<QString>("RightBefore");
    QTest::addColumn<QString>("LeftNow");
    QTest::addColumn<QString>("RightNow");
    QTest::addColumn<bool>("RightToLeft");
    QTest::addColumn<double>("MostOfWidth"); // the share of the band the area may take
    QTest::addColumn<QString>("Family"); // the design font where empty
    const QString Running = QStringLiteral("● Running");
    const QString Stopped = QStringLiteral("■ Stopped");
    QTest::newRow("count up") << 1600 << "20100 electrons" << Running << "21377 electrons"
                              << Running << false << 0.15 << QString();
    QTest::newRow("last digit") << 1600 << "20100 electrons" << Running << "20101 electrons"
                                << Running << false << 0.06 << QString();
    QTest::newRow("a digit more") << 1600 << "9871 electrons" << Running << "10877 electrons"
                                  << Running << false << 0.3 << QString();
    QTest::newRow("a digit less") << 1600 << "10877 electrons" << Running << "5 electrons"
                                  << Running << false << 0.3 << QString();
    QTest::newRow("time") << 1600 << "Time = 9 s"
                          << "Electron flux = 100 el./s/cm^2"
                          << "Time = 10 s"
                          << "Electron flux = 100 el./s/cm^2" << false << 0.2 << QString();
    QTest::newRow("flux") << 1600 << "Time = 9 s"
                          << "Electron flux = 100 el./s/cm^2"
                          << "Time = 9 s"
                          << "Electron flux = 10000 el./s/cm^2" << false << 0.5 << QString();
    QTest::newRow("stopped") << 1600 << "20100 electrons" << Running << "20100 electrons" << Stopped
                             << false << 0.2 << QString();
    QTest::newRow("both") << 1600 << "20100 electrons" << Running << "0 electrons" << Stopped
                          << false << 1.0 << QString();
    // A letter added to an Arabic word changes the form of the one before.
    QTest::newRow("joined letters")
        << 1600 << "20100 سلام" << Running << "20100 سلامي" << Running << false << 0.5 << QString();
    // A digit that becomes a letter after an f makes a ligature of the two in a font with them.
    QTest::newRow("ligature") << 1600 << "caf7 electrons" << Running << "cafi electrons" << Running
                              << false << 0.5 << "DejaVu Sans";
    QTest::newRow("letters") << 1600 << "fifty office" << Running << "fifty offices" << Running
                             << false << 0.5 << QString();
    QTest::newRow("another script") << 1600 << "20100 электронов" << Running << "21377 электронов"
                                    << Running << false << 0.5 << QString();
    // A right-to-left word after the count moves with it, its logical end on its left.
    QTest::newRow("a right-to-left word")
        << 1600 << "9871 אלקטרונים" << Running << "10877 אלקטרונים" << Running << false << 0.5
        << QString();
    QTest::newRow("right to left") << 1600 << "20100 electrons" << Running << "21377 electrons"
                                   << Running << true << 1.0 << QString();
    QTest::newRow("made smaller") << 500 << "1234567 electrons"
                                  << "Electron flux = 10000 el./s/cm^2"
                                  << "1234568 electrons"
                                  << "Electron flux = 10000 el./s/cm^2" << false << 1.0
                                  << QString();
}

// The old line drawn whole, the new one over the area named only, against the new one whole.
void ProjectorLineTest::RepaintsWhatChanges()
{
    QFETCH(int, Width);
    QFETCH(QString, LeftBefore);
    QFETCH(QString, RightBefore);
    QFETCH(QString, LeftNow);
    QFETCH(QString, RightNow);
    QFETCH(bool, RightToLeft);
    QFETCH(double, MostOfWidth);
    QFETCH(QString, Family);
    const Qt::LayoutDirection Direction = RightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    const TProjectorLine Before
        = Line(Width, 45, LeftBefore, RightBefore, Direction, nullptr, Family);
    const TProjectorLine Now = Line(Width, 45, LeftNow, RightNow, Direction, &Before, Family);
    QImage Shown = Black(Width);
    Paint(Shown, Before, Shown.rect(), Direction);
    const QRect Area = Before.ChangedArea(Now);
    QVERIFY(Before.Band().contains(Area));
    Paint(Shown, Now, Area, Direction);

    QImage Fresh = Black(Width);
    Paint(Fresh, Now, Fresh.rect(), Direction);
    QCOMPARE(Shown, Fresh);
    QVERIFY2(Area.width() <= MostOfWidth * Width, qPrintable(QString::number(Area.width())));
}

QTEST_MAIN(ProjectorLineTest)
#include "ProjectorLineTest.moc"
