// X11: the Motif window manager hints ask for a border without resizing but with the minimise
// and maximise boxes; managers that then take maximise away say so in _NET_WM_ALLOWED_ACTIONS,
// which they set once they manage the window, so the frame watches that property.
#include "WindowFrame.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHintFunctions = 1;
constexpr std::uint32_t kHintDecorations = 2;
constexpr std::uint32_t kFunctionMove = 4, kFunctionMinimise = 8, kFunctionMaximise = 16,
                        kFunctionClose = 32;
constexpr std::uint32_t kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimise = 32,
                        kDecorMaximise = 64;

xcb_connection_t* X11Connection()
{
    auto* X11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return X11 ? X11->connection() : nullptr;
}

enum TAtomName {
    kMotifHints,
    kAllowedActions,
    kMaximiseVertAction,
    kState,
    kMaximisedVert,
    kMaximisedHorz,
    kFullScreen,
    kAtomCount
};
constexpr std::array<const char*, kAtomCount> kAtomNames = { "_MOTIF_WM_HINTS",
    "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_STATE",
    "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN" };

// The frame's atoms, asked for together the first time one is needed (one wait for the server
// instead of one each, at the start and at every resize) and kept for the connection.
xcb_atom_t Atom(xcb_connection_t* Connection, TAtomName Name)
{
    static std::array<xcb_atom_t, kAtomCount> Atoms {};
    static xcb_connection_t* AskedOn = nullptr;
    if (AskedOn != Connection) {
        std::array<xcb_intern_atom_cookie_t, kAtomCount> Cookies {};
        for (std::size_t I = 0; I < kAtomCount; ++I)
            Cookies[I] = xcb_intern_atom(
                Connection, 0, static_cast<std::uint16_t>(strlen(kAtomNames[I])), kAtomNames[I]);
        for (std::size_t I = 0; I < kAtomCount; ++I) {
            xcb_intern_atom_reply_t* Reply = xcb_intern_atom_reply(Connection, Cookies[I], nullptr);
            Atoms[I] = Reply ? Reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
            free(Reply);
        }
        AskedOn = Connection;
    }
    return Atoms[Name];
}

class TX11Frame final : public TWindowFrame, public QAbstractNativeEventFilter {
public:
    ~TX11Frame() override
    {
        if (Watching)
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    void AskForFixedBorder(QWidget& Window) override
    {
        xcb_connection_t* Connection = X11Connection();
        if (!Connection)
            return;
        const std::array<std::uint32_t, 5> Hints = { kHintFunctions | kHintDecorations,
            kFunctionMove | kFunctionMinimise | kFunctionMaximise | kFunctionClose,
            kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimise | kDecorMaximise, 0, 0 };
        const xcb_atom_t MotifHints = Atom(Connection, kMotifHints);
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE,
            static_cast<xcb_window_t>(Window.winId()), MotifHints, MotifHints, 32, Hints.size(),
            Hints.data());
        xcb_flush(Connection);
    }

    void KeepMaximiseAvailable(QWidget& Window) override
    {
        Connection = X11Connection();
        if (!Connection || Watching)
            return;
        Id = static_cast<xcb_window_t>(Window.winId());
        AllowedActions = Atom(Connection, kAllowedActions);
        MaximiseAction = Atom(Connection, kMaximiseVertAction);
        // Qt's windows listen to their property changes; the list may already be there.
        QCoreApplication::instance()->installNativeEventFilter(this);
        Watching = true;
        CheckAllowedActions();
    }

    QSize ShownClientSize(const QWidget& Window) const override
    {
        xcb_connection_t* Shown = X11Connection();
        if (!Shown)
            return Window.size();
        const auto Cookie = xcb_get_geometry(Shown, static_cast<xcb_window_t>(Window.winId()));
        xcb_get_geometry_reply_t* Reply = xcb_get_geometry_reply(Shown, Cookie, nullptr);
        if (!Reply)
            return Window.size();
        const qreal Ratio = Window.devicePixelRatioF();
        const QSize Size(static_cast<int>(std::lround(Reply->width / Ratio)),
            static_cast<int>(std::lround(Reply->height / Ratio)));
        free(Reply);
        return Size;
    }

