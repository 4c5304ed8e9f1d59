// A browser: the main window fills the page; its controls keep their designed place at its
// top left, and the tool windows go beside them on the same page.
#include "ToolWindows.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kGapPx = 8;

// Right of the main window's controls where the page has room, else at the page's right edge;
// as high as they are, moved up where the page is too low.
QPoint BesideControls(const QWidget& Main, QSize Size)
{
    const QRect Controls = MainWindowArea(Main);
    const QRect Page = Main.screen() ? Main.screen()->availableGeometry() : Controls;
    int Left = Controls.right() + 1 + kGapPx;
    if (Left + Size.width() > Page.right() + 1)
        Left = std::max(Page.left(), Page.right() + 1 - Size.width());
    const int Top = std::clamp(
        Controls.top(), Page.top(), std::max(Page.top(), Page.bottom() + 1 - Size.height()));
    return { Left, Top };
}

} // namespace

QRect MainWindowArea(const QWidget& Main)
{
    return Main.childrenRect().translated(Main.mapToGlobal(QPoint(0, 0)));
}

// A window the program placed itself stays there; one it did not (the build-up series) goes
// beside the controls, not over them at the page's top left.
void ShowToolWindow(QWidget& Window)
{
    const QWidget* Owner = Window.parentWidget();
    if (!Window.testAttribute(Qt::WA_Moved) && Owner) {
        // Natively created first, so that the frame Qt draws around it is known.
        Window.winId();
        Window.move(BesideControls(*Owner->window(), Window.frameGeometry().size()));
    }
    Window.setVisible(true);
}
