// Native Wayland: there are no frame hints, and the frame (Qt's own decoration) can be dragged.
// What a compositor understands is a minimum and a maximum size: equal while the window is
// normal, so it cannot be resized, and lifted while it is maximised, so it can fill the screen.
#include "WindowFrame.h"

#include <QWidget>
#include <QWindow>

namespace {

class TWaylandFrame final : public TWindowFrame {
public:
    explicit TWaylandFrame(QSize Designed) : Designed(Designed) { }

    void AskForFixedBorder(QWidget& Window) override
    {
        FollowMaximised(Window, false);
        // The decoration's maximise box asks through the native window, before the compositor
        // answers with the maximised size: the size must be free by then.
        QObject::connect(Window.windowHandle(), &QWindow::windowStateChanged, &Window,
            [this, &Window](Qt::WindowState State) {
                if (State == Qt::WindowMaximized || State == Qt::WindowFullScreen)
                    FollowMaximised(Window, true);
            });
    }

    void FollowMaximised(QWidget& Window, bool Maximised) override
    {
        if (Maximised) {
            Window.setMinimumSize(0, 0);
            Window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else {
            Window.setMinimumSize(Designed);
            Window.setMaximumSize(Designed);
        }
    }

private:
    QSize Designed;
};

} // namespace

std::unique_ptr<TWindowFrame> MakeWaylandWindowFrame(QSize Designed)
{
    return std::make_unique<TWaylandFrame>(Designed);
}
