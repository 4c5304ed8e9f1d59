// The detection screen: a widget that keeps what was drawn on it in a backing image, so dots
// survive any repaint the window system asks for. Only FillBlack removes them.
// Pixels relative to the screen's top-left corner, Y downwards; right and bottom exclusive.
#pragma once

#include "ChangeMap.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <utility>
#include <vector>

class TDetectionScreen : public QWidget {
    Q_OBJECT

public:
    TDetectionScreen(QWidget* Parent, const QColor& Background);

    void FillBlack(int Left, int Top, int Right, int Bottom);
    // The disc inscribed in the 4 x 4 box of columns X-2 … X+1 and rows Y-2 … Y+1.
    // Coordinates are logical pixels; the image below holds device pixels.
    void DrawDot(int X, int Y);
    // Asks for one repaint of everything drawn since the last call.
    void Present();

    const QImage& Image() const { return Canvas; }

    // For views that follow the image: while one follows it, the screen keeps the map of its
    // white pixels and of its changes that the map does not tell (see TChangeMap). Following
    // changes nothing that the screen shows, so a view holding it as const may follow it; it
    // takes the image as it stands when it starts.
    void FollowChanges() const;
    void StopFollowingChanges() const;
    const TChangeMap& Changes() const { return Map; }
    // How many Presents so far asked for a repaint; a change drawn since the last is in the
    // next.
    std::uint32_t PresentCount() const { return Presents; }

signals:
    // Present asked for a repaint of Area, in logical pixels: what changed in the image since the
    // last call. A change of the image's size (a new pixel ratio) comes without it.
    void Presented(const QRect& Area);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void FitCanvasToSize();
    void PrepareDotShape(qreal Ratio);
    static std::pair<int, int> DotSpan(double CentreX, double Dy, double Radius);
    void MarkChanged(const QRect& Area);

    QImage Canvas;
    QSize CanvasLogicalSize;
    QColor BackgroundColour;
    QRect Changed;
    int WholeScale = 0; // device pixels per logical pixel when whole, else 0
    std::vector<std::pair<int, int>> DotShape; // lit columns of each row, centre at 0
    std::uint32_t Presents = 0;
    mutable int Followers = 0;
    mutable TChangeMap Map; // while followed
};
