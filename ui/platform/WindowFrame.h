// A window frame with a fixed, single border that can still be maximised and restored.
// Qt has no such flag: a fixed-size window loses its maximise action in most window managers,
// so each platform gets what its window system understands, in a file of its own
// (WindowFrameX11.cpp, WindowFrameWayland.cpp, WindowFrameWindows.cpp) behind this one
// interface.
// Sizes are client sizes in device-independent pixels.
#pragma once

#include <QSize>
#include <QtGlobal>

#include <memory>

class QWidget;

class TWindowFrame {
public:
    virtual ~TWindowFrame() = default;

    // After the window exists natively (winId()) and before it is first shown.
    virtual void AskForFixedBorder(QWidget& Window);
    // Once the window is shown: where the manager took maximise away with the border, hand the
    // decision back to it and rely on the window snapping back to its size.
    virtual void KeepMaximiseAvailable(QWidget& Window);
    // The window entered (true) or left the maximised state: keep the size fixed while normal
    // where the window system understands that, free while maximised.
    virtual void FollowMaximised(QWidget& Window, bool Maximised);
    // The client size the window system really shows; Qt may record a size it only asked for.
    virtual QSize ShownClientSize(const QWidget& Window) const;
    // Whether the window system shows the window maximised or full screen; Qt misses some
    // managers' changes of that state.
    virtual bool ShownMaximised(const QWidget& Window) const;
    // Whether a mouse button is held anywhere, as during a drag of the frame.
    virtual bool PointerHeld() const;
    // Asks the window system for this client size, even where Qt believes it is already there.
    virtual void RequestClientSize(QWidget& Window, QSize Size);
};

// The frame for the platform Qt runs on, for a window designed at this client size; a plain one
// (Qt's own calls) where no platform is special.
std::unique_ptr<TWindowFrame> MakeWindowFrame(QSize Designed);

#ifdef VELMORA_HAVE_XCB
std::unique_ptr<TWindowFrame> MakeX11WindowFrame();
#endif
std::unique_ptr<TWindowFrame> MakeWaylandWindowFrame(QSize Designed);
#ifdef Q_OS_WIN
std::unique_ptr<TWindowFrame> MakeWindowsWindowFrame();
#endif
