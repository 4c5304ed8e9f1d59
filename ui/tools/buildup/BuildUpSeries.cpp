/*
 * Turns a typed list of electron counts into a series of pictures and saves them side by side as
 * one PNG. ParseBuildUpCounts checks the text and accepts only rising counts. The recorder then
 * walks through them in order: each picture it takes moves it on to the next count, and -1 means
 * that none is awaited. The strip builders caption the taken panels and lay them out in a row, and
 * the save functions add the counts and full captions as PNG texts before passing the image to
 * SaveImage.
 */
#include "BuildUpSeries.h"

#include "tools/export/PngTexts.h"
#include "tools/export/PrintablePicture.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// The texts a person reads, in their own translation context.
struct BuildUpSeries {
    Q_DECLARE_TR_FUNCTIONS(BuildUpSeries)
};

// The list stays empty, so a refusal doesn't carry the counts read before the faulty word; a
// successful parse leaves the reason empty instead.
TBuildUpCounts Refused(QString Reason)
{
    return { {}, std::move(Reason) };
}

std::vector<std::int64_t> CountsOf(const std::vector<TPicture>& Panels)
{
    std::vector<std::int64_t> Counts;
    Counts.reserve(Panels.size());
    for (const TPicture& Panel : Panels)
        Counts.push_back(Panel.Count);
    return Counts;
}

// The cells left to right on white, kBuildUpStripGapPx apart and from the edges, tops level.
// Row by row, so every cell keeps its exact pixels.
QImage SideBySide(const std::vector<QImage>& Cells)
{
    if (Cells.empty())
        return {};
    // The first cell's pixel ratio and resolution stand for the whole strip. The gap is scaled to
    // device pixels: at a ratio of 1.5 a gap of 10 would become 15.
    const qreal Ratio = Cells.front().devicePixelRatio();
    const int Gap = qRound(kBuildUpStripGapPx * Ratio);
    // Starts with the left edge's gap; each cell then adds its width and the gap to its right. Two
    // cells 300 wide with a gap of 10 give 10 + 310 + 310 = 630.
    int Width = Gap;
    int Height = 0;
    for (const QImage& Cell : Cells) {
        Width += Cell.width() + Gap;
        Height = std::max(Height, Cell.height());
    }
    QImage Strip(Width, Height + 2 * Gap, QImage::Format_RGB32);
    Strip.setDevicePixelRatio(Ratio);
    Strip.setDotsPerMeterX(Cells.front().dotsPerMeterX());
    Strip.setDotsPerMeterY(Cells.front().dotsPerMeterY());
    Strip.fill(Qt::white);
    int Left = Gap;
    for (const QImage& Cell : Cells) {
        // Four bytes a pixel, as in the strip, so that RowBytes and the offset Left count the same
        // units on both sides.
        const QImage Pixels = Cell.convertToFormat(QImage::Format_RGB32);
        const auto RowBytes = static_cast<std::size_t>(Pixels.width()) * sizeof(QRgb);
        for (int Row = 0; Row < Pixels.height(); ++Row)
            std::memcpy(reinterpret_cast<QRgb*>(Strip.scanLine(Gap + Row)) + Left,
                Pixels.constScanLine(Row), RowBytes);
        Left += Pixels.width() + Gap;
    }
    return Strip;
}

QImage WithSeriesTexts(QImage Strip, const std::vector<TPicture>& Panels)
{
    QStringList Captions;
    for (const TPicture& Panel : Panels)
        Captions.append(PrintCaption(Panel.Count, Panel.TimeText, Panel.FluxText, Panel.Setup));
    return WithPngTexts(std::move(Strip),
        { BuildUpCountsText(CountsOf(Panels)), std::nullopt, std::nullopt,
            Captions.join(QLatin1Char('\n')), QString() });
}

} // namespace

TBuildUpCounts ParseBuildUpCounts(const QString& Text)
{
    // A run of separators counts as one, so "10,, 100; 3000" gives three words.
    static const QRegularExpression Separators(QStringLiteral("[,;\\s]+"));
    // Tells what is no whole number ("1.5", "abc") from what is merely out of range. Signed and
    // very long numbers pass here and are left to the range check.
    static const QRegularExpression Whole(QStringLiteral("^[+-]?[0-9]+$"));
    const QStringList Words = Text.split(Separators, Qt::SkipEmptyParts);
    if (Words.isEmpty())
        return Refused(BuildUpSeries::tr("Enter the electron counts, for example 10, 100, 3000."));
    if (Words.size() > kBuildUpMaxPanels)
        return Refused(BuildUpSeries::tr("A series has at most %1 counts; these are %2.")
                           .arg(kBuildUpMaxPanels)
                           .arg(Words.size()));

    std::vector<std::int64_t> Counts;
    for (const QString& Word : Words) {
        if (!Whole.match(Word).hasMatch())
            return Refused(BuildUpSeries::tr("“%1” is not a whole number of electrons.").arg(Word));
        bool Fits = false;
        const qint64 Count = Word.toLongLong(&Fits);
        // Fits is false when the number overflows 64 bits. Count is then 0, so the message quotes
        // the word as typed.
        if (!Fits || Count < kBuildUpMinCount || Count > kBuildUpMaxCount)
            return Refused(BuildUpSeries::tr("Each count must be from %1 to %2; %3 is not.")
                               .arg(kBuildUpMinCount)
                               .arg(kBuildUpMaxCount)
                               .arg(Word));
        // Equal counts are refused too: "100, 100" fails like "100, 50".
        if (!Counts.empty() && Count <= Counts.back())
            return Refused(
                BuildUpSeries::tr("The counts must rise from left to right, but %1 follows %2.")
                    .arg(Count)
                    .arg(Counts.back()));
        Counts.push_back(Count);
    }
    return { std::move(Counts), {} };
}

