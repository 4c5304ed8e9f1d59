/*
 * Asks an X11 window manager, through window properties, for a fixed border that still allows
 * maximising. AskForFixedBorder writes the Motif hints before the window is shown;
 * KeepMaximiseAvailable later reads the actions the window manager allows and deletes those hints
 * if maximise is not among them. Both do nothing when the build has no xcb header or when Qt runs
 * without an X11 connection.
 */
#include "WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define VELMORA_HAVE_XCB 1
#endif

#ifdef VELMORA_HAVE_XCB
namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHintFunctions = 1;
constexpr std::uint32_t kHintDecorations = 2;
constexpr std::uint32_t kFunctionMove = 4, kFunctionMinimise = 8, kFunctionMaximise = 16,
                        kFunctionClose = 32;
constexpr std::uint32_t kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimise = 32,
                        kDecorMaximise = 64;

// Null when Qt runs on another platform, such as Wayland. The connection is Qt's own, so callers
// must not close it.
xcb_connection_t* X11Connection()
{
    auto* X11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return X11 ? X11->connection() : nullptr;
}

// Waits for the server's reply, so each call costs a round trip. A failed request gives
// XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* Connection, const char* Name)
{
    const auto Cookie
        = xcb_intern_atom(Connection, 0, static_cast<std::uint16_t>(strlen(Name)), Name);
    xcb_intern_atom_reply_t* Reply = xcb_intern_atom_reply(Connection, Cookie, nullptr);
    const xcb_atom_t Result = Reply ? Reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    free(Reply);
    return Result;
}

} // namespace
#endif

void AskForFixedBorder(QWidget* Window)
{
#ifdef VELMORA_HAVE_XCB
    xcb_connection_t* Connection = X11Connection();
    if (!Connection)
        return;
    // The border is fixed because resizing is in neither list: the functions add up to 4 + 8 + 16
    // + 32 = 60 and the decorations to 2 + 8 + 16 + 32 + 64 = 122.
    const std::array<std::uint32_t, 5> Hints = { kHintFunctions | kHintDecorations,
        kFunctionMove | kFunctionMinimise | kFunctionMaximise | kFunctionClose,
        kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimise | kDecorMaximise, 0, 0 };
    const xcb_atom_t MotifHints = Atom(Connection, "_MOTIF_WM_HINTS");
    xcb_change_property(Connection, XCB_PROP_MODE_REPLACE,
        static_cast<xcb_window_t>(Window->winId()), MotifHints, MotifHints, 32, Hints.size(),
        Hints.data());
    xcb_flush(Connection);
#else
    (void)Window;
#endif
}

void KeepMaximiseAvailable(QWidget* Window)
{
#ifdef VELMORA_HAVE_XCB
    xcb_connection_t* Connection = X11Connection();
    if (!Connection)
        return;
    const auto Id = static_cast<xcb_window_t>(Window->winId());
    const xcb_atom_t Allowed = Atom(Connection, "_NET_WM_ALLOWED_ACTIONS");
    const xcb_atom_t MaximiseAction = Atom(Connection, "_NET_WM_ACTION_MAXIMIZE_VERT");
    const auto Cookie = xcb_get_property(Connection, 0, Id, Allowed, XCB_ATOM_ATOM, 0, 64);
    xcb_get_property_reply_t* Reply = xcb_get_property_reply(Connection, Cookie, nullptr);
    if (!Reply)
        return;
    const auto* Actions = static_cast<const xcb_atom_t*>(xcb_get_property_value(Reply));
    // The length is in bytes, so 12 bytes make 3 atoms; a property that is not set gives 0.
    const int Count = xcb_get_property_value_length(Reply) / static_cast<int>(sizeof(xcb_atom_t));
    bool CanMaximise = false;
    for (int I = 0; I < Count; ++I)
        CanMaximise = CanMaximise || Actions[I] == MaximiseAction;
    // No list at all means a window manager without that hint: leave the frame as it is.
    const bool Listed = Count > 0;
    free(Reply);
    if (!Listed || CanMaximise)
        return;
    xcb_delete_property(Connection, Id, Atom(Connection, "_MOTIF_WM_HINTS"));
    xcb_flush(Connection);
#else
    (void)Window;
#endif
}
