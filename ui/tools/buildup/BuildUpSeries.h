// A build-up series: the same detection screen pictured at growing electron counts, as the
// famous pictures of the experiment show it. The counts a teacher types, the recorder that takes
// each picture the moment the screen holds exactly that many electrons, and the strip of them
// side by side, plain or for printing. Images in device pixels, as the screen keeps them.
#pragma once

#include "tools/export/PictureExport.h"
#include "tools/kit/ExposurePicture.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

inline constexpr std::int64_t kBuildUpMinCount = 1;
inline constexpr std::int64_t kBuildUpMaxCount = 1000000;
// Each picture keeps a copy of the screen, so a series holds only a few.
inline constexpr int kBuildUpMaxPanels = 8;
// Logical pixels between the strip's pictures and around them.
inline constexpr int kBuildUpStripGapPx = 16;

// Counts, or the reason they cannot make a series; one of the two is empty.
struct TBuildUpCounts {
    std::vector<std::int64_t> Counts;
    QString Error;
};

// Whole numbers separated by commas, semicolons or blanks, each kBuildUpMinCount …
// kBuildUpMaxCount, strictly rising, at most kBuildUpMaxPanels of them.
TBuildUpCounts ParseBuildUpCounts(const QString& Text);
// "10, 100, 3000", as the dialog shows them.
QString BuildUpCountsText(const std::vector<std::int64_t>& Counts);
std::vector<std::int64_t> DefaultBuildUpCounts();

// Waits for the screen's electron count to reach each count in turn. The window asks Due after
// every dot it paints and hands over the screen's picture when it is; that is all a series costs
// per dot.
class TBuildUpRecorder {
public:
    // Counts as ParseBuildUpCounts returns them: rising, at least one. The pictures are to be
    // taken in Look.
    explicit TBuildUpRecorder(
        std::vector<std::int64_t> Counts, TPictureLook Look = TPictureLook::Dots);

    bool Due(std::int64_t ScreenCount) const { return ScreenCount == Awaited; }
    // The picture at the count that is due; the next count is due from now on.
    void Take(TPicture Panel);
    bool Complete() const { return Panels.size() == Wanted.size(); }
    // The count due, or -1 once complete.
    std::int64_t NextCount() const { return Awaited; }
    const std::vector<std::int64_t>& Counts() const { return Wanted; }
    const std::vector<TPicture>& Taken() const { return Panels; }
    TPictureLook Look() const { return PictureLook; }

private:
    std::vector<std::int64_t> Wanted;
    TPictureLook PictureLook;
    std::vector<TPicture> Panels;
    std::int64_t Awaited = 0;
};

// "Picture 3 of 5, 2600 of 3000 electrons, about 4 s left": the picture due, the screen's count
// against its count, and the time until it comes at DetectedPerSecond, the flux times the share
// of the electrons that reach the screen. "About", since random timing's electrons come at
// random moments and the ticks keep pace with the wall clock only as far as the timer does.
// Empty once complete.
QString BuildUpProgressText(
    const TBuildUpRecorder& Series, std::int64_t ScreenCount, double DetectedPerSecond);
// "4 s", "12 min", "3 h": Seconds rounded up, in the largest unit that leaves at most 99 of it.
QString BuildUpTimeLeft(double Seconds);

// "N = 10", the caption of a picture in the strip.
QString BuildUpPanelCaption(std::int64_t Count);

// The pictures left to right, kBuildUpStripGapPx apart and from the edges on white, each with
// its caption strip beneath (CaptionedPicture): "N = 10" for the plain strip; for printing each is
// the printable picture of that count, inverted, with the readouts it was taken at.
QImage BuildUpStrip(const std::vector<TPicture>& Panels);
QImage PrintableBuildUpStrip(const std::vector<TPicture>& Panels);

// "velmora-build-up-10-to-70000.png", or "velmora-build-up-10-to-70000-print.png".
QString BuildUpFileName(const std::vector<TPicture>& Panels, bool ForPrinting);
// As the single picture's saves: a file name asked for, a PNG naming the program and the
// readouts of every picture, the reason of a failure in the handler error box.
void SaveBuildUpStrip(QWidget* Parent, const std::vector<TPicture>& Panels);
void SavePrintableBuildUpStrip(QWidget* Parent, const std::vector<TPicture>& Panels);
