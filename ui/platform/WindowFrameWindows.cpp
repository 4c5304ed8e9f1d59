// The Windows frame: a caption with system menu, minimise and maximise boxes over a single,
// fixed border. Qt has no flag for it (a fixed-size window loses its maximise box, and
// Qt::MSWindowsFixedSizeDialogHint takes it away too), so the window's styles are set directly.
#include "WindowFrame.h"

#include <QPoint>
#include <QWidget>

#include <windows.h>

namespace {

class TWindowsFrame : public TWindowFrame {
public:
    void AskForFixedBorder(QWidget& Window) override
    {
        const auto Handle = reinterpret_cast<HWND>(Window.winId());
        // Where the frame was asked to be, in the screen's pixels.
        const QPoint Placed = Window.pos() * Window.devicePixelRatioF();
        RECT Client {};
        GetClientRect(Handle, &Client);
        const LONG_PTR Style = GetWindowLongPtrW(Handle, GWL_STYLE);
        // WS_THICKFRAME is the sizing border; WS_BORDER alone is the thin, fixed one.
        const LONG_PTR Fixed = (Style & ~static_cast<LONG_PTR>(WS_THICKFRAME)) | WS_CAPTION
            | WS_BORDER | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
        SetWindowLongPtrW(Handle, GWL_STYLE, Fixed);
        // The thinner frame goes where the window was placed, around a client area of the same
        // size; the frame change makes Qt take the new frame margins.
        AdjustWindowRectEx(&Client, static_cast<DWORD>(Fixed), FALSE,
            static_cast<DWORD>(GetWindowLongPtrW(Handle, GWL_EXSTYLE)));
        SetWindowPos(Handle, nullptr, Placed.x(), Placed.y(), Client.right - Client.left,
            Client.bottom - Client.top, SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // Windows reports a maximised window's new size before Qt has its new state.
    bool ShownMaximised(const QWidget& Window) const override
    {
        const bool Zoomed
            = Window.internalWinId() && IsZoomed(reinterpret_cast<HWND>(Window.internalWinId()));
        return Zoomed || TWindowFrame::ShownMaximised(Window);
    }
};

} // namespace

std::unique_ptr<TWindowFrame> MakeWindowsWindowFrame()
{
    return std::make_unique<TWindowsFrame>();
}
