// A browser: the page asks for the full screen as the window is shown, which is while the key
// or click that asked for the window is handled, as the Fullscreen API requires. The page then
// grows to the screen's size, and Qt makes the window as large (PageFitWeb.cpp fits the main
// window to it again).
#include "FullScreenWindows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <emscripten.h>
#include <emscripten/bind.h>

namespace {

// The page's full screen follows what the program wants, whichever comes first: a request that
// completes after the window closed is left again, and the end of a full screen that the
// program itself left closes nothing (its event may come after the next window has opened).
// clang-format off
EM_JS(void, EnterFullScreen, (), {
    if (!Module.velmoraFullScreen) {
        Module.velmoraFullScreen = { wanted: false, entered: false };
        document.addEventListener("fullscreenchange", () => {
            const state = Module.velmoraFullScreen;
            if (document.fullscreenElement) {
                if (!state.wanted)
                    document.exitFullscreen().catch(() => {});
                state.entered = state.wanted;
            } else if (state.entered) {
                state.entered = false;
                state.wanted = false;
                Module["velmoraFullScreenLeft"]();
            }
        });
    }
    Module.velmoraFullScreen.wanted = true;
    const page = document.documentElement;
    if (!document.fullscreenElement && page.requestFullscreen)
        page.requestFullscreen().catch(() => {});
});

EM_JS(void, LeaveFullScreen, (), {
    const state = Module.velmoraFullScreen;
    if (state) {
        state.wanted = false;
        state.entered = false;
    }
    if (document.fullscreenElement && document.exitFullscreen)
        document.exitFullscreen().catch(() => {});
});
// clang-format on

QPointer<QWidget> FullScreenWindow;

class TWholeScreen : public QObject {
public:
    explicit TWholeScreen(QWidget& Main) : QObject(&Main), Main(&Main) { }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        const QEvent::Type Type = Event->type();
        if ((Type == QEvent::Show || Type == QEvent::Hide) && Watched->isWidgetType()) {
            auto* Window = static_cast<QWidget*>(Watched);
            if (Window->isWindow() && Window != Main) {
                if (Type == QEvent::Show && Window->isFullScreen()) {
                    FullScreenWindow = Window;
                    EnterFullScreen();
                } else if (Type == QEvent::Hide && Window == FullScreenWindow) {
                    FullScreenWindow = nullptr;
                    LeaveFullScreen();
                }
            }
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    QPointer<QWidget> Main;
};

void FullScreenLeft()
{
    if (FullScreenWindow)
        FullScreenWindow->close();
}

} // namespace

EMSCRIPTEN_BINDINGS(velmora_full_screen)
{
    emscripten::function("velmoraFullScreenLeft", &FullScreenLeft);
}

void UseWholeScreenForFullScreenWindows(QWidget& Main)
{
    qApp->installEventFilter(new TWholeScreen(Main));
}
