// The Windows frame: a caption with system menu, minimise and maximise boxes over a single,
// fixed border. Qt has no flag for it (a fixed-size window loses its maximise box, and
// Qt::MSWindowsFixedSizeDialogHint takes it away too), so the window's styles are set directly.
#include "WindowFrame.h"

#include <QWidget>

#include <windows.h>

void AskForFixedBorder(QWidget* Window)
{
    const auto Handle = reinterpret_cast<HWND>(Window->winId());
    const LONG_PTR Style = GetWindowLongPtrW(Handle, GWL_STYLE);
    // WS_THICKFRAME is the sizing border; WS_BORDER alone is the thin, fixed one.
    const LONG_PTR Fixed = (Style & ~static_cast<LONG_PTR>(WS_THICKFRAME)) | WS_CAPTION | WS_BORDER
        | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    SetWindowLongPtrW(Handle, GWL_STYLE, Fixed);
    // The frame changed width: let Windows and Qt recompute it while the client size stays.
    SetWindowPos(Handle, nullptr, 0, 0, 0, 0,
        SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void KeepMaximiseAvailable(QWidget* Window)
{
    // Windows keeps the maximise box that AskForFixedBorder asked for.
    (void)Window;
}
