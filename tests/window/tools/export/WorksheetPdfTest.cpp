// The worksheets as PDF, read back as a printer would see them: each page rendered by poppler's
// pdftoppm at 254 dpi (ten pixels to the millimetre) and its text taken by pdftotext. The page is
// A4 or Letter; each picture of a series stands in a frame closed on all four sides, holds the
// screen's picture at the same seed inverted, with a scale bar as long as 2 mm of that screen and
// captions whose figures stand at least 3 mm tall; every page has its footer; the profile's
// sheet holds its table, for students without the answers; a file that cannot be written is
// reported and left out. VELMORA_KEEP_PDF=/some/folder/ keeps the series' and the profile's
// PDFs there (docs/series-page.png is the A4 series' first page, pdftoppm -r 100).
#include "tools/export/WorksheetPdf.h"
#include "GuiTestSupport.h"
#include "MessageBoxWatcher.h"
#include "ScreenGeometry.h"
#include "ScriptedChooser.h"
#include "base/DesignFont.h"
#include "base/Version.h"
#include "tools/buildup/BuildUpWindow.h"
#include "tools/export/PaperMenu.h"
#include "tools/export/PaperSize.h"
#include "tools/export/WorksheetPages.h"
#include "tools/profile/ProfileWindow.h"

#include <QAction>
#include <QDate>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr std::uint32_t kSeed = 2026;
// pdftoppm's resolution: ten pixels to the millimetre.
constexpr int kDpi = 254;
constexpr double kPxPerMm = 10;
// Darker than this is ink.
constexpr int kInkBelow = 128;
// A frame's side is at least this long; nothing else on a page but the footer's rule is.
constexpr int kShortestFramePx = 200;
// The reading of a length on the rendered page: within half a pixel at each end, and the frame's
// antialiased edge.
constexpr double kLengthTolerancePx = 2.5;

// The picture on the page against the screen's: compared block by block within this many of
// the screen's pixels from its edge, the frame's and the screen's edge left out.
constexpr int kComparedEdgePx = 6;
constexpr double kSamePicture = 0.97;

QString Run(const QString& Program, const QStringList& Arguments)
{
    QProcess Process;
    Process.start(Program, Arguments);
    if (!Process.waitForFinished(60000) || Process.exitCode() != 0)
        qFatal("%s failed (scripts/install-deps.sh installs poppler-utils): %s",
            qPrintable(Program), Process.readAllStandardError().constData());
    return QString::fromUtf8(Process.readAllStandardOutput());
}