    // Some managers delete _NET_WM_STATE on restore, which Qt does not take as a change.
    bool ShownMaximised(const QWidget& Window) const override
    {
        xcb_connection_t* Shown = X11Connection();
        if (!Shown)
            return TWindowFrame::ShownMaximised(Window);
        const xcb_atom_t State = Atom(Shown, kState);
        const xcb_atom_t Vertical = Atom(Shown, kMaximisedVert);
        const xcb_atom_t Horizontal = Atom(Shown, kMaximisedHorz);
        const xcb_atom_t FullScreen = Atom(Shown, kFullScreen);
        const auto Cookie = xcb_get_property(
            Shown, 0, static_cast<xcb_window_t>(Window.winId()), State, XCB_ATOM_ATOM, 0, 32);
        xcb_get_property_reply_t* Reply = xcb_get_property_reply(Shown, Cookie, nullptr);
        if (!Reply)
            return TWindowFrame::ShownMaximised(Window);
        const auto* States = static_cast<const xcb_atom_t*>(xcb_get_property_value(Reply));
        const int Count
            = xcb_get_property_value_length(Reply) / static_cast<int>(sizeof(xcb_atom_t));
        bool Vert = false, Horz = false, Full = false;
        for (int I = 0; I < Count; ++I) {
            Vert = Vert || States[I] == Vertical;
            Horz = Horz || States[I] == Horizontal;
            Full = Full || States[I] == FullScreen;
        }
        free(Reply);
        return (Vert && Horz) || Full;
    }

    // The manager holds the pointer during a drag of the frame, so Qt sees no button.
    bool PointerHeld() const override
    {
        xcb_connection_t* Shown = X11Connection();
        if (!Shown)
            return false;
        const xcb_screen_t* Screen = xcb_setup_roots_iterator(xcb_get_setup(Shown)).data;
        const auto Cookie = xcb_query_pointer(Shown, Screen->root);
        xcb_query_pointer_reply_t* Reply = xcb_query_pointer_reply(Shown, Cookie, nullptr);
        if (!Reply)
            return false;
        const bool Held = Reply->mask
            & (XCB_KEY_BUT_MASK_BUTTON_1 | XCB_KEY_BUT_MASK_BUTTON_2 | XCB_KEY_BUT_MASK_BUTTON_3);
        free(Reply);
        return Held;
    }

    bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) override
    {
        if (Done || Type != "xcb_generic_event_t")
            return false;
        const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
        if ((Event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* Change = static_cast<const xcb_property_notify_event_t*>(Message);
        if (Change->window == Id && Change->atom == AllowedActions)
            CheckAllowedActions();
        return false;
    }

private:
    void CheckAllowedActions()
    {
        const auto Cookie
            = xcb_get_property(Connection, 0, Id, AllowedActions, XCB_ATOM_ATOM, 0, 64);
        xcb_get_property_reply_t* Reply = xcb_get_property_reply(Connection, Cookie, nullptr);
        if (!Reply)
            return;
        const auto* Actions = static_cast<const xcb_atom_t*>(xcb_get_property_value(Reply));
        const int Count
            = xcb_get_property_value_length(Reply) / static_cast<int>(sizeof(xcb_atom_t));
        bool CanMaximise = false;
        for (int I = 0; I < Count; ++I)
            CanMaximise = CanMaximise || Actions[I] == MaximiseAction;
        free(Reply);
        // No list yet: the manager has not taken the window, or never sets the list.
        if (Count == 0 || CanMaximise)
            return;
        Done = true;
        xcb_delete_property(Connection, Id, Atom(Connection, kMotifHints));
        xcb_flush(Connection);
    }

    xcb_connection_t* Connection = nullptr;
    xcb_window_t Id = 0;
    xcb_atom_t AllowedActions = XCB_ATOM_NONE;
    xcb_atom_t MaximiseAction = XCB_ATOM_NONE;
    bool Watching = false;
    bool Done = false;
};

} // namespace

std::unique_ptr<TWindowFrame> MakeX11WindowFrame()
{
    return std::make_unique<TX11Frame>();
}
