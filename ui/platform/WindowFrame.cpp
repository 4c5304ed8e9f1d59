// The choice of frame by the running platform, and the plain frame for platforms without
// frame hints (offscreen, and any other Qt platform): Qt's own calls only.
#include "WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

void TWindowFrame::AskForFixedBorder(QWidget&) { }

void TWindowFrame::KeepMaximiseAvailable(QWidget&) { }

void TWindowFrame::FollowMaximised(QWidget&, bool) { }

QSize TWindowFrame::ShownClientSize(const QWidget& Window) const
{
    return Window.size();
}

bool TWindowFrame::ShownMaximised(const QWidget& Window) const
{
    return Window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

bool TWindowFrame::PointerHeld() const
{
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

void TWindowFrame::RequestClientSize(QWidget& Window, QSize Size)
{
    // The native window takes the request even when the widget already records that size.
    if (QWindow* Native = Window.windowHandle())
        Native->resize(Size);
    else
        Window.resize(Size);
}

std::unique_ptr<TWindowFrame> MakeWindowFrame(QSize Designed)
{
    const QString Platform = QGuiApplication::platformName();
#ifdef VELMORA_HAVE_XCB
    if (Platform == QLatin1String("xcb"))
        return MakeX11WindowFrame();
#endif
#ifdef Q_OS_WIN
    if (Platform == QLatin1String("windows"))
        return MakeWindowsWindowFrame();
#endif
    if (Platform.startsWith(QLatin1String("wayland")))
        return MakeWaylandWindowFrame(Designed);
    return std::make_unique<TWindowFrame>();
}