// Every page of the PDF at Path, rendered in grey (or in colour).
std::vector<QImage> RenderPages(const QString& Path, bool Grey = true)
{
    const QString Prefix = Path + QStringLiteral("-page");
    QStringList Arguments { QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png") };
    if (Grey)
        Arguments.append(QStringLiteral("-gray"));
    Run(QStringLiteral("pdftoppm"), Arguments + QStringList { Path, Prefix });
    std::vector<QImage> Pages;
    const QFileInfo Info(Path);
    QStringList Files = Info.dir().entryList(
        { Info.fileName() + QStringLiteral("-page*.png") }, QDir::Files, QDir::Name);
    for (const QString& File : Files)
        Pages.push_back(
            QImage(Info.dir().filePath(File))
                .convertToFormat(Grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32));
    return Pages;
}

QString PdfText(const QString& Path)
{
    return Run(
        QStringLiteral("pdftotext"), { QStringLiteral("-layout"), Path, QStringLiteral("-") });
}

// pdftoppm rounds the page's size in points up to whole pixels.
bool SamePaper(QSize Rendered, QSize Expected)
{
    return std::abs(Rendered.width() - Expected.width()) <= 1
        && std::abs(Rendered.height() - Expected.height()) <= 1;
}

bool Ink(const QImage& Page, int X, int Y)
{
    return Page.rect().contains(X, Y) && qGray(Page.pixel(X, Y)) < kInkBelow;
}

int InkRunDown(const QImage& Page, int X, int Y)
{
    int Length = 0;
    while (Ink(Page, X, Y + Length))
        ++Length;
    return Length;
}

int InkRunAcross(const QImage& Page, int X, int Y)
{
    int Length = 0;
    while (Ink(Page, X + Length, Y))
        ++Length;
    return Length;
}

bool RowInked(const QImage& Page, int Left, int Right, int Y)
{
    for (int X = Left; X <= Right; ++X)
        if (Ink(Page, X, Y))
            return true;
    return false;
}

// Pixels within a little of Colour, as the page's images come through the PDF.
int CountNear(const QImage& Page, QRgb Colour)
{
    constexpr int kCloseEnough = 40;
    int Count = 0;
    for (int Y = 0; Y < Page.height(); ++Y)
        for (int X = 0; X < Page.width(); ++X) {
            const QRgb Pixel = Page.pixel(X, Y);
            Count += std::abs(qRed(Pixel) - qRed(Colour)) < kCloseEnough
                && std::abs(qGreen(Pixel) - qGreen(Colour)) < kCloseEnough
                && std::abs(qBlue(Pixel) - qBlue(Colour)) < kCloseEnough;
        }
    return Count;
}

// A closed frame: its outer edges, and how thick its top line is.
struct TFrame {
    QRect Outer;
    int Line = 0;
};

// The rectangles whose four sides are unbroken lines of ink at least kShortestFramePx long.
std::vector<TFrame> FindFrames(const QImage& Page)
{
    std::vector<TFrame> Frames;
    for (int Y = 0; Y < Page.height(); ++Y) {
        for (int X = 0; X < Page.width(); ++X) {
            if (!Ink(Page, X, Y))
                continue;
            const int Across = InkRunAcross(Page, X, Y);
            const auto Inside = [&](const TFrame& Frame) { return Frame.Outer.contains(X, Y); };
            if (Across < kShortestFramePx || std::any_of(Frames.begin(), Frames.end(), Inside)) {
                X += Across;
                continue;
            }
            const int Right = X + Across - 1;
            const int Down = std::min(InkRunDown(Page, X, Y), InkRunDown(Page, Right, Y));
            if (Down >= kShortestFramePx && InkRunAcross(Page, X, Y + Down - 1) >= Across) {
                TFrame Frame { QRect(X, Y, Across, Down), 0 };
                while (InkRunAcross(Page, X, Y + Frame.Line) >= Across)
                    ++Frame.Line;
                Frames.push_back(Frame);
            }
            X += Across;
        }
    }
    return Frames;
}

// The blocks of inked rows under a frame within its columns, top to bottom: the scale bar's
// row, then each caption line.
std::vector<std::pair<int, int>> InkedRowsBelow(const QImage& Page, const QRect& Frame, int Rows)
{
    std::vector<std::pair<int, int>> Blocks;
    int Start = -1; // the first inked row of the block being read, -1 between blocks
    for (int Y = Frame.bottom() + 1; Y <= Frame.bottom() + Rows; ++Y) {
        const bool Inked = RowInked(Page, Frame.left(), Frame.right(), Y);
        if (Inked && Start < 0)
            Start = Y;
        if (!Inked && Start >= 0) {
            Blocks.emplace_back(Start, Y - 1);
            Start = -1;
        }
    }
    return Blocks;
}

// The longest horizontal run of ink in the rows First … Last that starts at the frame's left.
int LongestRunFrom(const QImage& Page, int Left, int First, int Last)
{
    int Longest = 0;
    for (int Y = First; Y <= Last; ++Y)
        for (int X = Left - 3; X <= Left + 3; ++X)
            Longest = std::max(Longest, InkRunAcross(Page, X, Y));
    return Longest;
}

// The share of ink in each of Columns × Rows blocks of Image (0 white … 1 black).
std::vector<double> BlockInk(const QImage& Image, int Columns, int Rows)
{
    std::vector<double> Ink(static_cast<std::size_t>(Columns * Rows));
    for (int Row = 0; Row < Rows; ++Row)
        for (int Column = 0; Column < Columns; ++Column) {
            const int Left = Column * Image.width() / Columns;
            const int Right = (Column + 1) * Image.width() / Columns;
            const int Top = Row * Image.height() / Rows;
            const int Bottom = (Row + 1) * Image.height() / Rows;
            double Sum = 0;
            for (int Y = Top; Y < Bottom; ++Y)
                for (int X = Left; X < Right; ++X)
                    Sum += 1 - qGray(Image.pixel(X, Y)) / 255.0;
            Ink[static_cast<std::size_t>(Row * Columns + Column)]
                = Sum / std::max(1, (Right - Left) * (Bottom - Top));
        }
    return Ink;
}

double Correlation(const std::vector<double>& A, const std::vector<double>& B)
{
    const auto Mean = [](const std::vector<double>& V) {
        double Sum = 0;
        for (const double X : V)
            Sum += X;
        return Sum / static_cast<double>(V.size());
    };
    const double MeanA = Mean(A);
    const double MeanB = Mean(B);
    double Both = 0, OnlyA = 0, OnlyB = 0;
    for (std::size_t I = 0; I < A.size(); ++I) {
        Both += (A[I] - MeanA) * (B[I] - MeanB);
        OnlyA += (A[I] - MeanA) * (A[I] - MeanA);
        OnlyB += (B[I] - MeanB) * (B[I] - MeanB);
    }
    return Both / std::sqrt(OnlyA * OnlyB);
}

// A series on a blank screen, at flux 10000, ticked to its end.
TBuildUpWindow* RunSeries(TQuietForm& Quiet, const QString& Counts)
{
    SetFlux(Quiet.Form, 10000);
    Quiet.Form.BuildUpSeriesClick();
    auto* Dialog = Quiet.Form.findChild<TBuildUpDialog*>();
    Find<QLineEdit>(*Dialog, "CountsEdit")->setText(Counts);
    QTest::mouseClick(Find<QPushButton>(*Dialog, "StartButton"), Qt::LeftButton);
    for (int Tick = 0; Tick < 12 && Quiet.Form.findChildren<TBuildUpWindow*>().isEmpty(); ++Tick) {
        Quiet.Form.Timer1Timer();
        QCoreApplication::sendPostedEvents();
    }
    const auto Windows = Quiet.Form.findChildren<TBuildUpWindow*>();
    return Windows.isEmpty() ? nullptr : Windows.front();
}

void Choose(const QWidget& Window, const char* Menu, TPaperSize Paper)
{
    Find<QAction>(
        *Find<TPaperMenu>(Window, Menu), Paper == TPaperSize::A4 ? "A4Action" : "LetterAction")
        ->trigger();
}

} // namespace

