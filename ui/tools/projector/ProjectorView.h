// SPDX-License-Identifier: GPL-3.0-or-later
// The projector view: the detection screen full-screen for a class at the back of a room. The
// picture is scaled up by a whole factor, each of its pixels a square of Factor x Factor, so the
// dots stay sharp, or where that leaves much of the screen empty by a fractional one, each pixel
// a rectangle of the two whole sizes next to it spread evenly (SquarePixels.h); the readouts
// stand above and below it in large text. It only shows: the keys
// it takes go out as requests, and whoever connects them decides what they do.
// Sizes and places in device pixels unless said otherwise.
#pragma once

#include "ChangeFinder.h"
#include "ProjectorLine.h"
#include "SquarePixels.h"
#include "controls/DetectionScreen.h"
#include "tools/kit/ExposurePicture.h"

#include <QFont>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QScreen;
class TExposureCount;
class TProfilePlot;
class TRedrawPacer;

// What the view writes beside the picture, taken as the main window shows it.
struct TProjectorReadouts {
    // "20100 electrons", and the setups behind them where not the standard one alone:
    // "20100 electrons · which-way marked".
    QString Count;
    QString Time; // the time label's text
    QString Flux; // the flux label's text
    bool Running = false;

    friend bool operator==(const TProjectorReadouts&, const TProjectorReadouts&) = default;
};

// Where the picture and the texts go in a view of a given size.
struct TProjectorLayout {
    int Factor = 1; // the whole factor; where Scale is fractional, the whole part of it
    TPixelScale Scale; // the device pixels per image pixel, Factor itself where that is whole
    QRect Picture; // the scaled picture, centred; it overhangs a view smaller than the image
    QRect TopBand; // the electron count and the running state
    QRect BottomBand; // the time and the flux

    friend bool operator==(const TProjectorLayout&, const TProjectorLayout&) = default;
};

// The largest whole factor that leaves each text band at least kMinBandShare of the view's
// height, or where that is 1, the largest fractional one where that is kFractionGain or more,
// the picture centred at that factor, and the bands filling what is left above and below.
TProjectorLayout LayOutProjector(QSize View, QSize Image);

class TProjectorView : public QWidget {
    Q_OBJECT

public:
    // The picture follows the screen live but at most this often, however many electrons arrive.
    static constexpr int kMinRedrawIntervalMs = 100;
    // Each text band's share of the view's height that the picture never takes.
    static constexpr double kMinBandShare = 0.04;
    // A fractional factor makes some of a dot's pixels one device pixel wider than others: worth
    // it only where the whole factor is 1 and it shows the picture this many times as large.
    static constexpr double kFractionGain = 1.25;
    // The fractional factors' steps: 1 / kScaleSteps device pixel per image pixel.
    static constexpr int kScaleSteps = 1024;
    // The text's height as a share of the view's height, where the bands have room for it.
    static constexpr double kTextShare = 0.05;
    // What changed on the screen since the last redraw is scaled and written in bands of this
    // many rows of the screen's image, each from the first to the last pixel changed in a
    // stretch of it.
    static constexpr int kTilePx = TChangeFinder::kTilePx;
    // Stretches this few unchanged pixels apart are written together with the gap.
    static constexpr int kJoinedGapPx = TChangeFinder::kJoinedGapPx;
    // The window system is handed what was written in fewer, larger rectangles, whose other
    // pixels stand as they were: in bands of this many rows, stretches this far apart joined.
    // It works rectangle by rectangle, each clipped by all the others.
    static constexpr int kRegionRows = TChangeFinder::kRegionRows;
    static constexpr int kRegionGapPx = TChangeFinder::kRegionGapPx;
    // The texts' colours; none is pure white, so the dots are the only white on the view.
    static constexpr QRgb kTextColour = 0xffebebeb;
    static constexpr QRgb kTimeColour = 0xffff5050; // the main window shows the time in red
    static constexpr QRgb kRunningColour = 0xff50dc50;
    static constexpr QRgb kStoppedColour = 0xffffbe00;

    // With the profile panel open, the share of the view's height it takes below the picture.
    static constexpr double kProfileShare = 0.4;

    using TReadoutSource = std::function<TProjectorReadouts()>;
    // Fills the profile's plot with what it shows of the screen now.
    using TProfileSource = std::function<void(TProfilePlot&)>;

    // Belongs to Owner and shows Screen's image and what Readouts gives, or, where given and
    // chosen by the key E, Exposure's picture of the same electrons. All outlive the view,
    // which deletes itself when closed.
    TProjectorView(QWidget& Owner, const TDetectionScreen& Screen, TReadoutSource Readouts,
        const TExposureCount* Exposure = nullptr);
    ~TProjectorView() override;

    // Full screen on Target (the screen the main window is on) and in front, with the keyboard.
    void ShowOn(QScreen* Target);
    // Where given, the key P opens and closes the intensity profile as a panel under the
    // picture, which then shrinks to the rest of the view; it follows the screen as the picture
    // does, and is made and filled only while open.
    void SetProfileSource(TProfileSource Source);
    // The panel while open, else none.
    const TProfilePlot* ProfilePanel() const;

