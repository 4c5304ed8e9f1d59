// The Windows frame: a caption with system menu, minimise and maximise boxes over a single,
// fixed border. Qt has no flag for it (a fixed-size window loses its maximise box, and
// Qt::MSWindowsFixedSizeDialogHint takes it away too), so the window's styles are set directly.
#include "WindowFrame.h"

#include <QGuiApplication>
#include <QPoint>
#include <QWidget>

#include <windows.h>

void AskForFixedBorder(QWidget* Window)
{
    const auto Handle = reinterpret_cast<HWND>(Window->winId());
    // Where the frame was asked to be, in the screen's pixels.
    const QPoint Placed = Window->pos() * Window->devicePixelRatioF();
    RECT Client {};
    GetClientRect(Handle, &Client);
    const LONG_PTR Style = GetWindowLongPtrW(Handle, GWL_STYLE);
    // WS_THICKFRAME is the sizing border; WS_BORDER alone is the thin, fixed one.
    const LONG_PTR Fixed = (Style & ~static_cast<LONG_PTR>(WS_THICKFRAME)) | WS_CAPTION | WS_BORDER
        | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    SetWindowLongPtrW(Handle, GWL_STYLE, Fixed);
    // The thinner frame goes where the window was placed, around a client area of the same
    // size; the frame change makes Qt take the new frame margins.
    AdjustWindowRectEx(&Client, static_cast<DWORD>(Fixed), FALSE,
        static_cast<DWORD>(GetWindowLongPtrW(Handle, GWL_EXSTYLE)));
    SetWindowPos(Handle, nullptr, Placed.x(), Placed.y(), Client.right - Client.left,
        Client.bottom - Client.top, SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOACTIVATE);
}

void KeepMaximiseAvailable(QWidget* Window)
{
    // Windows keeps the maximise box that AskForFixedBorder asked for.
    (void)Window;
}

bool IsMaximisedByWindows(const QWidget* Window)
{
    // Only Qt's Windows platform has a native window behind the widget.
    if (QGuiApplication::platformName() != QLatin1String("windows") || !Window->internalWinId())
        return false;
    return IsZoomed(reinterpret_cast<HWND>(Window->internalWinId()));
}