Q_DECLARE_METATYPE(TPaperSize)

class WorksheetPdfTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallDesignFontSubstitute();
        QVERIFY(Home.isValid());
        UseTemporaryHome(Home);
    }

    void PaperFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("Locale");
        QTest::addColumn<bool>("Letter");
        QTest::newRow("United States") << "en_US" << true;
        QTest::newRow("Canada, in French") << "fr_CA" << true;
        QTest::newRow("Mexico") << "es_MX" << true;
        QTest::newRow("United Kingdom") << "en_GB" << false;
        QTest::newRow("Germany") << "de_DE" << false;
        QTest::newRow("Spain") << "es_ES" << false;
        QTest::newRow("Brazil") << "pt_BR" << false;
        QTest::newRow("Ukraine") << "uk_UA" << false;
    }

    void PaperFollowsTheLocale()
    {
        QFETCH(QString, Locale);
        QFETCH(bool, Letter);
        QCOMPARE(LocalePaperSize(QLocale(Locale)), Letter ? TPaperSize::Letter : TPaperSize::A4);
    }

    // The menu offers the locale's paper first and the other one beneath it.
    void TheLocalesPaperComesFirst()
    {
        TPaperMenu Menu(nullptr, "PaperMenu");
        QCOMPARE(Menu.actions().size(), 2);
        const bool Letter = DefaultPaperSize() == TPaperSize::Letter;
        QCOMPARE(Menu.actions().front()->objectName(),
            Letter ? QString("LetterAction") : QString("A4Action"));
        QCOMPARE(Menu.actions().back()->objectName(),
            Letter ? QString("A4Action") : QString("LetterAction"));
    }

    void SeriesPagesHoldFramedPicturesWithScaleAndCaptions_data()
    {
        QTest::addColumn<TPaperSize>("Paper");
        QTest::addColumn<QSize>("PagePx");
        QTest::addColumn<QString>("PdfSize");
        QTest::newRow("A4") << TPaperSize::A4 << QSize(2100, 2970) << "595 x 842 pts (A4)";
        QTest::newRow("Letter") << TPaperSize::Letter << QSize(2159, 2794)
                                << "612 x 792 pts (letter)";
    }

    void SeriesPagesHoldFramedPicturesWithScaleAndCaptions()
    {
        QFETCH(TPaperSize, Paper);
        QFETCH(QSize, PagePx);
        QFETCH(QString, PdfSize);
        TQuietForm Quiet(kSeed);
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        TBuildUpWindow* Window = RunSeries(Quiet, "10, 100, 1000, 3000, 5000, 7000, 9000");
        QVERIFY(Window);
        const std::vector<TPicture>& Panels = Window->Panels();
        QCOMPARE(Panels.size(), std::size_t(7));

        QTemporaryDir Folder;
        const QString Path = Folder.filePath(QStringLiteral("series.pdf"));
        TScriptedChooser Chooser(Path);
        Choose(*Window, "SaveSeriesPdfMenu", Paper);
        QCOMPARE(QFileInfo(Chooser.Offered).fileName(), QString("velmora-build-up-10-to-9000.pdf"));
        const QString Info = Run(QStringLiteral("pdfinfo"), { Path });
        QVERIFY2(
            Info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\n"))), qPrintable(Info));
        QVERIFY2(Info.contains(PdfSize), qPrintable(Info));

        if (qEnvironmentVariableIsSet("VELMORA_KEEP_PDF"))
            QFile::copy(
                Path, qEnvironmentVariable("VELMORA_KEEP_PDF") + QTest::currentDataTag() + ".pdf");
        const std::vector<QImage> Pages = RenderPages(Path);
        QCOMPARE(Pages.size(), std::size_t(2));
        const QImage& Screen = Panels.front().Image;
        const double ScreenWidthMm = TScreenGeometry::WidthMm(Screen.width(), Screen.height());
        std::size_t Panel = 0;
        for (const QImage& Page : Pages) {
            QVERIFY2(SamePaper(Page.size(), PagePx),
                qPrintable(QStringLiteral("%1 x %2").arg(Page.width()).arg(Page.height())));
            const std::vector<TFrame> Frames = FindFrames(Page);
            QCOMPARE(Frames.size(), Panel == 0 ? std::size_t(6) : std::size_t(1));
            for (const TFrame& Frame : Frames) {
                const TPicture& Shown = Panels[Panel++];
                const QRect Inner
                    = Frame.Outer.adjusted(Frame.Line, Frame.Line, -Frame.Line, -Frame.Line);
                // The frame's line as drawn; the picture's own one-pixel edge may add to it.
                QVERIFY2(
                    Frame.Line >= 2 && Frame.Line <= 6, qPrintable(QString::number(Frame.Line)));
                QVERIFY(std::abs(double(Inner.height()) / Inner.width()
                            - double(Screen.height()) / Screen.width())
                    < 0.01);
                // Within the page's margins.
                const int Margin = qRound(TWorksheetGeometry::kMarginMm * kPxPerMm);
                QVERIFY(Frame.Outer.left() >= Margin - 1);
                QVERIFY(Frame.Outer.right() <= PagePx.width() - Margin + 1);

                // The picture: the screen's, inverted, block by block, within its edge of the
                // window's colour.
                QImage Expected = Shown.Image.convertToFormat(QImage::Format_Grayscale8);
                Expected.invertPixels();
                // The frame's line is drawn just outside the picture's pixels.
                const double Line = TWorksheetGeometry::kFrameMm * kPxPerMm;
                const QRectF Picture = QRectF(Frame.Outer).adjusted(Line, Line, -Line, -Line);
                const double Scale = Picture.width() / Expected.width();
                const double Edge = kComparedEdgePx * Scale;
                const double Match = Correlation(
                    BlockInk(
                        Page.copy(Picture.adjusted(Edge, Edge, -Edge, -Edge).toRect()), 32, 16),
                    BlockInk(Expected.copy(Expected.rect().adjusted(kComparedEdgePx,
                                 kComparedEdgePx, -kComparedEdgePx, -kComparedEdgePx)),
                        32, 16));
                QVERIFY2(Match > kSamePicture, qPrintable(QString::number(Match)));

                const auto Rows = InkedRowsBelow(Page, Frame.Outer, qRound(25 * kPxPerMm));
                QVERIFY2(Rows.size() >= 4, qPrintable(QString::number(Rows.size())));
                // The scale bar: 2 mm of the screen at the picture's scale.
                const double Bar
                    = LongestRunFrom(Page, Inner.left(), Rows[0].first, Rows[0].second);
                const double ExpectedBar = TWorksheetGeometry::kScaleBarScreenMm
                    * (Frame.Outer.width() - Frame.Line) / ScreenWidthMm;
                QVERIFY2(std::abs(Bar - ExpectedBar) <= kLengthTolerancePx,
                    qPrintable(QStringLiteral("bar %1 px, expected %2").arg(Bar).arg(ExpectedBar)));
                // "N = 10": capitals and figures only, as tall as its ink.
                const int CaptionPx = Rows[1].second - Rows[1].first + 1;
                QVERIFY2(CaptionPx >= 3 * kPxPerMm, qPrintable(QString::number(CaptionPx)));
                // The figures a reader checks against the paper.
                qInfo("N = %lld: picture %.1f x %.1f mm, match %.4f, scale bar %.1f mm (expected "
                      "%.2f), caption's figures %.1f mm tall",
                    static_cast<long long>(Shown.Count), Picture.width() / kPxPerMm,
                    Picture.height() / kPxPerMm, Match, Bar / kPxPerMm, ExpectedBar / kPxPerMm,
                    CaptionPx / kPxPerMm);
            }
        }
        QCOMPARE(Panel, Panels.size());

        const QString Text = PdfText(Path);
        const QString Footer = WorksheetFooter(QDate::currentDate());
        QVERIFY(Footer.startsWith(QStringLiteral("Velmora %1 · ").arg(kProgramVersion)));
        QCOMPARE(Text.count(Footer), 2);
        for (const TPicture& Shown : Panels) {
            QVERIFY(Text.contains(QStringLiteral("N = %1").arg(Shown.Count)));
        }
        QVERIFY(Text.contains(QStringLiteral("Electron flux = 10000 el./s/cm^2")));
        QVERIFY(Text.contains(QStringLiteral("2 mm")));
    }

    // The screen's menu: one picture at the page's width.
    void ThePictureFillsThePagesWidth()
    {
        TQuietForm Quiet(kSeed);
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        SetFlux(Quiet.Form, 1000);
        Quiet.Click("StepBtn");
        QTemporaryDir Folder;
        const QString Path = Folder.filePath(QStringLiteral("picture.pdf"));
        TScriptedChooser Chooser(Path);
        Choose(Quiet.Form, "SavePicturePdfMenu", TPaperSize::A4);
        const std::vector<QImage> Pages = RenderPages(Path);
        QCOMPARE(Pages.size(), std::size_t(1));
        const std::vector<TFrame> Frames = FindFrames(Pages.front());
        QCOMPARE(Frames.size(), std::size_t(1));
        const double TextWidth = (210 - 2 * TWorksheetGeometry::kMarginMm) * kPxPerMm;
        QVERIFY(std::abs(Frames.front().Outer.width() - TextWidth) <= kLengthTolerancePx + 4);
        QVERIFY(PdfText(Path).contains(WorksheetFooter(QDate::currentDate())));
    }

    // The profile's sheet holds the table the CSV holds; for students without the answers.
    void ProfileSheetHoldsTheTable_data()
    {
        QTest::addColumn<QString>("Menu");
        QTest::addColumn<bool>("Full");
        QTest::newRow("whole") << "ProfilePdf" << true;
        QTest::newRow("for students") << "StudentProfilePdf" << false;
    }

    void ProfileSheetHoldsTheTable()
    {
        QFETCH(QString, Menu);
        QFETCH(bool, Full);
        TQuietForm Quiet(kSeed);
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        SetFlux(Quiet.Form, 10000);
        Quiet.Click("StepBtn");
        TProfileWindow* Profile = ShowIntensityProfile(Quiet.Form);
        QVERIFY(QTest::qWaitForWindowExposed(Profile));
        QTemporaryDir Folder;
        const QString Path = Folder.filePath(QStringLiteral("profile.pdf"));
        TScriptedChooser Chooser(Path);
        Choose(*Profile, Menu.toLatin1().constData(), TPaperSize::A4);
        const QString Text = PdfText(Path);
        if (qEnvironmentVariableIsSet("VELMORA_KEEP_PDF"))
            QFile::copy(Path, qEnvironmentVariable("VELMORA_KEEP_PDF") + Menu + ".pdf");
        QVERIFY(Text.contains(QStringLiteral("Velmora intensity profile")));
        QVERIFY(Text.contains(QStringLiteral("bin centre")));
        QCOMPARE(Text.contains(QStringLiteral("visibility")), Full);
        QCOMPARE(Text.contains(QStringLiteral("theory")), Full);
        // Every bin's row, by its centre and count.
        for (const TProfileBar& Bar : Profile->PlottedBars()) {
            const QString Row = QString::number((Bar.Left + Bar.Right) / 2, 'f', 4);
            QVERIFY2(Text.contains(Row), qPrintable(Row));
        }
        const std::vector<QImage> Pages = RenderPages(Path, false);
        QVERIFY(!Pages.empty());
        for (const QImage& Page : Pages)
            QVERIFY(SamePaper(Page.size(), QSize(2100, 2970)));
        // The theory's curve, in its own colour, only on the whole sheet.
        QCOMPARE(CountNear(Pages.front(), TProfilePlot::kTheoryColour) > 0, Full);
        QCOMPARE(Text.count(WorksheetFooter(QDate::currentDate())), int(Pages.size()));
    }

    // A PDF that cannot be written is reported as a picture is, and leaves no file.
    void FailedPdfShowsTheReason()
    {
#ifdef Q_OS_WIN
        QSKIP("/proc is the Linux kernel's");
#endif
        TQuietForm Quiet(kSeed);
        Quiet.Click("StepBtn");
        TScriptedChooser Chooser("/proc/velmora-picture.pdf");
        TSeenBox Seen;
        CloseNextMessageBox(Seen);
        Choose(Quiet.Form, "SavePicturePdfMenu", TPaperSize::Letter);
        QCOMPARE(Seen.Text,
            "Could not save the PDF as /proc/velmora-picture.pdf: No such file or directory.");
        QVERIFY(!QFile::exists("/proc/velmora-picture.pdf"));
    }

    // Pages that fail half way leave no file, not a cut-off PDF.
    void PagesThatFailLeaveNoFile()
    {
        QTemporaryDir Folder;
        const QString Path = Folder.filePath(QStringLiteral("half.pdf"));
        const QString Reason
            = WritePdf(Path, TPaperSize::A4, QStringLiteral("half"), [](QPagedPaintDevice& Device) {
                  QPainter Painter(&Device);
                  Painter.drawText(100, 100, QStringLiteral("first page"));
                  Device.newPage();
                  return QStringLiteral("the second page failed");
              });
        QCOMPARE(Reason, QString("the second page failed"));
        QVERIFY(!QFile::exists(Path));
        QCOMPARE(QDir(Folder.path()).entryList(QDir::Files), QStringList());
    }

private:
    QTemporaryDir Home;
};

QTEST_MAIN(WorksheetPdfTest)
#include "WorksheetPdfTest.moc"
