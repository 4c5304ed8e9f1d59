// The detection screen: a widget that keeps what was drawn on it in a backing image, so dots
// survive any repaint the window system asks for. Only FillBlack removes them.
// Pixels relative to the screen's top-left corner, Y downwards; right and bottom exclusive.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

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
};