    const TProjectorLayout& Layout() const { return Placed; }
    // What the texts say as last drawn.
    const TProjectorReadouts& ShownReadouts() const { return Shown; }
    QString StateText() const;
    // Dots at first; E switches between the two where the view has the exposure.
    TPictureLook Look() const
    {
        return ShowsExposure ? TPictureLook::Exposure : TPictureLook::Dots;
    }
    // The redraws so far and the screen image's pixels taken anew and repainted in the last one,
    // for checking the rate and that a small change costs a small redraw.
    int RedrawCount() const { return Redraws; }
    qint64 LastScaledPixels() const { return ScaledPixels; }
    bool RedrawPending() const;
    // Full screen, the active window and over all of its owner that lies on the screens: nobody
    // sees the owner, whose repaints wait until the view stops covering it.
    bool CoversOwner() const;
    // The owner has a repaint waiting for the view to stop covering it.
    bool OwnerRepaintHeld() const { return OwnerHeld; }

public slots:
    // The picture or a readout changed: redraw within the interval (changes meanwhile fold into
    // it), or not at all while hidden.
    void ScheduleRedraw();

signals:
    // The keys, each standing for a button of the main window.
    void RunRequested(); // Space while stopped
    void StopRequested(); // Space while running
    void StepRequested(); // S
    void AddOneRequested(); // A
    void FluxUpRequested(); // Up
    void FluxDownRequested(); // Down
    void ClearRequested(); // Delete
    void HelpRequested(); // F1
    // E switches the look within the view itself.

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ReleaseOwner();
    void ReleaseOwnerIfUncovered();
    void Retranslate();
    void ScreenPresented(const QRect& Area);
    void Redraw();
    void Rebuild();
    QRegion TakeChanges(const QRect& Area);
    void PaintPicture(
        QPainter& Painter, const QRegion& Region, QImage* Target, QPoint Offset) const;
    void WriteSquares(QImage& Target, QPoint Offset, const std::vector<QRect>& Parts) const;
    void ShowLine(TProjectorLine& Line, const QString& Left, const QString& Right);
    void Request(void (TProjectorView::*Signal)());
    void SwitchLook();
    void ToggleProfile();
    void FillProfile();
    // The picture shown: the screen's image, or its exposure as last made.
    const QImage& Source() const { return ShowsExposure ? ExposureImage : Screen.Image(); }
    void MakeExposureImage();
    // The running state, after the look where that is the exposure.
    QString TopRightText() const;
    QRect ToLogical(const QRect& Device) const;
    static QRect ToLogical(const QRect& Device, qreal Ratio);

    const TDetectionScreen& Screen;
    TReadoutSource Readouts;
    const TExposureCount* Exposure = nullptr;
    bool ShowsExposure = false;
    // While the exposure is shown, made anew at each redraw that has changes: its brightness
    // follows the brightest pixel, so any hit may change every pixel.
    QImage ExposureImage;
    TProjectorLayout Placed;
    QRect Room; // the device pixels Placed was made for: the view but for the profile's panel
    QRect PictureRoom() const;
    qreal PlacedRatio = 0; // the device pixel ratio Placed was made for
    // The size of the screen's image that Placed was made for, empty while hidden. Each pixel of
    // the image stands on the view as a rectangle of device pixels given by Placed.Scale.
    QSize PlacedImage;
    bool Following = false; // the screen records which of its tiles change
    QRect Pending; // device pixels of the screen image changed since the last redraw
    bool Stale = true; // the layout is to be made anew
    int TextPx = 0; // the texts' height in logical pixels
    TProjectorReadouts Shown;
    QFont TextFont; // the texts' font at their full size
    int TextHeight = 0; // its height in logical pixels
    TProjectorLine TopLine; // the electron count and the running state
    TProjectorLine BottomLine; // the time and the flux
    // What of the screen's map of white pixels the view shows.
    TChangeFinder Changes;
    // The device pixels of the view that the next paint writes, and the logical pixels around
    // them that it repaints, until it does.
    std::vector<QRect> Written;
    QRegion WrittenArea;
    std::vector<QRect> Repainted; // the rectangles of the last redraw's region, kept for their room
    TRedrawPacer* Pacer = nullptr;
    int Redraws = 0;
    qint64 ScaledPixels = 0;
    bool OwnerHeld = false; // the owner's repaint request taken while covered
    TProfileSource ProfileSource;
    TProfilePlot* Profile = nullptr; // the panel, made on first opening, hidden while closed
    bool ShowsProfile = false;
};

// Shows Owner's one projector view, making it on first use, full screen on Owner's screen; E
// switches it to Exposure's picture where that is given.
// Whoever changes the picture or a readout calls its ScheduleRedraw.
TProjectorView* ShowProjectorWindow(QWidget& Owner, const TDetectionScreen& Screen,
    const TExposureCount* Exposure, TProjectorView::TReadoutSource Readouts);