// ParseBuildUpCounts can read this text back, as comma and space are both separators there.
QString BuildUpCountsText(const std::vector<std::int64_t>& Counts)
{
    QStringList Words;
    for (const std::int64_t Count : Counts)
        Words.append(QString::number(Count));
    return Words.join(QStringLiteral(", "));
}

std::vector<std::int64_t> DefaultBuildUpCounts()
{
    return { 10, 100, 3000, 20000, 70000 };
}

// Awaited reads Wanted, because Counts has been moved from by then; Wanted must therefore stay
// declared before Awaited in the class.
TBuildUpRecorder::TBuildUpRecorder(std::vector<std::int64_t> Counts, TPictureLook Look)
    : Wanted(std::move(Counts)), PictureLook(Look), Awaited(Wanted.empty() ? -1 : Wanted.front())
{
    Panels.reserve(Wanted.size());
}

void TBuildUpRecorder::Take(TPicture Panel)
{
    Panels.push_back(std::move(Panel));
    // The number of panels taken is the index of the next count: after the first of 10, 100, 3000
    // it is 1, which gives 100. Complete() is asked first so that the index doesn't run past the
    // end.
    Awaited = Complete() ? -1 : Wanted[Panels.size()];
}

QString BuildUpTimeLeft(double Seconds)
{
    constexpr double kSecondsPerMinute = 60;
    constexpr double kMinutesPerHour = 60;
    constexpr double kMostOfAUnit = 99;
    // Rounded up and at least 1, so "0 s" never shows. 99 s stays in seconds, while 99.2 s becomes
    // 100 and is shown as 2 min.
    const double Whole = std::max(1.0, std::ceil(Seconds));
    if (Whole <= kMostOfAUnit)
        //: The time left until the next picture of a build-up series, in seconds.
        return BuildUpSeries::tr("%1 s").arg(Whole);
    const double Minutes = std::ceil(Seconds / kSecondsPerMinute);
    if (Minutes <= kMostOfAUnit)
        //: The time left until the next picture of a build-up series, in minutes.
        return BuildUpSeries::tr("%1 min").arg(Minutes);
    //: The time left until the next picture of a build-up series, in hours.
    return BuildUpSeries::tr("%1 h").arg(std::ceil(Minutes / kMinutesPerHour));
}

QString BuildUpProgressText(
    const TBuildUpRecorder& Series, std::int64_t ScreenCount, double DetectedPerSecond)
{
    // Also keeps the division below from a rate of zero.
    if (Series.Complete() || DetectedPerSecond <= 0)
        return {};
    const std::int64_t Target = Series.NextCount();
    // Held at 0 once the screen has passed the target. With 2600 of 3000 electrons at 100 per
    // second, 400 are left, shown as 4 s.
    const auto Left = static_cast<double>(std::max<std::int64_t>(Target - ScreenCount, 0));
    //: The progress of a build-up series while it runs: the picture due (%1) of all of them
    //: (%2), the electrons on the screen (%3) against that picture's count (%4), and the time
    //: until it is taken (%5, "4 s").
    return BuildUpSeries::tr("Picture %1 of %2, %3 of %4 electrons, about %5 left")
        .arg(Series.Taken().size() + 1)
        .arg(Series.Counts().size())
        .arg(ScreenCount)
        .arg(Target)
        .arg(BuildUpTimeLeft(Left / DetectedPerSecond));
}

QString BuildUpPanelCaption(std::int64_t Count)
{
    //: The caption under each picture of a series: N, the number of electrons on it, is %1.
    return BuildUpSeries::tr("N = %1").arg(Count);
}

QImage BuildUpStrip(const std::vector<TPicture>& Panels)
{
    std::vector<QImage> Cells;
    for (const TPicture& Panel : Panels)
        Cells.push_back(CaptionedPicture(Panel.Image, BuildUpPanelCaption(Panel.Count)));
    return SideBySide(Cells);
}

QImage PrintableBuildUpStrip(const std::vector<TPicture>& Panels)
{
    std::vector<QImage> Cells;
    for (const TPicture& Panel : Panels)
        Cells.push_back(PrintablePicture(
            Panel.Image, PrintCaption(Panel.Count, Panel.TimeText, Panel.FluxText, Panel.Setup)));
    return SideBySide(Cells);
}

// The first and last counts name the range, so a printable series from 10 to 70000 ends in
// "-10-to-70000-print.png"; a single panel gives just its own count.
QString BuildUpFileName(const std::vector<TPicture>& Panels, bool ForPrinting)
{
    QString Name = QStringLiteral("velmora-build-up");
    if (!Panels.empty())
        Name += QLatin1Char('-') + QString::number(Panels.front().Count);
    if (Panels.size() > 1)
        Name += QStringLiteral("-to-") + QString::number(Panels.back().Count);
    if (ForPrinting)
        Name += QStringLiteral("-print");
    return Name + QStringLiteral(".png");
}

void SaveBuildUpStrip(QWidget* Parent, const std::vector<TPicture>& Panels)
{
    // The picture shows only N under each cell; time, flux and setup go along in the PNG texts.
    SaveImage(Parent, BuildUpSeries::tr("Save build-up series"),
        WithSeriesTexts(BuildUpStrip(Panels), Panels), BuildUpFileName(Panels, false));
}

void SavePrintableBuildUpStrip(QWidget* Parent, const std::vector<TPicture>& Panels)
{
    SaveImage(Parent, BuildUpSeries::tr("Save build-up series for printing"),
        WithSeriesTexts(PrintableBuildUpStrip(Panels), Panels), BuildUpFileName(Panels, true));
}
