// Tells the Wine check what Windows knows of a top-level window, by its caption:
//   WindowProbe geometry CAPTION  ->  "<client left> <top> <width> <height> <styles>" in screen
//                                     pixels, styles as words: thickframe, maxbox, minbox,
//                                     sysmenu, maximised, minimised
//   WindowProbe maxbox CAPTION    ->  "<x> <y>", the centre of the maximise box on the screen
// Exits 1 when no such window exists.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

int Geometry(HWND Window)
{
    RECT Client {};
    GetClientRect(Window, &Client);
    POINT Origin { 0, 0 };
    ClientToScreen(Window, &Origin);
    const LONG_PTR Style = GetWindowLongPtrW(Window, GWL_STYLE);
    std::printf("%ld %ld %ld %ld", Origin.x, Origin.y, Client.right, Client.bottom);
    const struct {
        LONG_PTR Bit;
        const char* Word;
    } Styles[] = { { WS_THICKFRAME, "thickframe" }, { WS_MAXIMIZEBOX, "maxbox" },
        { WS_MINIMIZEBOX, "minbox" }, { WS_SYSMENU, "sysmenu" }, { WS_MAXIMIZE, "maximised" },
        { WS_MINIMIZE, "minimised" } };
    for (const auto& Entry : Styles)
        if (Style & Entry.Bit)
            std::printf(" %s", Entry.Word);
    std::printf("\n");
    return 0;
}

int MaximiseBox(HWND Window)
{
    TITLEBARINFOEX Info {};
    Info.cbSize = sizeof Info;
    SendMessageW(Window, WM_GETTITLEBARINFOEX, 0, reinterpret_cast<LPARAM>(&Info));
    RECT Box = Info.rgrect[3]; // the maximise button
    if (Box.right <= Box.left) {
        // Without that message: the box left of the close box, inside the fixed frame.
        RECT Frame {};
        GetWindowRect(Window, &Frame);
        const int Edge = GetSystemMetrics(SM_CXFIXEDFRAME);
        const int Button = GetSystemMetrics(SM_CXSIZE);
        Box.right = Frame.right - Edge - Button;
        Box.left = Box.right - Button;
        Box.top = Frame.top + GetSystemMetrics(SM_CYFIXEDFRAME);
        Box.bottom = Box.top + GetSystemMetrics(SM_CYSIZE);
    }
    std::printf("%ld %ld\n", (Box.left + Box.right) / 2, (Box.top + Box.bottom) / 2);
    return 0;
}

} // namespace

int wmain(int Argc, wchar_t** Argv)
{
    if (Argc != 3)
        return 2;
    const HWND Window = FindWindowW(nullptr, Argv[2]);
    if (!Window)
        return 1;
    if (std::wcscmp(Argv[1], L"geometry") == 0)
        return Geometry(Window);
    if (std::wcscmp(Argv[1], L"maxbox") == 0)
        return MaximiseBox(Window);
    return 2;
}
